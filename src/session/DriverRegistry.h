#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Driver.h"

namespace zentro::session {

// Database drivers by name ("ORACLE"), looked up without regard to case. The library
// registers the engines it ships at start-up; the connection component asks for the
// one it names, so nothing else in the module knows which engine it talks to.
class DriverRegistry {
  public:
    // A later registration under the same name replaces the earlier one.
    void add(std::string name, std::shared_ptr<const db::Driver> driver);
    // Throws ModuleError naming the driver when none is registered under that name.
    std::shared_ptr<const db::Driver> find(std::string_view name) const;
    bool contains(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, std::shared_ptr<const db::Driver>>> drivers_;
};

}  // namespace zentro::session
