#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentro::suite::oracle {

// A number as decimal digits, the way Oracle's NUMBER rounds and prints it (binary
// doubles would round 2.675 down). Value = 0.digits x 10^exponent; no leading zero in
// digits, no trailing zeros; zero has no digits.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    static DecimalNumber fromDouble(double value);
    double toDouble() const;
    bool isZero() const { return digits.empty(); }

    // Rounded (half away from zero) or truncated to `fractionDigits` places after the
    // decimal point; negative counts round to tens, hundreds, ...
    DecimalNumber rounded(int fractionDigits) const;
    DecimalNumber truncated(int fractionDigits) const;

    // Digits before the point ("" for |value| < 1) and after it (all of them).
    std::string integerDigits() const;
    std::string fractionDigits() const;
};

// Oracle's text of a number without a mask: "123", "1,5" with a comma decimal
// separator, ".5" without a leading zero, "-3".
std::string numberToText(double value, char decimalSeparator);

// Oracle's implicit conversion of text to a number: blanks around, optional sign,
// digits with one decimal point ('.' or the session's separator), optional exponent.
std::optional<double> parseNumber(std::string_view text, char decimalSeparator);

// Rounding on decimal digits, half away from zero.
double roundNumber(double value, int fractionDigits);
double truncateNumber(double value, int fractionDigits);

}  // namespace zentro::suite::oracle
