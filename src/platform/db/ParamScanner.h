#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentro::db {

// Finds the named parameters (":NAME", also ":1") of a statement text, in the
// order of their first appearance; a name repeated in any case counts once.
// String literals ('it''s'), quoted names ("A:B"), "--" and "/* */" comments and
// the ":=" assignment of blocks are skipped.
std::vector<std::string> scanParameterNames(std::string_view sql);

// Upper-case spelling of a parameter or field name, the key every lookup uses.
std::string nameKey(std::string_view name);

// Whether two names are the same ignoring case (ASCII).
bool sameName(std::string_view a, std::string_view b) noexcept;

}  // namespace zentro::db
