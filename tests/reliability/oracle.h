// What the windows must show for an entry, worked out here on its own terms
// (plain loops over the box's UTF-16 text), so that the walk and the hostile
// entries check the program against a second reckoning instead of asking the
// conversion core what it thinks.
#pragma once

#include <QString>
#include <QStringList>

namespace reliability {

enum class BinaryVerdict { Accepted, NotBinary, TooLong };
enum class DecimalVerdict { Accepted, NotDecimal, TooBig };

// Number of characters as the program counts them: a surrogate pair is one
// character, an unpaired surrogate is one character of its own.
qsizetype characters(const QString& text);

// The binary entry of the main screen: every character "0" or "1", at most 30.
BinaryVerdict binaryVerdict(const QString& entry);
// The refusal message of a binary entry (empty for an accepted one).
QString binaryRefusal(BinaryVerdict verdict);

// For an accepted binary entry: the three explanations, the hexadecimal text
// and the 4-digit groups of the hidden box.
struct HexResult {
    QStringList explanations;
    QString hex;
    QString groups;
    double value = 0;
};
HexResult hexResult(const QString& entry);

// For an accepted binary entry: the one's and two's complements; `carried` when
// the entry held no 1 (the two's complement box is then disabled).
struct ComplementResult {
    QString ones;
    QString twos;
    bool carried = false;
};
ComplementResult complementResult(const QString& entry);

// The decimal screen's entry: digits only, below 1073741824.
struct DecimalResult {
    DecimalVerdict verdict = DecimalVerdict::Accepted;
    QString binary;
    QString hex;
    QString message; // refusals only
};
DecimalResult decimalResult(const QString& entry);

// The second method's expansion of a text: one term per character. Texts
// longer than the 16-bit count of the design give the empty text.
QString expansion(const QString& text);

// The decimal text of the last converted value.
QString valueText(double value);

} // namespace reliability
