/*
 * Finds section markers in a statement held as lines and rewrites the sections around them. A
 * scanner walks the lines in order and carries across line ends whether it stands in code, a
 * literal, a quoted name or a block comment, so only markers in code count. The later functions
 * work from the last marker line it reports: they add or replace the sort, tell whether a filter
 * follows WHERE, and split off the body and the sort.
 */
#include "framework/SqlSections.h"

namespace zentro::framework {

// Doubles each double quote inside, so a"b gives "a""b".
std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

namespace {

// Where the scan stands between lines: a literal, a quoted name or a comment may
// continue on the next line.
enum class ScanState { Code, Literal, QuotedName, Comment };

// Whether the marker stands as a marker somewhere in the line, given the state the
// previous lines left; moves the state past the line.
bool lineHoldsMarker(std::string_view line, std::string_view marker, ScanState& state) {
    bool found = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::string_view rest = line.substr(i);
        switch (state) {
            case ScanState::Code:
                // The marker is tested first, in code only; after a match the scan skips past it
                // and goes on, because the state left for the next line still matters.
                if (rest.starts_with(marker)) {
                    found = true;
                    i += marker.size();
                    continue;
                }
                if (rest.starts_with("--")) {
                    // A -- comment ends with its line, so the state stays Code for the next line.
                    return found;  // the rest of the line is a comment
                }
                if (rest.starts_with("/*")) {
                    state = ScanState::Comment;
                    i += 2;
                    continue;
                }
                if (rest.front() == '\'') {
                    state = ScanState::Literal;
                } else if (rest.front() == '"') {
                    state = ScanState::QuotedName;
                }
                // The ++i below consumes the opening quote, so the Literal or QuotedName case
                // starts on the next character.
                break;
            case ScanState::Literal:
            case ScanState::QuotedName: {
                const char quote = state == ScanState::Literal ? '\'' : '"';
                if (rest.front() == quote) {
                    if (rest.size() > 1 && rest[1] == quote) {
                        i += 2;  // a doubled quote stays inside
                        continue;
                    }
                    // A single quote closes the literal or name; the ++i below consumes it.
                    state = ScanState::Code;
                }
                break;
            }
            case ScanState::Comment:
                if (rest.starts_with("*/")) {
                    state = ScanState::Code;
                    i += 2;
                    continue;
                }
                break;
        }
        ++i;
    }
    return found;
}

}  // namespace

int lastLineWithMarker(const SqlLines& lines, std::string_view marker, int first) {
    ScanState state = ScanState::Code;
    int last = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lineHoldsMarker(lines[static_cast<std::size_t>(i)], marker, state) && i >= first) {
            last = i;
        }
    }
    return last;
}

int lastMarkerLine(const SqlLines& lines, std::string_view marker) {
    return lastLineWithMarker(lines, marker, 1);
}

namespace {

bool containsMarker(const SqlLines& lines, std::string_view marker) {
    return lastLineWithMarker(lines, marker) >= 0;
}

void eraseFrom(SqlLines& lines, int from) {
    if (from >= 0 && static_cast<std::size_t>(from) < lines.size()) {
        lines.erase(lines.begin() + from, lines.end());
    }
}

}  // namespace

SqlLines withSortSection(SqlLines lines, std::string_view fieldName, std::string_view direction) {
    const bool hasWhereMarker = containsMarker(lines, kWhereMarker);
    eraseFrom(lines, lastMarkerLine(lines, kOrderByMarker));
    if (!hasWhereMarker) {
        lines.emplace_back(kWhereMarker);
    }
    lines.emplace_back(kOrderByMarker);
    std::string orderBy = "ORDER BY " + quoteIdentifier(fieldName);
    if (!direction.empty()) {
        orderBy += ' ';
        orderBy += direction;
    }
    lines.push_back(std::move(orderBy));
    return lines;
}

bool hasFilterSection(const SqlLines& lines) {
    const int where = lastMarkerLine(lines, kWhereMarker);
    if (where < 0) {
        return false;
    }
    const int orderBy = lastMarkerLine(lines, kOrderByMarker);
    // Without an ORDER BY marker after WHERE, the filter runs to the end of the lines. More than
    // one line means a condition is present, so WHERE at 4 and ORDER BY at 5 gives false.
    const int end = orderBy > where ? orderBy : static_cast<int>(lines.size());
    return end - where > 1;
}

StatementSections splitSections(SqlLines lines) {
    const int orderBy = lastMarkerLine(lines, kOrderByMarker);
    const int where = lastMarkerLine(lines, kWhereMarker);
    StatementSections sections;
    if (orderBy >= 0) {
        sections.sort.assign(lines.begin() + orderBy, lines.end());
        eraseFrom(lines, orderBy);
    }
    // The sort is cut off first. Erasing from WHERE (nothing happens at -1) then drops the filter
    // lines, which are not returned.
    eraseFrom(lines, where);
    sections.body = std::move(lines);
    return sections;
}

}  // namespace zentro::framework
