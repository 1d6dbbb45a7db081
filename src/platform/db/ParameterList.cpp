/*
 * Stores each parameter as one raw "NAME=value" line and parses on every lookup, scanning the
 * lines in order and splitting each at its first '='. A line with no '=' counts as a name with an
 * empty value. Names compare ignoring ASCII case.
 */
#include "ParameterList.h"

#include <algorithm>
#include <cctype>

namespace zentro::db {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

}  // namespace

void ParameterList::add(std::string_view name, std::string_view value) {
    std::string line(name);
    line += '=';
    line += value;
    lines_.push_back(std::move(line));
}

std::optional<std::string> ParameterList::value(std::string_view name) const {
    for (const auto& line : lines_) {
        const auto eq = line.find('=');
        const std::string_view lineName =
            eq == std::string::npos ? std::string_view(line) : std::string_view(line).substr(0, eq);
        if (sameName(lineName, name)) {
            // Splitting at the first '=' lets a value hold '=': "A=b=c" gives "b=c".
            return eq == std::string::npos ? std::string() : line.substr(eq + 1);
        }
    }
    return std::nullopt;
}

std::string ParameterList::valueOr(std::string_view name, std::string_view fallback) const {
    auto v = value(name);
    return v ? *v : std::string(fallback);
}

}  // namespace zentro::db
