/*
 * Keeps named drivers in a vector of pairs in registration order and searches it linearly,
 * comparing names without regard to case.
 */
#include "session/DriverRegistry.h"

#include <algorithm>
#include <cctype>

#include "session/ModuleError.h"

namespace zentro::session {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    // Names of different lengths never match, so "ORA" does not find "ORACLE". The unsigned char
    // cast keeps toupper defined for bytes above 127.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

}  // namespace

void DriverRegistry::add(std::string name, std::shared_ptr<const db::Driver> driver) {
    auto found = std::ranges::find_if(
        drivers_, [&](const auto& entry) { return sameName(entry.first, name); });
    if (found != drivers_.end()) {
        // Replacing in place keeps the name as first spelled: adding "oracle" after "ORACLE" swaps
        // the driver, but the entry still reads "ORACLE".
        found->second = std::move(driver);
    } else {
        drivers_.emplace_back(std::move(name), std::move(driver));
    }
}

std::shared_ptr<const db::Driver> DriverRegistry::find(std::string_view name) const {
    auto found = std::ranges::find_if(
        drivers_, [&](const auto& entry) { return sameName(entry.first, name); });
    // An entry holding a null driver counts as missing, here as in contains, so registering null
    // under a name makes that name unavailable.
    if (found == drivers_.end() || !found->second) {
        throw ModuleError("O driver de banco de dados \"" + std::string(name) +
                          "\" não está disponível.");
    }
    return found->second;
}

bool DriverRegistry::contains(std::string_view name) const {
    return std::ranges::any_of(
        drivers_, [&](const auto& entry) { return sameName(entry.first, name) && entry.second; });
}

}  // namespace zentro::session
