/*
 * Makes random texts to type into the program's entry boxes, and turns any such text into a
 * readable line for a log. The caller picks a kind, a generator for that kind builds the text from
 * small random choices, and the caller's engine supplies every draw. The same engine state
 * therefore gives the same entries again in the same build, as long as the order of the draws is
 * kept. A kind tells how a text was made, not whether a check accepts it: binary texts can be
 * empty or over the limit, and decimal ones can hold a letter or a sign.
 */
#include "tests/reliability/entries.h"

#include "logic/binary.h"

#include <array>
#include <cmath>

namespace reliability {

namespace {

using Random = std::mt19937_64;

// Both bounds are included, and low must not be above high. Callers that index with the result
// pass the size minus one.
int uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

template <class T, std::size_t N> const T& pick(Random& random, const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(uniform(random, 0, int(N) - 1))];
}

// The text starts uninitialized, so the loop has to write every unit. A length of 0 gives an empty
// text.
QString digits(Random& random, qsizetype length, char low, char high) {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = QLatin1Char(static_cast<char>(uniform(random, low, high)));
    return text;
}

// Lengths around the limit of binary digits and the groups of four come often.
qsizetype binaryLength(Random& random) {
    // Taken from the program's own limit, so the edge lengths move with it. Half the draws pick an
    // edge and the rest spread evenly from 0 to n + 4, so lengths on both sides of the limit turn
    // up.
    constexpr int n = static_cast<int>(logic::kLongestBinaryEntry);
    static const std::array<int, 12> edges = {0, 1, 3, 4, 5, 7, 8, 15, n - 1, n, n + 1, n + 2};
    return uniform(random, 0, 1) ? pick(random, edges) : uniform(random, 0, n + 4);
}

QString binary(Random& random) {
    return digits(random, binaryLength(random), '0', '1');
}

QString nearBinary(Random& random) {
    static const std::array<QString, 14> misses = {
        QStringLiteral("2"),      QStringLiteral(" "), QStringLiteral("O"),
        QStringLiteral("l"),      QStringLiteral("I"), QStringLiteral("\uFF10"),
        QStringLiteral("\uFF11"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("."),      QStringLiteral("a"),
        QStringLiteral("ο"),      // Greek omicron
        QStringLiteral("\u0661"), // Arabic-Indic one
        QStringLiteral("\t")};
    // At least one digit, so that the replacement below has a position to choose.
    QString text = digits(random, uniform(random, 1, 34), '0', '1');
    const QString& miss = pick(random, misses);
    // Cases 2 and 3 share the default, so half the texts get the miss in place of a digit: 101
    // with a 2 at position 1 becomes 121. Each miss is a single UTF-16 unit, so that keeps the
    // length.
    switch (uniform(random, 0, 3)) {
    case 0:
        return miss + text;
    case 1:
        return text + miss;
    default:
        text.replace(uniform(random, 0, int(text.size()) - 1), 1, miss);
        return text;
    }
}

QString decimal(Random& random) {
    static const std::array<QString, 16> edges = {QStringLiteral("0"),
                                                  QString(),
                                                  QStringLiteral("1"),
                                                  QStringLiteral("5"),
                                                  QStringLiteral("1073741823"),
                                                  QStringLiteral("1073741824"),
                                                  QStringLiteral("99999999999"),
                                                  QStringLiteral("0000000000000005"),
                                                  QStringLiteral("12a"),
                                                  QStringLiteral("-5"),
                                                  QStringLiteral("+5"),
                                                  QStringLiteral(" 7"),
                                                  QStringLiteral("7 "),
                                                  QStringLiteral("1.0"),
                                                  QStringLiteral("a99999999999"),
                                                  QStringLiteral("\uFF15")};
    // One draw in three takes an edge case; the others are plain digits, up to 12 of them, with
    // leading zeros possible.
    if (uniform(random, 0, 2) == 0)
        return pick(random, edges);
    return digits(random, uniform(random, 0, 12), '0', '9');
}

QString huge(Random& random, qsizetype longest) {
    // Lengths spread evenly over the orders of magnitude from 31 up.
    const double low = std::log(31.0);
    // The floor of 32 keeps the upper bound above the lower one, as the distribution requires,
    // even for a small longest. Drawing the logarithm makes 31 to 310 as likely as 310 to 3100,
    // where an even draw up to ten million would hardly ever give a short text.
    const double high = std::log(static_cast<double>(std::max<qsizetype>(longest, 32)));
    const auto length =
        static_cast<qsizetype>(std::exp(std::uniform_real_distribution<double>(low, high)(random)));
    QString text;
    switch (uniform(random, 0, 5)) {
    case 0:
        text = QString(length, QLatin1Char('1'));
        break;
    case 1:
        text = digits(random, length, '0', '1');
        break;
    case 2:
        text = digits(random, length, '0', '9');
        break;
    case 3:
        text = QString(length - 1, QLatin1Char('0')) + QLatin1Char('5');
        break;
    case 4:
        text = digits(random, length, '0', '1');
        text[uniform(random, 0, int(length) - 1)] = QLatin1Char('x');
        break;
    default:
        // An emoji is two units, so whole ones are repeated and no pair is split: a length of 31
        // gives 16 emoji, 32 units.
        text = strange::kEmoji.repeated(length / 2 + 1);
        break;
    }
    return text;
}

QString unusual(Random& random) {
    static const std::array<QString, 20> pieces = {
        strange::kNul,
        strange::kLoneHigh,
        strange::kLoneLow,
        strange::kLoneLow + strange::kLoneHigh,
        strange::kRightToLeftMark,
        strange::kRightToLeftOverride,
        QStringLiteral("\u200E"), // left-to-right mark
        QStringLiteral("0") + strange::kCombiningAcute,
        QStringLiteral("1\u0336\u0336"), // a 1 struck through twice
        strange::kEmoji,
        strange::kFamily,
        QStringLiteral("\U0001F1EC\U0001F1F7"), // a flag: two regional letters
        strange::kFullWidthOne + strange::kFullWidthZero,
        strange::kGreek,
        QStringLiteral("\uFEFF"), // byte order mark
        QString(QChar(0xFFFF)),
        QStringLiteral("\uFFFD"),
        QStringLiteral("\n"),
        QStringLiteral("\u0660\u0661"),          // Arabic-Indic digits
        QStringLiteral("\U0001D7CE\U0001D7CF")}; // mathematical bold digits
    QString text;
    const int count = uniform(random, 1, 6);
    for (int i = 0; i < count; ++i) {
        // Digits come before a piece only half the time, so pieces can touch and combine: a lone
        // high surrogate directly followed by a lone low one forms a valid pair.
        if (uniform(random, 0, 1))
            text += digits(random, uniform(random, 0, 4), '0', '1');
        text += pick(random, pieces);
    }
    return text;
}

} // namespace

const char* name(EntryKind kind) {
    switch (kind) {
    case EntryKind::Binary:
        return "binary";
    case EntryKind::NearBinary:
        return "near-binary";
    case EntryKind::Decimal:
        return "decimal";
    case EntryKind::Huge:
        return "huge";
    case EntryKind::Strange:
        return "strange";
    }
    return "?";
}

QString makeEntry(Random& random, EntryKind kind, qsizetype longest) {
    switch (kind) {
    case EntryKind::Binary:
        return binary(random);
    case EntryKind::NearBinary:
        return nearBinary(random);
    case EntryKind::Decimal:
        return decimal(random);
    case EntryKind::Huge:
        return huge(random, longest);
    case EntryKind::Strange:
        // Leaves the switch for the return below, which also gives a value outside the enum a
        // text.
        break;
    }
    return unusual(random);
}

QString describe(const QString& text) {
    const qsizetype shownUnits = 48;
    QString out = QStringLiteral("\"");
    for (qsizetype i = 0; i < std::min(text.size(), shownUnits); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += QLatin1Char('"');
    if (text.size() > shownUnits)
        out += QStringLiteral("… (%1 units)").arg(text.size());
    return out;
}

} // namespace reliability
