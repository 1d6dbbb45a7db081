/*
 * Formats numbers as text and reads text back into numbers under Oracle-style number masks.
 * parseMask upper-cases a mask, strips the leading FM, B, S and $ and one trailing MI, PR or S,
 * and splits the rest into integer positions, an optional decimal character and fraction
 * positions. formatNumber rounds the value through DecimalNumber to the fraction width and builds
 * the integer and fraction sections. It then floats the dollar and sign marks in front of the
 * first printed character, or appends a trailing sign, and trims blanks in fill mode.
 * parseNumberWithMask strips the sign and dollar marks, drops the mask's group separators and
 * checks that the digits fit the mask's positions.
 */
#include "suite/oracle/NumberFormat.h"

#include <algorithm>
#include <cctype>

#include "suite/oracle/DecimalNumber.h"
#include "suite/oracle/OracleError.h"

namespace zentro::suite::oracle {
namespace {

// parseMask throws this when nothing is left after the modifiers, or when a character is not a
// digit position or a separator in an allowed place.
OracleError invalidModel() {
    return OracleError("ORA-01481: invalid number format model");
}

// Default gives a leading blank or '-'. LeadingS gives a leading '+' or '-'. TrailingS appends '+'
// or '-'. TrailingMinus appends a blank or '-'. Brackets encloses a negative value in '<' and '>'.
enum class SignStyle { Default, LeadingS, TrailingS, TrailingMinus, Brackets };

// A number mask taken apart.
struct NumberMask {
    // Set by the FM prefix: the output loses its outer blanks and the trailing zeros under '9'
    // fraction positions.
    bool fillMode = false;
    // Set by the B prefix: a value that rounds to zero prints as blanks only.
    bool blankZero = false;
    bool dollar = false;
    SignStyle sign = SignStyle::Default;
    std::string integerPart;   // '0', '9' and group separators (already the output character)
    std::string fractionPart;  // '0' and '9'
    // Set by the first '.' or 'D'. After it, digits go to fractionPart and a separator is
    // rejected.
    bool hasDecimal = false;
    // 'D' takes the session's decimal separator, while '.' stays a literal '.'.
    char decimalChar = '.';
    std::size_t width = 0;  // characters of the mask, for the '#' overflow text
};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// Upper-cases the mask before matching, so 'fm9d99' is read like 'FM9D99'.
NumberMask parseMask(std::string_view rawMask, const NlsSettings& nls) {
    NumberMask mask;
    std::string m = upper(rawMask);
    auto takePrefix = [&m](std::string_view prefix) {
        if (m.rfind(prefix, 0) == 0) {
            m.erase(0, prefix.size());
            return true;
        }
        return false;
    };
    auto takeSuffix = [&m](std::string_view suffix) {
        if (m.size() >= suffix.size() &&
            m.compare(m.size() - suffix.size(), suffix.size(), suffix) == 0) {
            m.erase(m.size() - suffix.size());
            return true;
        }
        return false;
    };
    // Repeats until a pass takes nothing, so the prefixes may come in any order: for "$FM999" the
    // first pass takes "$" and the second takes "FM".
    for (bool more = true; more;) {
        more = false;
        if (takePrefix("FM")) {
            mask.fillMode = more = true;
        }
        if (takePrefix("B")) {
            mask.blankZero = more = true;
        }
        if (takePrefix("S")) {
            mask.sign = SignStyle::LeadingS;
            more = true;
        }
        if (takePrefix("$")) {
            mask.dollar = more = true;
        }
    }
    // A trailing S is taken only when no leading S was, so "S999S" keeps its last 'S' in the body
    // and ends in invalidModel.
    if (takeSuffix("MI")) {
        mask.sign = SignStyle::TrailingMinus;
    } else if (takeSuffix("PR")) {
        mask.sign = SignStyle::Brackets;
    } else if (mask.sign == SignStyle::Default && takeSuffix("S")) {
        mask.sign = SignStyle::TrailingS;
    }
    // For example "FM" or "MI" alone leaves no body.
    if (m.empty()) {
        throw invalidModel();
    }
    for (char c : m) {
        if (c == '0' || c == '9') {
            (mask.hasDecimal ? mask.fractionPart : mask.integerPart).push_back(c);
        } else if ((c == '.' || c == 'D') && !mask.hasDecimal) {
            // A second '.' or 'D' does not match this branch and falls through to the throw.
            mask.hasDecimal = true;
            mask.decimalChar = c == 'D' ? nls.decimalSeparator : '.';
        } else if ((c == ',' || c == 'G') && !mask.hasDecimal) {
            // The separator is stored as the character it will print. Separators after the decimal
            // character are rejected.
            mask.integerPart.push_back(c == 'G' ? nls.groupSeparator : ',');
        } else {
            throw invalidModel();
        }
    }
    // Counts every raw mask character except the two of FM, so sign and dollar letters count too.
    // "FM999.99" gives 6.
    mask.width = rawMask.size() - (mask.fillMode ? 2 : 0);
    return mask;
}

bool isDigitPosition(char c) {
    return c == '0' || c == '9';
}

// The integer section: digits right-aligned into the positions, zeros from the leftmost
// '0' on, blanks before; a group separator only between printed digits. Empty when the
// value does not fit.
std::optional<std::string> integerSection(const std::string& positions, const std::string& digits,
                                          bool zeroAsLastDigit) {
    // Fails as soon as the number has more integer digits than there are '0' or '9' positions.
    const auto digitCount = std::count_if(positions.begin(), positions.end(), isDigitPosition);
    if (static_cast<long>(digits.size()) > digitCount) {
        return std::nullopt;
    }
    // Every position from the leftmost '0' onward prints a zero when no digit is left for it.
    const auto firstZero = positions.find('0');
    std::string out(positions.size(), ' ');
    long next = static_cast<long>(digits.size()) - 1;
    bool lastDigitSeen = false;
    // Walks right to left, taking digits from the last one. Positions "9,990" with digits "1234"
    // give "1,234", and positions "0999" with digits "12" give "0012".
    for (long i = static_cast<long>(positions.size()) - 1; i >= 0; --i) {
        const char p = positions[i];
        if (isDigitPosition(p)) {
            if (next >= 0) {
                out[i] = digits[next--];
            } else if (firstZero != std::string::npos && static_cast<std::size_t>(i) >= firstZero) {
                out[i] = '0';
            } else if (zeroAsLastDigit && !lastDigitSeen) {
                out[i] = '0';
            }
            // Set after any digit position, printed or blank, so only the rightmost can take the
            // zero above.
            lastDigitSeen = true;
        } else {
            // A separator prints only when digits remain to place on its left, or when it lies
            // right of the leftmost '0'. It never prints in the first column. Positions "9,990"
            // with digits "5" give "    5".
            const bool digitBefore =
                i > 0 && (next >= 0 || (firstZero != std::string::npos &&
                                        static_cast<std::size_t>(i) > firstZero));
            out[i] = digitBefore ? p : ' ';
        }
    }
    return out;
}

// resize pads the digits with '0' up to the position count.
std::string fractionSection(const std::string& positions, std::string digits, bool fillMode) {
    digits.resize(positions.size(), '0');
    if (fillMode) {
        std::size_t keep = digits.size();
        // Fill mode drops trailing zeros only under '9' positions and stops at a '0' position.
        // Positions "099" with digits "5" give "500", trimmed to "5".
        while (keep > 0 && positions[keep - 1] == '9' && digits[keep - 1] == '0') {
            --keep;
        }
        digits.resize(keep);
    }
    return digits;
}

std::string trimBlanks(const std::string& text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) {
        return {};
    }
    // An all-blank text has returned empty above, so both finds hit a character here.
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// Puts `mark` just before the first character that is not a blank.
std::string floatBefore(const std::string& body, const std::string& mark) {
    // When enough blanks precede the first printed character, the mark overwrites the ones just
    // before it and the length stays the same. Otherwise the mark is inserted. For example, "   5"
    // with "-" becomes "  -5".
    const auto first = body.find_first_not_of(' ');
    if (first == std::string::npos) {
        return body + mark;
    }
    if (first >= mark.size()) {
        std::string out = body;
        out.replace(first - mark.size(), mark.size(), mark);
        return out;
    }
    return body.substr(0, first) + mark + body.substr(first);
}

}  // namespace

// The FM, MI, PR and EEEE elements are removed wherever they stand. "999MI" leaves "999" and
// counts as a number mask. The positions of S, B and $ are not looked at here.
bool isNumberMask(std::string_view mask) {
    std::string m = upper(mask);
    for (std::string_view element : {"FM", "MI", "PR", "EEEE"}) {
        for (auto at = m.find(element); at != std::string::npos; at = m.find(element)) {
            m.erase(at, element.size());
        }
    }
    // At least one digit position: "DD" or "SS" alone are date masks.
    return m.find_first_of("09") != std::string::npos &&
           m.find_first_not_of("09,.GDSB$") == std::string::npos;
}

std::string formatNumber(double value, std::string_view rawMask, const NlsSettings& nls) {
    const NumberMask mask = parseMask(rawMask, nls);
    // Rounds to exactly as many places as the mask has fraction positions, so the fraction section
    // never has to cut digits.
    const DecimalNumber number =
        DecimalNumber::fromDouble(value).rounded(static_cast<int>(mask.fractionPart.size()));
    if (mask.blankZero && number.isZero()) {
        // The extra character is the sign position, so the text is one wider than the mask.
        return mask.fillMode ? std::string() : std::string(mask.width + 1, ' ');
    }
    // Tells integerSection whether a value with no printed integer digit shows '0' in the last
    // integer position. That happens only when the mask has no decimal and no fraction digits.
    const bool zeroAsLastDigit = mask.fractionPart.empty() && !mask.hasDecimal;
    const auto integers = integerSection(mask.integerPart, number.integerDigits(),
                                         zeroAsLastDigit || mask.integerPart.empty());
    if (!integers) {
        // A value too wide gives width plus one '#' characters: 1234 under "999" gives "####".
        return std::string(mask.width + 1, '#');
    }
    std::string body = *integers;
    if (mask.hasDecimal) {
        body += mask.decimalChar;
        body += fractionSection(mask.fractionPart, number.fractionDigits(), mask.fillMode);
    }
    if (mask.dollar) {
        // The leading blank guarantees a free column for '$', so the dollar sign never pushes the
        // digits right.
        body = floatBefore(" " + body, "$");
    }
    const bool negative = number.negative;
    switch (mask.sign) {
        case SignStyle::Default:
            // Reserves the leading sign position: a blank for a positive value, or '-' floated
            // before the first digit.
            body = floatBefore(" " + body, negative ? "-" : " ");
            break;
        case SignStyle::LeadingS:
            body = floatBefore(" " + body, negative ? "-" : "+");
            break;
        case SignStyle::TrailingS:
            body += negative ? "-" : "+";
            break;
        case SignStyle::TrailingMinus:
            body += negative ? "-" : " ";
            break;
        case SignStyle::Brackets:
            // A positive value gets a blank on each side, so it lines up with a bracketed negative
            // one.
            body = negative ? floatBefore(body, "<") + ">" : " " + body + " ";
            break;
    }
    return mask.fillMode ? trimBlanks(body) : body;
}

double parseNumberWithMask(std::string_view text, std::string_view rawMask,
                           const NlsSettings& nls) {
    const NumberMask mask = parseMask(rawMask, nls);
    std::string t = trimBlanks(std::string(text));
    bool negative = false;
    // Brackets count only when the mask has PR, and both must be present.
    if (mask.sign == SignStyle::Brackets && t.size() >= 2 && t.front() == '<' && t.back() == '>') {
        negative = true;
        t = t.substr(1, t.size() - 2);
    } else if ((mask.sign == SignStyle::TrailingMinus || mask.sign == SignStyle::TrailingS) &&
               !t.empty() && (t.back() == '-' || t.back() == '+')) {
        negative = t.back() == '-';
        t.pop_back();
    }
    // A '$' is accepted only as the first or second character, and only its first occurrence is
    // removed.
    if (mask.dollar && !t.empty() && (t.front() == '$' || (t.size() > 1 && t[1] == '$'))) {
        t.erase(t.find('$'), 1);
    }
    std::string plain;
    for (char c : t) {
        // Any character of the integer part that is not a digit position is a group separator, and
        // it is skipped wherever it appears in the text.
        if (mask.integerPart.find(c) != std::string::npos && !isDigitPosition(c) && c != ' ') {
            continue;  // a group separator of the mask
        }
        // The mask's decimal character becomes '.', so the text parses with '.' whatever the
        // session separator is.
        plain.push_back(c == mask.decimalChar ? '.' : c);
    }
    auto parsed = parseNumber(plain, '.');
    if (!parsed) {
        throw invalidNumber();
    }
    const DecimalNumber n = DecimalNumber::fromDouble(*parsed);
    const auto digitCount =
        std::count_if(mask.integerPart.begin(), mask.integerPart.end(), isDigitPosition);
    // Rejects text with more integer or fraction digits than the mask allows: "1234" with mask
    // "999" is ORA-01722.
    if (static_cast<long>(n.integerDigits().size()) > digitCount ||
        n.fractionDigits().size() > mask.fractionPart.size()) {
        throw invalidNumber();
    }
    return negative ? -*parsed : *parsed;
}

}  // namespace zentro::suite::oracle
