#pragma once

struct sqlite3;

namespace zentro::suite {

struct SessionState;

// Creates the session state of a connection being opened and ties its life to the
// connection: it is destroyed when the connection closes. Used by the opening only.
SessionState& createSessionState(sqlite3* db);

}  // namespace zentro::suite
