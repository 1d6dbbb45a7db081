#include "suite/oracle/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zentro::suite::oracle {
namespace {

// Strips leading zeros, lowering the exponent once per zero so the value is unchanged, then strips
// trailing zeros. For example, "0120" with exponent 2 becomes "12" with exponent 1, both 1.2. A
// string of only zeros becomes canonical zero: no digits, exponent 0 and not negative, so a
// negative zero never survives.
void trimZeros(DecimalNumber& n) {
    std::size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') {
        ++lead;
    }
    n.digits.erase(0, lead);
    n.exponent -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') {
        n.digits.pop_back();
    }
    if (n.digits.empty()) {
        n.exponent = 0;
        n.negative = false;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

DecimalNumber DecimalNumber::fromDouble(double value) {
    DecimalNumber n;
    // Zero, infinities and NaN all come back as zero.
    if (value == 0 || !std::isfinite(value)) {
        return n;
    }
    n.negative = value < 0;
    char buffer[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same double, so
    // 2.675 gives "2.675e+00" and not its longer binary expansion.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific);
    const std::string_view text(buffer, end - buffer);  // d.ddde+XX
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            n.digits.push_back(c);
        }
    }
    // Adds one because d.ddd x 10^e equals 0.dddd x 10^(e+1). For 2.675 this gives digits "2675"
    // and exponent 1.
    n.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    trimZeros(n);
    return n;
}

double DecimalNumber::toDouble() const {
    if (digits.empty()) {
        return 0;
    }
    const std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

DecimalNumber DecimalNumber::truncated(int fractionDigits) const {
    DecimalNumber n = *this;
    // keep counts the significant digits left before the cut. When it is zero or less, every digit
    // lies past the cut, so the result is zero. For example, 123.45 truncated(-1) keeps "12" with
    // exponent 3, which is 120.
    const int keep = exponent + fractionDigits;
    if (keep <= 0) {
        return {};
    }
    if (static_cast<std::size_t>(keep) < n.digits.size()) {
        n.digits.resize(keep);
    }
    trimZeros(n);
    return n;
}

DecimalNumber DecimalNumber::rounded(int fractionDigits) const {
    const int keep = exponent + fractionDigits;
    // When the cut falls at or beyond the last digit, there is nothing to round and the value is
    // returned as is. A cut more than one place before the first digit gives zero.
    if (keep < 0 || digits.empty() || static_cast<std::size_t>(keep) >= digits.size()) {
        return keep < 0 ? DecimalNumber{} : *this;
    }
    DecimalNumber n = *this;
    // The first dropped digit decides the direction, away from zero whatever the sign. For 2.675
    // rounded(2), keep is 3, digits[3] is '5', so "267" becomes "268", which is 2.68.
    const bool up = n.digits[keep] >= '5';
    n.digits.resize(keep);
    if (up) {
        // The carry turns trailing nines into zeros. If every kept digit was a nine, a leading '1'
        // is added and the exponent rises: 9.99 rounded(1) becomes "100" with exponent 2, trimmed
        // to 10.
        int i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') {
            n.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            n.digits.insert(n.digits.begin(), '1');
            ++n.exponent;
        } else {
            ++n.digits[i];
        }
    }
    trimZeros(n);
    // Nothing kept and no carry means zero; for example, 0.4 rounded(0).
    if (!up && n.digits.empty()) {
        return {};
    }
    return n;
}

std::string DecimalNumber::integerDigits() const {
    if (exponent <= 0) {
        return {};
    }
    std::string out = digits.substr(0, std::min<std::size_t>(exponent, digits.size()));
    // Pads with zeros when the exponent reaches past the digits: "12" with exponent 3 gives "120".
    out.append(exponent - out.size(), '0');
    return out;
}

std::string DecimalNumber::fractionDigits() const {
    if (static_cast<int>(digits.size()) <= exponent) {
        return {};
    }
    if (exponent >= 0) {
        return digits.substr(exponent);
    }
    // A negative exponent puts zeros before the digits: "5" with exponent -2 gives "005", that is
    // 0.005.
    return std::string(-exponent, '0') + digits;
}

std::string numberToText(double value, char decimalSeparator) {
    const DecimalNumber n = DecimalNumber::fromDouble(value);
    if (n.isZero()) {
        return "0";
    }
    // A value below 1 prints with no leading zero, so 0.5 with ',' as separator gives ",5".
    std::string out = n.negative ? "-" : "";
    out += n.integerDigits();
    const std::string fraction = n.fractionDigits();
    if (!fraction.empty()) {
        out += decimalSeparator;
        out += fraction;
    }
    return out;
}

std::optional<double> parseNumber(std::string_view text, char decimalSeparator) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::string normal;
    std::size_t i = 0;
    // At most one sign is taken. A second sign stops the scan and fails the end check below.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        normal.push_back(text[i++]);
    }
    bool digitSeen = false;
    bool pointSeen = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digitSeen = true;
            normal.push_back(c);
        } else if ((c == '.' || c == decimalSeparator) && !pointSeen) {
            pointSeen = true;
            normal.push_back('.');
        } else {
            break;
        }
    }
    if (!digitSeen) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            normal.push_back(text[i++]);
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            normal.push_back(text[i++]);
        }
        // An exponent marker with no digits after it, as in "1e", is rejected.
        if (i == start) {
            return std::nullopt;
        }
    }
    // Any character left over, such as in "12abc", makes the text not a number.
    if (i != text.size()) {
        return std::nullopt;
    }
    return std::strtod(normal.c_str(), nullptr);
}

double roundNumber(double value, int fractionDigits) {
    // Goes through the decimal digits, so 2.675 rounds to 2.68 even though its double is slightly
    // below 2.675.
    return DecimalNumber::fromDouble(value).rounded(fractionDigits).toDouble();
}

double truncateNumber(double value, int fractionDigits) {
    return DecimalNumber::fromDouble(value).truncated(fractionDigits).toDouble();
}

}  // namespace zentro::suite::oracle
