// The entries a student might type or paste, and the ones nobody should but
// somebody will: binary numbers and near misses, decimal numbers, huge texts
// and strange Unicode.
#pragma once

#include <QString>

#include <random>

namespace reliability {

enum class EntryKind { Binary, NearBinary, Decimal, Huge, Strange };
inline constexpr int kEntryKinds = 5;
const char* name(EntryKind kind);

// A random entry of the kind; huge ones have up to `longest` characters.
QString makeEntry(std::mt19937_64& random, EntryKind kind, qsizetype longest);

// The text written so that a person can read it in a log line: characters
// that are not printable as \uXXXX, long texts shortened.
QString describe(const QString& text);

// The strange characters, each one test of how a box or a check copes.
namespace strange {
inline const QString kNul = QString(QChar(0));
inline const QString kLoneHigh = QString(QChar(0xD800));
inline const QString kLoneLow = QString(QChar(0xDC00));
inline const QString kRightToLeftMark = QStringLiteral("\u200F");
inline const QString kRightToLeftOverride = QStringLiteral("\u202E");
inline const QString kCombiningAcute = QStringLiteral("\u0301");
inline const QString kEmoji = QStringLiteral("\U0001F600");
inline const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
inline const QString kFullWidthOne = QStringLiteral("\uFF11");
inline const QString kFullWidthZero = QStringLiteral("\uFF10");
inline const QString kGreek = QStringLiteral("ΑΡΙΘΜΟΣ αβγ");
} // namespace strange

} // namespace reliability
