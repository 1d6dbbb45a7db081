#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentro::framework {

// Marker lines a browse screen's main query carries, so that its filter and sort
// sections can be found again and replaced.
inline constexpr std::string_view kWhereMarker = "/* Clausula WHERE */";
inline constexpr std::string_view kOrderByMarker = "/* Clausula ORDER BY */";

using SqlLines = std::vector<std::string>;

// A column name as a quoted identifier, an embedded double quote doubled.
std::string quoteIdentifier(std::string_view name);

// The number of the last line, at or after `first`, where the marker stands as a marker:
// outside string literals, quoted names and other comments (a value typed by the user
// that holds the marker's text is no marker). -1 when none does.
int lastLineWithMarker(const SqlLines& lines, std::string_view marker, int first = 0);

// The same from the second line on: a marker on the first line belongs to the statement
// itself, not to a section, and counts as none.
int lastMarkerLine(const SqlLines& lines, std::string_view marker);

// The statement sorted by one column: the previous sort section is replaced (so repeated
// sorts never make the statement grow), the filter section stays in place, and the WHERE
// marker is added when the statement has none. `direction` ("ASC", "DESC") is optional.
SqlLines withSortSection(SqlLines lines, std::string_view fieldName,
                         std::string_view direction = {});

// Whether the statement carries a filter: a condition line after its WHERE marker (a
// sort alone adds the marker with nothing after it).
bool hasFilterSection(const SqlLines& lines);

// A statement split into the part before its filter section and its sort section.
struct StatementSections {
    SqlLines body;  // without the filter section
    SqlLines sort;  // from the ORDER BY marker to the end, or empty
};
StatementSections splitSections(SqlLines lines);

}  // namespace zentro::framework
