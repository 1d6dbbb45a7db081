/*
 * Reads statement text left to right in one pass, jumping over quoted runs and comments with the
 * skip helpers; each helper returns the position just past what it skipped, or the text's end when
 * the run is unterminated. A colon followed by a name character starts a parameter whose name runs
 * to the first non-name character. Names are collected once each, compared by sameName without
 * regard to ASCII case, and nameKey gives the upper-case key that callers index by.
 */
#include "ParamScanner.h"

#include <algorithm>
#include <cctype>

namespace zentro::db {
namespace {

bool isNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes 0x80 and above count as name characters, so a name's non-ASCII bytes stay part of it.
    return std::isalnum(u) || c == '_' || c == '$' || c == '#' || u >= 0x80;
}

// Position just after a quoted run that starts at `pos` with `quote`; a doubled
// quote stays inside. An unterminated run ends the text.
std::size_t skipQuoted(std::string_view sql, std::size_t pos, char quote) {
    for (std::size_t i = pos + 1; i < sql.size(); ++i) {
        if (sql[i] != quote) {
            continue;
        }
        // A doubled quote is stepped over as a pair, so 'it''s' stays one run instead of ending
        // after 'it'.
        if (i + 1 < sql.size() && sql[i + 1] == quote) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

std::size_t skipLineComment(std::string_view sql, std::size_t pos) {
    const auto end = sql.find('\n', pos);
    return end == std::string_view::npos ? sql.size() : end + 1;
}

std::size_t skipBlockComment(std::string_view sql, std::size_t pos) {
    const auto end = sql.find("*/", pos + 2);
    return end == std::string_view::npos ? sql.size() : end + 2;
}

void addOnce(std::vector<std::string>& names, std::string_view name) {
    const bool known = std::any_of(names.begin(), names.end(),
                                   [&](const std::string& n) { return sameName(n, name); });
    if (!known) {
        names.emplace_back(name);
    }
}

}  // namespace

std::vector<std::string> scanParameterNames(std::string_view sql) {
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        const char next = i + 1 < sql.size() ? sql[i + 1] : '\0';
        if (c == '\'' || c == '"') {
            i = skipQuoted(sql, i, c);
        } else if (c == '-' && next == '-') {
            i = skipLineComment(sql, i);
        } else if (c == '/' && next == '*') {
            i = skipBlockComment(sql, i);
        } else if (c == ':' && (next == '=' || next == ':')) {
            i += 2;
        } else if (c == ':' && isNameChar(next)) {
            std::size_t end = i + 1;
            while (end < sql.size() && isNameChar(sql[end])) {
                ++end;
            }
            // The colon is left out of the name, so ":Id" adds "Id".
            addOnce(names, sql.substr(i + 1, end - i - 1));
            i = end;
        } else {
            ++i;
        }
    }
    return names;
}

std::string nameKey(std::string_view name) {
    std::string key(name);
    for (auto& ch : key) {
        // Going through unsigned char keeps bytes above 0x7F from reaching toupper as negative
        // values, which it does not accept.
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return key;
}

bool sameName(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace zentro::db
