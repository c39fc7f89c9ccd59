// The listener's form of the program's texts.
#include "logic/spoken.h"

#include "logic/messages.h"
#include "logic/text_helpers.h"

#include <array>
#include <utility>
#include <vector>

namespace logic {

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0;
}

bool IsGreek(char32_t c) {
    return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF);
}

bool IsLatinLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

TextView Trimmed(TextView text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The Greek capital that a Latin capital stands for where the captions mix
// them; 0 for a Latin capital that has no Greek look-alike.
char32_t GreekCapitalFor(char32_t c) {
    switch (c) {
    case U'A':
        return U'Α';
    case U'B':
        return U'Β';
    case U'E':
        return U'Ε';
    case U'H':
        return U'Η';
    case U'I':
        return U'Ι';
    case U'K':
        return U'Κ';
    case U'M':
        return U'Μ';
    case U'N':
        return U'Ν';
    case U'O':
        return U'Ο';
    case U'P':
        return U'Ρ';
    case U'T':
        return U'Τ';
    case U'X':
        return U'Χ';
    case U'Y':
        return U'Υ';
    case U'Z':
        return U'Ζ';
    default:
        return 0;
    }
}

// A word with Latin letters that stand for Greek ones: a Greek word with
// Latin look-alikes in it ("MEΤΑΤΡΟΠΗ", "XΡΗΣΗ"), one of the Greek words the
// design writes in Latin capitals ("TO", "EINAI", "OK", "ME"), or an ordinal
// whose ending is Latin ("1os", "2οs"). A Latin word (BITS, MIT) stays.
bool StandsForGreek(TextView word) {
    static const std::array<TextView, 4> kGreekInLatin = {U"TO", U"EINAI", U"OK", U"ME"};
    for (TextView w : kGreekInLatin)
        if (word == w)
            return true;
    bool greek = false, latin = false, digit = false, ending = true;
    for (char32_t c : word) {
        if (IsGreek(c))
            greek = true;
        else if (detail::IsDecimalDigit(c))
            digit = true;
        if (IsLatinLetter(c)) {
            latin = true;
            if (c != U'o' && c != U's')
                ending = false;
        }
    }
    if (!latin)
        return false;
    return greek || (digit && ending);
}

Text InGreekLetters(TextView word) {
    Text out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (const char32_t g = GreekCapitalFor(c))
            out.push_back(g);
        else if (c == U'o')
            out.push_back(U'ο');
        else if (c == U's')
            out.push_back(i + 1 == word.size() ? U'ς' : U'σ');
        else
            out.push_back(c);
    }
    return out;
}

// The design's two misspelt words, as a listener should hear them.
Text SpelledRight(Text word) {
    static const std::array<std::pair<TextView, TextView>, 2> kRight = {{
        {U"ΜΕΤΑΡΟΠΗ", U"ΜΕΤΑΤΡΟΠΗ"},
        {U"διαερέσεις", U"διαιρέσεις"},
    }};
    for (const auto& [wrong, right] : kRight)
        if (word == wrong)
            return Text(right);
    return word;
}

// Characters that a voice names as words, or that only point: arrows made of
// hyphens, equals signs and greater-than signs, and the signs of arithmetic.
bool IsSymbol(char32_t c) {
    switch (c) {
    case U'-':
    case U'=':
    case U'>':
    case U'<':
    case U'*':
    case U'^':
    case U'+':
    case U'_':
    case U'|':
    case U'~':
    case U'#':
    case U'"':
    case U'\'':
        return true;
    default:
        return false;
    }
}

bool IsPause(char32_t c) {
    return c == U',' || c == U'.' || c == U':' || c == U';';
}

// One piece of a text: a word, or a pause between words (a comma, or a full
// stop at the end of a sentence).
struct Piece {
    Text text;
    bool pause = false;
};

void AppendSpoken(Text& out, TextView shown) {
    std::vector<Piece> pieces;
    bool hadSymbols = false;
    std::size_t i = 0;
    while (i < shown.size()) {
        const char32_t c = shown[i];
        if (IsSpace(c)) {
            ++i;
        } else if (IsSymbol(c)) {
            hadSymbols = true;
            ++i;
        } else if (IsPause(c)) {
            // A decimal comma or point between digits stays in the number.
            const bool full = c == U'.' && (i + 1 == shown.size() || IsSpace(shown[i + 1]));
            pieces.push_back({Text(1, full ? U'.' : U','), true});
            ++i;
        } else {
            std::size_t end = i;
            while (end < shown.size() && !IsSpace(shown[end]) && !IsSymbol(shown[end]) &&
                   !(IsPause(shown[end]) &&
                     !(end + 1 < shown.size() && detail::IsDecimalDigit(shown[end + 1]) &&
                       end > i && detail::IsDecimalDigit(shown[end - 1]))))
                ++end;
            const TextView word = shown.substr(i, end - i);
            pieces.push_back(
                {SpelledRight(StandsForGreek(word) ? InGreekLetters(word) : Text(word)), false});
            i = end;
        }
    }
    // Pauses: none at the start, none at the end, one at a time; a full stop
    // stands where a sentence ends.
    Text spoken;
    bool pauseDue = false;
    bool stop = false;
    for (const Piece& p : pieces) {
        if (p.pause) {
            pauseDue = true;
            stop = stop || p.text == U".";
            continue;
        }
        if (!spoken.empty()) {
            if (pauseDue)
                spoken.push_back(stop ? U'.' : U',');
            spoken.push_back(U' ');
        }
        pauseDue = stop = false;
        spoken += p.text;
    }
    if (stop && !spoken.empty())
        spoken.push_back(U'.');
    // A text that only points, the first method's "====>>", is an arrow.
    if (spoken.empty() && hadSymbols)
        spoken = U"ΒΕΛΟΣ";
    if (!spoken.empty() && !out.empty())
        out.push_back(U' ');
    out += spoken;
}

