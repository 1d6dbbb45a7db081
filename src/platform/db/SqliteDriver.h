#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Driver.h"

namespace zentro::db {

// The plain SQLite engine: statements run as written, one step each; a
// connection of its own opens the file named by "DATABASE NAME" (":memory:"
// when the parameter is missing or empty).
class SqliteDriver : public Driver {
  public:
    std::string name() const override { return "SQLITE"; }
    std::shared_ptr<const Script> adapt(const std::string& sql) const override;
    sqlite3* connect(const ParameterList& params) const override;

  private:
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::shared_ptr<const Script>> cache_;
};

}  // namespace zentro::db
