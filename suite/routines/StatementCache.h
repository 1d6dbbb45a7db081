#pragma once

#include <string_view>

#include <sqlite3.h>

namespace zentro::suite::routines {

// Compiled statements of the routines, kept per connection as the database keeps its
// cursors: a routine called once per row of a query compiles its statement once. The
// statements of a connection are finalized when it starts closing, so the cache never
// holds a connection open.

// A compiled statement of `sql`, reset and unbound; throws RoutineError when it does
// not compile.
sqlite3_stmt* takeStatement(sqlite3* db, std::string_view sql);
// Hands a statement taken from the cache back, reset and unbound.
void returnStatement(sqlite3* db, sqlite3_stmt* statement) noexcept;

}  // namespace zentro::suite::routines