bool IsDigitOf(char32_t c, Numeral numeral) {
    if (numeral == Numeral::Binary)
        return c == U'0' || c == U'1';
    return detail::IsDecimalDigit(c) || (c >= U'A' && c <= U'F') || (c >= U'a' && c <= U'f');
}

// The digits one by one, the groups apart; false when the text is not a
// number in that numeral.
bool AppendDigits(Text& out, TextView shown, Numeral numeral) {
    const TextView number = Trimmed(shown);
    if (number.empty())
        return false;
    std::vector<TextView> groups;
    bool spaced = false;
    for (std::size_t i = 0; i < number.size();) {
        if (IsSpace(number[i])) {
            spaced = true;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < number.size() && !IsSpace(number[end])) {
            if (!IsDigitOf(number[end], numeral))
                return false;
            ++end;
        }
        groups.push_back(number.substr(i, end - i));
        i = end;
    }
    if (!spaced) {
        // Groups of four from the right, as the hexadecimal digits group them.
        groups.clear();
        std::size_t first = number.size() % 4;
        if (first == 0)
            first = 4;
        for (std::size_t i = 0; i < number.size(); i = (i == 0 ? first : i + 4))
            groups.push_back(number.substr(i, i == 0 ? first : 4));
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0)
            out += U", ";
        for (std::size_t d = 0; d < groups[g].size(); ++d) {
            if (d > 0)
                out.push_back(U' ');
            out.push_back(groups[g][d]);
        }
    }
    return true;
}

void AppendNumber(Text& out, std::int64_t value) {
    detail::AppendNumber(out, value);
}

// "στην τρίτη": the power of 2, as the ordinal a teacher says.
void AppendPower(Text& out, std::int64_t exponent) {
    static const std::array<TextView, 30> kOrdinals = {
        U"στη μηδενική",
        U"στην πρώτη",
        U"στη δευτέρα",
        U"στην τρίτη",
        U"στην τετάρτη",
        U"στην πέμπτη",
        U"στην έκτη",
        U"στην εβδόμη",
        U"στην ογδόη",
        U"στην ενάτη",
        U"στη δεκάτη",
        U"στην ενδεκάτη",
        U"στη δωδεκάτη",
        U"στη δέκατη τρίτη",
        U"στη δέκατη τέταρτη",
        U"στη δέκατη πέμπτη",
        U"στη δέκατη έκτη",
        U"στη δέκατη έβδομη",
        U"στη δέκατη όγδοη",
        U"στη δέκατη ένατη",
        U"στην εικοστή",
        U"στην εικοστή πρώτη",
        U"στην εικοστή δεύτερη",
        U"στην εικοστή τρίτη",
        U"στην εικοστή τέταρτη",
        U"στην εικοστή πέμπτη",
        U"στην εικοστή έκτη",
        U"στην εικοστή έβδομη",
        U"στην εικοστή όγδοη",
        U"στην εικοστή ένατη",
    };
    if (exponent >= 0 && exponent < std::int64_t(kOrdinals.size())) {
        out += kOrdinals[std::size_t(exponent)];
        return;
    }
    out += U"στη δύναμη ";
    AppendNumber(out, exponent);
}

} // namespace

Text Spoken(TextView shown) {
    Text out;
    // The third explanation ends with the padded binary number.
    const TextView became = Trimmed(messages::kBecame);
    const TextView text = Trimmed(shown);
    if (text.substr(0, became.size()) == became) {
        AppendSpoken(out, became);
        const TextView number = text.substr(became.size());
        Text digits;
        if (AppendDigits(digits, number, Numeral::Binary)) {
            out.push_back(U' ');
            out += digits;
        } else {
            AppendSpoken(out, number);
        }
        return out;
    }
    AppendSpoken(out, shown);
    return out;
}

Text SpokenNumber(TextView shown, Numeral numeral) {
    Text out;
    if (numeral != Numeral::Decimal && AppendDigits(out, shown, numeral))
        return out;
    return Spoken(shown);
}

