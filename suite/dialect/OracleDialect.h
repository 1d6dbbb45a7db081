#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/db/Driver.h"

namespace zentro::suite {

// Adapts the module's Oracle statement texts to the SQLite stand-in, on tokens, never
// touching literals or comments: schema-qualified routine calls, SYSDATE, USER,
// sequence NEXTVAL/CURRVAL, DELETE without FROM, SET ROLE ... IDENTIFIED BY ..., and
// anonymous blocks. What it cannot map throws db::DatabaseError naming it, with the
// statement text. Adapted statements are kept, so a statement run again is not adapted
// again. Not thread-safe: the module runs on one thread.
class OracleDialect {
  public:
    std::shared_ptr<const db::Script> adapt(const std::string& sql);

    std::size_t cachedCount() const { return cache_.size(); }

  private:
    std::unordered_map<std::string, std::shared_ptr<const db::Script>> cache_;
};

// The adaptation itself, without the cache.
db::Script adaptOracleStatement(const std::string& sql);

}  // namespace zentro::suite
