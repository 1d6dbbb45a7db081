#pragma once

#include <string_view>

namespace zentro::db {

// The text without the spaces, tabs and line breaks at either end; a view into the
// same characters.
inline std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace zentro::db