Text SpokenExpansion(TextView shown) {
    // Each term: a character, "*2^ ", the exponent, "+  ".
    static constexpr TextView kTimes = U"*2^ ";
    static constexpr TextView kPlus = U"+  ";
    Text out;
    std::size_t i = 0;
    while (i < shown.size()) {
        const char32_t digit = shown[i];
        if (shown.substr(i + 1, kTimes.size()) != kTimes)
            return Spoken(shown);
        std::size_t at = i + 1 + kTimes.size();
        std::int64_t exponent = 0;
        const std::size_t digitsFrom = at;
        while (at < shown.size() && detail::IsDecimalDigit(shown[at]) && at - digitsFrom < 9)
            exponent = exponent * 10 + detail::DigitValue(shown[at++]);
        if (at == digitsFrom || shown.substr(at, kPlus.size()) != kPlus)
            return Spoken(shown);
        if (!out.empty())
            out += U", συν ";
        Text character;
        AppendSpoken(character, TextView(&shown[i], 1));
        out += (IsSymbol(digit) || character.empty()) ? Text(1, digit) : character;
        out += U" επί 2 ";
        AppendPower(out, exponent);
        i = at + kPlus.size();
    }
    return out;
}

Text ComplementReading(TextView ones, TextView twos) {
    // The reading is told by the box that holds the one's complement, after
    // its name: it does not begin with that name again (a screen reader
    // drops a description that holds the name as a repetition of it).
    Text out = U"ΣΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 1, ";
    if (!AppendDigits(out, ones, Numeral::Binary))
        out += U"ΚΕΝΟ";
    out += U", ΠΡΟΣΘΕΤΟΥΜΕ 1, ΑΠΟ ΔΕΞΙΑ ΠΡΟΣ ΤΑ ΑΡΙΣΤΕΡΑ.";
    bool carry = true;
    std::size_t left = ones.size();
    while (carry && left > 0) {
        const char32_t digit = ones[--left];
        if (digit == U'1') {
            out += U" 1 ΣΥΝ 1 ΚΑΝΕΙ 0, ΚΡΑΤΑΜΕ 1.";
        } else {
            out += U" ";
            out.push_back(digit);
            out += U" ΣΥΝ 1 ΚΑΝΕΙ 1.";
            carry = false;
        }
    }
    if (carry)
        out += U" ΤΟ ΚΡΑΤΟΥΜΕΝΟ 1 ΓΡΑΦΕΤΑΙ ΜΠΡΟΣΤΑ.";
    else if (left > 0)
        out += U" ΤΑ ΥΠΟΛΟΙΠΑ ΨΗΦΙΑ ΜΕΝΟΥΝ ΙΔΙΑ.";
    out += U" ΤΟ ΣΥΜΠΛΗΡΩΜΑ ΩΣ ΠΡΟΣ 2 ΕΙΝΑΙ ";
    if (!AppendDigits(out, twos, Numeral::Binary))
        out += U"ΚΕΝΟ";
    out += U".";
    return out;
}

Text DivisionReading(std::int64_t value) {
    Text out;
    Text binary;
    if (value < 2) {
        out += U"ΤΟ ";
        AppendNumber(out, value);
        out += U" ΕΙΝΑΙ ΜΙΚΡΟΤΕΡΟ ΑΠΟ ΤΟ 2 ΚΑΙ ΕΙΝΑΙ ΤΟ ΙΔΙΟ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ.";
        AppendNumber(binary, value < 0 ? 0 : value);
    } else {
        out += U"ΔΙΑΙΡΟΥΜΕ ΔΙΑΔΟΧΙΚΑ ΜΕ ΤΟ 2.";
        std::int64_t quotient = value;
        Text remainders; // the first remainder first
        while (quotient > 1) {
            const std::int64_t remainder = quotient % 2;
            out += U" ";
            AppendNumber(out, quotient);
            quotient /= 2;
            out += U" ΔΙΑ 2, ΠΗΛΙΚΟ ";
            AppendNumber(out, quotient);
            out += U", ΥΠΟΛΟΙΠΟ ";
            AppendNumber(out, remainder);
            out += U".";
            remainders.push_back(remainder == 1 ? U'1' : U'0');
        }
        out += U" ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΕΙΝΑΙ 1. ΜΕ ΤΟ ΤΕΛΙΚΟ ΠΗΛΙΚΟ ΠΡΩΤΟ ΚΑΙ ΤΑ ΥΠΟΛΟΙΠΑ ΑΠΟ ΤΟ "
               U"ΤΕΛΕΥΤΑΙΟ ΣΤΟ ΠΡΩΤΟ,";
        binary.push_back(U'1');
        binary.append(remainders.rbegin(), remainders.rend());
    }
    out += U" Ο ΔΥΑΔΙΚΟΣ ΑΡΙΘΜΟΣ ΕΙΝΑΙ ";
    AppendDigits(out, binary, Numeral::Binary);
    out += U".";
    return out;
}

} // namespace logic
