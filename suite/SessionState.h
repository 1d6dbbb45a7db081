#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/db/DateTime.h"

struct sqlite3;

namespace zentro::suite {

// What the suite's Oracle database keeps per session: the clock behind SYSDATE,
// the login behind USER, package variables (current company, rights, ...).
// One per open connection of the stand-in; it lives as long as the connection.
struct SessionState {
    // SYSDATE. Tests set it; by default it reads the machine's local time.
    std::function<db::DateTime()> clock;
    // USER, in upper case as Oracle reports it.
    std::string user = "ZENTRO";
    // Whether the module's role was activated with its password.
    bool roleEnabled = false;
    // Package variables by "PACKAGE.NAME" in upper case (e.g. "PKG_EMPRESA.CODIGO").
    std::map<std::string, std::string> packageVariables;
    // Writes made in autonomous transactions (the integration log): re-applied after a
    // rollback of the caller's transaction, forgotten at its commit.
    std::vector<std::function<void(sqlite3*)>> replayAfterRollback;

    db::DateTime now() const;
};

// The state of an open stand-in connection. Throws std::logic_error for a handle
// that was not opened by the stand-in.
SessionState& sessionState(sqlite3* db);

}  // namespace zentro::suite
