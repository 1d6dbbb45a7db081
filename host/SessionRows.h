#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace zentro::host {

// One connection parameter handed to the module through ZENTRO.ZENTRO_SESSION.
struct SessionParameter {
    std::string name;
    std::string value;
};

// What the host's login knows and the module takes over with the connection.
struct HostSession {
    std::filesystem::path databaseFolder;
    std::string userName;
    long long company = 1;
    int language = 1;
};

// The marker in front of every parameter name in the session table.
inline constexpr const char* kSessionMarker = "*BDE*";

// The parameters in the order the module's list takes them. The folder lets a
// connection the module opens on its own reach the same database; the password is
// left out on purpose: the module works on the handed-over connection and needs none,
// and the session table is no place for a secret.
std::vector<SessionParameter> sessionParameters(const HostSession& session);

// Replaces the marked rows of ZENTRO.ZENTRO_SESSION with the session's parameters,
// numbered from 1 in list order, in one transaction (rows left over from a run that
// never handed them over are dropped). Throws HostError.
void writeSessionRows(sqlite3* db, const HostSession& session);

// What the suite's login does on the host's own connection: the session's formats and
// its current company (the module adopts the connection as it is and sets neither).
// Throws HostError, also for a company the database does not have.
void startHostSession(sqlite3* db, long long company);

}  // namespace zentro::host
