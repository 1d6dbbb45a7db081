#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DateTime.h"

struct sqlite3;

namespace zentro::suite {

class AutonomousJournal;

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
    // Writes that outlive a rollback of the caller's transaction (the values taken from
    // sequences; on a database in memory, the integration log's rows): re-applied after
    // it, forgotten at its commit.
    std::vector<std::function<void(sqlite3*)>> replayAfterRollback;
    // The folder of the connection's files; empty for a database in memory.
    std::string folder;
    // Where a connection of a folder keeps the rows it wrote in autonomous transactions
    // (the integration log) on disk until the caller's transaction ends, for a crash to
    // lose none. Created at the first one; settled when the transaction ends.
    std::shared_ptr<AutonomousJournal> autonomousJournal;

    db::DateTime now() const;
};

// The state of an open stand-in connection. Throws std::logic_error for a handle
// that was not opened by the stand-in.
SessionState& sessionState(sqlite3* db);

}  // namespace zentro::suite
