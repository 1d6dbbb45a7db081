#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/DateTime.h"
#include "platform/db/Value.h"

namespace zentro::db {
class Database;
}

namespace zentro::session {

// Suite-wide questions every screen asks the database. Each runs its own short-lived
// query on the given connection component and keeps nothing between calls; database
// errors reach the caller unchanged unless said otherwise.
//
// The table, column, condition and sequence names below are written into the
// statement as given: callers pass constant texts of their own, never typed input.

// Name of the database user of the session.
std::string UsuarioBanco(db::Database& database);

// Date and time of the database server.
db::DateTime DataHoraServidor(db::Database& database);

// Next value of a sequence; blanks around the name are ignored. Any failure raises
// ModuleError "Sequence <name> não existe!" in place of the database's message.
std::int64_t ProximoSequencial(db::Database& database, std::string_view sequenceName);

// The first column of the first row of `table` whose `keyColumn` equals the key value
// (bound as text), narrowed by `condition` when it is not empty; null when no row.
db::Value BuscaCampo(db::Database& database, std::string_view table, std::string_view columns,
                     std::string_view keyColumn, const db::Value& keyValue,
                     std::string_view condition);

// A column of the suite's configuration, or null when the configuration is empty.
db::Value ValorConfiguracao(db::Database& database, std::string_view column);

}  // namespace zentro::session
