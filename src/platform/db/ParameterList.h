#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentro::db {

// The connection's ordered "NAME=value" list. Lookup ignores case and the first
// match wins; duplicates are kept as the host sent them.
class ParameterList {
  public:
    ParameterList() = default;
    explicit ParameterList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    const std::vector<std::string>& lines() const noexcept { return lines_; }
    void add(std::string_view name, std::string_view value);
    void addLine(std::string line) { lines_.push_back(std::move(line)); }
    void clear() { lines_.clear(); }
    bool empty() const noexcept { return lines_.empty(); }
    std::size_t size() const noexcept { return lines_.size(); }

    // The value of the first line whose name matches, or nothing.
    std::optional<std::string> value(std::string_view name) const;
    // The value, or an empty text when absent.
    std::string valueOr(std::string_view name, std::string_view fallback = {}) const;

  private:
    std::vector<std::string> lines_;
};

}  // namespace zentro::db
