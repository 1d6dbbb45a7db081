#pragma once

#include <string_view>

namespace zentro::session {

// Blanks and control characters off both ends, as the suite trims typed text and
// names before it compares them.
inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace zentro::session
