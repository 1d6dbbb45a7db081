/*
 * Keeps one client's secrets and replaces them in texts before those are logged or shown. add()
 * keeps only entries of four or more characters, drops duplicates and keeps the list sorted
 * longest first. apply() first blanks the string values of the listed JSON member names, then
 * replaces every occurrence of each stored secret with the mask. base64 encodes the user:password
 * pair that addBasicCredentials registers beside the bare password.
 */
#include "platform/http/SecretMask.h"

#include <algorithm>

namespace zentro::http {

std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    const auto byte = [&bytes](std::size_t at) {
        return unsigned(static_cast<unsigned char>(bytes[at]));
    };
    // Each full group of three bytes is packed into 24 bits and split into four 6-bit indices into
    // the digit table.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], digits[n & 63]};
    }
    // One byte left gives two digits and two '=' pads; two bytes left give three digits and one
    // pad.
    if (i + 1 == bytes.size()) {
        const unsigned n = byte(i) << 16;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned n = byte(i) << 16 | byte(i + 1) << 8;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], '='};
    }
    return out;
}

void SecretMask::add(const std::string& secret) {
    if (secret.size() < 4 ||
        std::find(secrets_.begin(), secrets_.end(), secret) != secrets_.end()) {
        return;
    }
    secrets_.push_back(secret);
    // Longest first, so a secret that contains another is replaced whole before the shorter one
    // can split it; stable_sort keeps equal lengths in the order added.
    std::stable_sort(
        secrets_.begin(), secrets_.end(),
        [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

void SecretMask::addBasicCredentials(const std::string& user, const std::string& password) {
    if (password.empty()) {
        return;
    }
    // The encoded pair is the value a basic-scheme Authorization header carries, so both it and
    // the bare password are masked.
    add(base64(user + ":" + password));
    add(password);
}

namespace {

constexpr const char* kSecretMembers[] = {"\"token\"", "\"password\"", "\"senha\"",
                                          "\"access_token\""};

std::size_t skipBlanks(const std::string& text, std::size_t at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
        ++at;
    }
    return at;
}

// The end (the closing quote) of the JSON string whose opening quote is at `at - 1`.
std::size_t stringEnd(const std::string& text, std::size_t at) {
    while (at < text.size() && text[at] != '"') {
        // A backslash skips the next character, so an escaped quote does not end the string.
        at += text[at] == '\\' ? 2 : 1;
    }
    // A trailing backslash can step one past the end, so the result is clamped to the text's size.
    return std::min(at, text.size());
}

void maskMemberValues(std::string& text, const std::string& name) {
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        std::size_t value = skipBlanks(text, at + name.size());
        // Only a quoted name followed by a colon is a member; the same word used as a value is
        // left alone.
        if (value >= text.size() || text[value] != ':') {
            continue;
        }
        value = skipBlanks(text, value + 1);
        if (value >= text.size() || text[value] != '"') {
            continue;
        }
        const std::size_t end = stringEnd(text, value + 1);
        // Only the characters between the quotes are replaced, so the JSON keeps its shape.
        text.replace(value + 1, end - value - 1, SecretMask::kMask);
    }
}

}  // namespace

std::string SecretMask::apply(std::string text) const {
    for (const char* member : kSecretMembers) {
        maskMemberValues(text, member);
    }
    const std::string mask = kMask;
    for (const std::string& secret : secrets_) {
        for (auto at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + mask.size())) {
            text.replace(at, secret.size(), mask);
        }
    }
    return text;
}

}  // namespace zentro::http
