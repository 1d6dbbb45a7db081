#include "framework/SqlSections.h"

#include <algorithm>

namespace zentro::framework {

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

int lastMarkerLine(const SqlLines& lines, std::string_view marker) {
    for (int i = static_cast<int>(lines.size()) - 1; i > 0; --i) {
        if (lines[static_cast<std::size_t>(i)].find(marker) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

namespace {

bool containsMarker(const SqlLines& lines, std::string_view marker) {
    return std::any_of(lines.begin(), lines.end(), [marker](const std::string& line) {
        return line.find(marker) != std::string::npos;
    });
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

StatementSections splitSections(SqlLines lines) {
    const int orderBy = lastMarkerLine(lines, kOrderByMarker);
    const int where = lastMarkerLine(lines, kWhereMarker);
    StatementSections sections;
    if (orderBy >= 0) {
        sections.sort.assign(lines.begin() + orderBy, lines.end());
        eraseFrom(lines, orderBy);
    }
    eraseFrom(lines, where);
    sections.body = std::move(lines);
    return sections;
}

}  // namespace zentro::framework
