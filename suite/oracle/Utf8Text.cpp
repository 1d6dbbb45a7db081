/*
 * Converts between UTF-8 bytes and code points, and maps letter case one code point at a time.
 * decodeUtf8 walks the bytes with readSequence, which accepts or rejects a whole sequence. A
 * rejected byte is kept as the code point of its own value, so decoding never fails. appendUtf8
 * writes each code point back in its shortest form, and encodeUtf8, toUpper and toLower are built
 * on it. toUpper and toLower decode the text, map each code point through upperOf or lowerOf, and
 * re-encode it, so an invalid byte comes out as the UTF-8 form of its Latin-1 value.
 */
#include "suite/oracle/Utf8Text.h"

namespace zentro::suite::oracle {
namespace {

bool isContinuation(unsigned char b) {
    // Continuation bytes have the form 10xxxxxx; the mask keeps only the top two bits for the
    // test.
    return (b & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence starting at `pos` and its code point; 0 when invalid.
std::size_t readSequence(std::string_view text, std::size_t pos, char32_t& out) {
    // Precondition: pos < text.size(). The lead's high bits give the length and its low bits the
    // first bits of the value. For example, with C3 A9 the lead C3 gives length 2 and value 3,
    // then (3 << 6) | 0x29 = 0xE9.
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected as a whole, which leaves the lead byte
    // to the caller's one-byte fallback.
    if (pos + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(b)) {
            return 0;
        }
        value = (value << 6) | (b & 0x3F);
    }
    // Indexed by sequence length. A value below the smallest one that needs that many bytes is an
    // overlong form. That case, surrogates and values past 0x10FFFF are all rejected.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

// Latin Extended-A pairs letters as (upper, lower) on even/odd or odd/even code points.
bool pairedEvenUpper(char32_t c) {
    return (c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) ||
           (c >= 0x014A && c <= 0x0177);
}
bool pairedOddUpper(char32_t c) {
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t length = readSequence(text, pos, c);
        if (length == 0) {
            // An invalid byte becomes one character holding the byte's value, and pos moves by one
            // so the next byte is tried as a fresh lead.
            out.push_back(static_cast<unsigned char>(text[pos]));
            ++pos;
        } else {
            out.push_back(c);
            pos += length;
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Two, three and four byte forms carry 11, 16 and 21 bits; the lead takes the top bits and
        // each continuation byte takes six.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

char32_t upperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - 32;
    }
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    // Within the paired ranges the lower case letter sits on the other parity, so only that parity
    // moves down by one; a letter that is already upper case is returned unchanged.
    if (pairedEvenUpper(c) && c % 2 == 1) {
        return c - 1;
    }
    if (pairedOddUpper(c) && c % 2 == 0) {
        return c - 1;
    }
    // Greek small letters sit 0x20 above their capitals; 0x3C2 is left out because 0x3A2 is not a
    // capital, and lowerOf skips 0x3A2 to match.
    if ((c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)) {
        return c - 0x20;
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    // This Cyrillic block maps 0x50 down, so 0x451 becomes 0x401, while 0x430 to 0x44F map 0x20
    // down.
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    return c;
}

char32_t lowerOf(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if (pairedEvenUpper(c) && c % 2 == 0) {
        return c + 1;
    }
    if (pairedOddUpper(c) && c % 2 == 1) {
        return c + 1;
    }
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2)) {
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

std::string toUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : decodeUtf8(text)) {
        appendUtf8(out, upperOf(c));
    }
    return out;
}

std::string toLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : decodeUtf8(text)) {
        appendUtf8(out, lowerOf(c));
    }
    return out;
}

}  // namespace zentro::suite::oracle
