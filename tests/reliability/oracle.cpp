/*
 * Works out, from an entry's text alone, the verdicts, refusal messages and result texts to hold
 * against the program's windows. The binary side is split: binaryVerdict judges an entry, and
 * hexResult and complementResult then compute on it without checking it again, so they rely on an
 * accepted one. decimalResult judges and converts in one call. No state is kept between calls; the
 * length limits come from logic and the message texts from testing_support.
 */
#include "tests/reliability/oracle.h"

#include "logic/conversions.h"
#include "tests/support/prompts.h"

#include <cstdint>

namespace reliability {

namespace {

// The characters of a box's text, a surrogate pair taken as one.
QStringList split(const QString& text) {
    QStringList parts;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        parts << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return parts;
}

// Empty text passes, so an empty entry is accepted by both the binary and the decimal check and
// then counts as the value 0.
bool onlyOf(const QString& text, QChar low, QChar high) {
    for (QChar c : text)
        if (c < low || c > high)
            return false;
    return true;
}

QString upperHex(std::uint64_t value) {
    return QString::number(value, 16).toUpper();
}

} // namespace

qsizetype characters(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

BinaryVerdict binaryVerdict(const QString& entry) {
    // The characters are judged before the length: a long entry with a letter in it is NotBinary,
    // not TooLong.
    if (!onlyOf(entry, QLatin1Char('0'), QLatin1Char('1')))
        return BinaryVerdict::NotBinary;
    if (entry.size() > logic::kLongestBinaryEntry)
        return BinaryVerdict::TooLong;
    return BinaryVerdict::Accepted;
}

QString binaryRefusal(BinaryVerdict verdict) {
    switch (verdict) {
    case BinaryVerdict::NotBinary:
        return testing_support::kNotBinary;
    case BinaryVerdict::TooLong:
        return testing_support::kTooLong;
    case BinaryVerdict::Accepted:
        break;
    }
    return {};
}

HexResult hexResult(const QString& entry) {
    // The outer remainder turns 4 into 0: five digits need 3 zeros, four digits need none.
    const qsizetype zeros = (4 - entry.size() % 4) % 4;
    const QString padded = QString(zeros, QLatin1Char('0')) + entry;
    HexResult r;
    r.explanations = testing_support::explanations(entry.size(), zeros, padded);
    std::uint64_t value = 0;
    for (QChar c : entry)
        value = value * 2 + (c == QLatin1Char('1') ? 1 : 0);
    r.value = static_cast<double>(value);
    r.hex = upperHex(value);
    r.groups = QStringLiteral(" ");
    // "101" is padded to "0101" and gives one space, "0101", then two spaces.
    for (qsizetype i = 0; i < padded.size(); i += 4)
        r.groups += padded.mid(i, 4) + QStringLiteral("  ");
    return r;
}

ComplementResult complementResult(const QString& entry) {
    ComplementResult r;
    for (QChar c : entry)
        r.ones += c == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    // For a value of 0 the result is 2^n itself, which takes n + 1 digits: "000" gives "1000".
    if (!entry.contains(QLatin1Char('1'))) {
        r.twos = QLatin1Char('1') + QString(entry.size(), QLatin1Char('0'));
        r.carried = true;
        return r;
    }
    // 2^n minus the value, written with n digits.
    std::uint64_t value = 0;
    for (QChar c : entry)
        value = value * 2 + (c == QLatin1Char('1') ? 1 : 0);
    // "111" gives 8 - 7 = 1, padded back to "001". The shift needs fewer than 64 digits, which an
    // accepted entry keeps to.
    const std::uint64_t twos = (std::uint64_t{1} << entry.size()) - value;
    r.twos = QString::number(twos, 2).rightJustified(entry.size(), QLatin1Char('0'));
    return r;
}

DecimalResult decimalResult(const QString& entry) {
    DecimalResult r;
    if (!onlyOf(entry, QLatin1Char('0'), QLatin1Char('9'))) {
        r.verdict = DecimalVerdict::NotDecimal;
        r.message = testing_support::kNotDecimal;
        return r;
    }
    qsizetype first = 0;
    // Leading zeros go first, so that the length left over tells the size of the number.
    while (first < entry.size() && entry.at(first) == QLatin1Char('0'))
        ++first;
    const QString digits = entry.mid(first);
    // More than ten digits without leading zeros is over the limit already, so the largest value
    // stands in and no overlong text is parsed.
    const std::uint64_t value = digits.size() > 10 ? ~std::uint64_t{0} : digits.toULongLong();
    if (value >= 1073741824u) {
        r.verdict = DecimalVerdict::TooBig;
        r.message = testing_support::kTooBig;
        return r;
    }
    r.binary = QString::number(value, 2);
    r.hex = upperHex(value);
    return r;
}

QString expansion(const QString& text) {
    const QStringList parts = split(text);
    if (parts.size() > logic::kLongestExpansion)
        return {};
    QString result;
    // "101" gives "1*2^ 2+  0*2^ 1+  1*2^ 0+  ", with the plus sign kept after the last term.
    for (qsizetype i = 0; i < parts.size(); ++i)
        result += parts.at(i) + QStringLiteral("*2^ ") + QString::number(parts.size() - 1 - i) +
                  QStringLiteral("+  ");
    return result;
}

QString valueText(double value) {
    // Going through an integer avoids the exponent form: 1000000 as a double would be written
    // 1e+06.
    return QString::number(static_cast<std::uint64_t>(value));
}

} // namespace reliability
