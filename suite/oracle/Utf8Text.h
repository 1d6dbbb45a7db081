#pragma once

#include <string>
#include <string_view>

namespace zentro::suite::oracle {

// Oracle counts text in characters, SQLite's stored text is UTF-8: these helpers work on
// code points. A byte that is not valid UTF-8 counts as one Latin-1 character, so no
// input can make them fail.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

char32_t upperOf(char32_t c);
char32_t lowerOf(char32_t c);
// Upper and lower case of Latin (with accents), Greek and Cyrillic letters.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

}  // namespace zentro::suite::oracle
