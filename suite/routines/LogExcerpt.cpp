/*
 * Shortens a text for a log row: one that fits is returned whole, otherwise it is cut at `limit`
 * bytes, backed off to a UTF-8 character boundary, and a marker with the full byte count is
 * appended.
 */
#include "suite/routines/LogExcerpt.h"

namespace zentro::suite::routines {
namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

}  // namespace

std::string logExcerpt(std::string text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    const std::size_t total = text.size();
    std::size_t cut = limit;
    while (cut > 0 && continuationByte(text[cut])) {
        --cut;
    }
    text.resize(cut);
    text += "… [cortado: " + std::to_string(total) + " bytes no total]";
    return text;
}

}  // namespace zentro::suite::routines
