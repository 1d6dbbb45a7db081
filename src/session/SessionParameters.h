#pragma once

#include "platform/db/ParameterList.h"

namespace zentro::db {
class Database;
}

namespace zentro::session {

// The marker the host puts before each connection parameter name in the session table.
inline constexpr const char* kSessionParameterMarker = "*BDE*";

// Reads the host's session parameters from ZENTRO.zentro_session (rows whose name
// starts with the marker, in n_value order), as NAME=value lines with every marker
// removed from the name, and then deletes those rows. All rows are read before the
// delete; when the delete fails the rows stay and the error reaches the caller.
db::ParameterList CarregaParametrosSessao(db::Database& database);

}  // namespace zentro::session
