/*
 * Generates Brazilian document numbers and keys from a DemoRandom. Random digits get modulo-11
 * check digits appended by mod11Digit, then are cut into the punctuated groups people write.
 * withCheckDigits appends two such digits, and the second is computed over the base plus the
 * first. The access key gets a single digit over its first 43 digits. digitsOf strips punctuation,
 * so a formatted document can feed the access key.
 */
#include "suite/demo/DemoDocuments.h"

#include <cctype>
#include <cstdio>

namespace zentro::suite::demo {
namespace {

// Modulo-11 check digit with weights running 2..maxWeight from the right.
int mod11Digit(std::string_view digits, int maxWeight, bool zeroForTen) {
    int sum = 0;
    int weight = 2;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    // Example: "12" with maxWeight 9 sums 2*2 + 1*3 = 7, so rest is 7 and the digit is 4. Rests 0
    // and 1 give 0 on both paths.
    const int rest = sum % 11;
    if (zeroForTen) {
        return rest < 2 ? 0 : 11 - rest;
    }
    const int digit = 11 - rest;
    return digit >= 10 ? 0 : digit;
}

// The second digit is computed over the base and the first digit, so these two lines must stay in
// this order. CPF runs weights 2..11 and CNPJ runs 2..9.
std::string withCheckDigits(std::string base, int maxWeight) {
    base += static_cast<char>('0' + mod11Digit(base, maxWeight, true));
    base += static_cast<char>('0' + mod11Digit(base, maxWeight, true));
    return base;
}

}  // namespace

std::string digitsOf(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    return digits;
}

std::string makeCpf(DemoRandom& random) {
    const std::string d = withCheckDigits(random.digits(9), 11);
    return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9, 2);
}

std::string makeCnpj(DemoRandom& random, int branch) {
    char branchText[8];
    std::snprintf(branchText, sizeof branchText, "%04d", branch % 10000);
    const std::string d = withCheckDigits(random.digits(8) + branchText, 9);
    return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) +
           "-" + d.substr(12, 2);
}

std::string makeCarNumber(DemoRandom& random, std::string_view uf, std::string_view ibge) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string code;
    for (int i = 0; i < 32; ++i) {
        code += kHex[random.next() % 16];
    }
    return std::string(uf) + "-" + std::string(ibge) + "-" + code;
}

std::string makePlate(DemoRandom& random) {
    std::string plate;
    for (int i = 0; i < 3; ++i) {
        plate += static_cast<char>('A' + random.next() % 26);
    }
    plate += static_cast<char>('0' + random.next() % 10);
    plate += static_cast<char>('A' + random.next() % 26);
    plate += random.digits(2);
    return plate;
}

std::string makeAccessKey(DemoRandom& random, std::string_view issuerDocument, int year, int month,
                          int series, int number) {
    std::string issuer = digitsOf(issuerDocument);
    // Left-pads the issuer to 14 digits; a longer run is cut to its first 14 by the substr below.
    issuer.insert(0, issuer.size() < 14 ? 14 - issuer.size() : 0, '0');
    char head[64];
    // The fixed and formatted fields fill 35 digits, the 8 random digits bring this to 43, and the
    // check digit makes 44.
    std::snprintf(head, sizeof head, "51%02d%02d%s55%03d%09d1", year % 100, month,
                  issuer.substr(0, 14).c_str(), series % 1000, number % 1000000000);
    std::string key = std::string(head) + random.digits(8);
    key += static_cast<char>('0' + mod11Digit(key, 9, false));
    return key;
}

}  // namespace zentro::suite::demo
