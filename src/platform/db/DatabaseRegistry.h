#pragma once

#include <string_view>
#include <vector>

namespace zentro::db {

class Database;

// The connections of the module by alias, held by whoever owns them (the shared
// data module). Lookups ignore case. Registers without owning.
class DatabaseRegistry {
  public:
    void add(Database& db);
    void remove(Database& db) noexcept;
    // The database of that alias, or nullptr.
    Database* find(std::string_view alias) const noexcept;
    // The database of that alias; throws DatabaseError when none is known.
    Database& byAlias(std::string_view alias) const;

  private:
    std::vector<Database*> databases_;
};

}  // namespace zentro::db
