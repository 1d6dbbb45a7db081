/*
 * Works on the host's own SQLite connection, adopted by a Database that uses the suite's driver.
 * writeSessionRows replaces the marked rows of ZENTRO.ZENTRO_SESSION inside one transaction.
 * startHostSession first checks that the company exists and then runs the login block that sets
 * the formats and the company. Failures that are not already HostError become HostError; a busy
 * database gets its own advice to try again.
 */
#include "host/SessionRows.h"

#include <memory>

#include "host/HostError.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"
#include "suite/SuiteDriver.h"

namespace zentro::host {
namespace {

// The host's connection seen through the suite's driver, so statements read as the
// suite writes them. The connection stays open when this goes.
class HostConnection {
  public:
    explicit HostConnection(sqlite3* db)
        : database_("Host", std::make_shared<suite::SuiteDriver>()) {
        database_.adoptHandle(db);
    }
    db::Database& database() noexcept { return database_; }

  private:
    db::Database database_;
};

// Another workstation's long write is no fault of the database: say what to do.
[[noreturn]] void sessionFailure(const char* what, const std::exception& error) {
    // Only a busy database gets the retry advice; any other failure keeps the engine's own text
    // after the prefix.
    if (db::isBusy(error)) {
        throw HostError(std::string(what) +
                        ": the database is being changed at another workstation; start again "
                        "in a moment");
    }
    throw HostError(std::string(what) + ": " + error.what());
}

}  // namespace

std::vector<SessionParameter> sessionParameters(const HostSession& session) {
    // This order is the row order: the folder row gets N_VALUE 1 and the language row gets 4. The
    // company and language are written as decimal text, for example 1 as "1".
    return {
        {suite::SuiteDriver::kFolderParameter, session.databaseFolder.string()},
        {"USER NAME", session.userName},
        {"DEFAULT COMPANY", std::to_string(session.company)},
        {"LANGUAGE", std::to_string(session.language)},
    };
}

void writeSessionRows(sqlite3* db, const HostSession& session) {
    try {
        HostConnection connection(db);
        db::Database& database = connection.database();
        db::TransactionGuard transaction(database);
        // The pattern is the marker followed by %, so it matches every name that starts with the
        // marker. That includes rows an earlier run left behind, and rows without the marker are
        // kept.
        database.execute("delete from ZENTRO.ZENTRO_SESSION where NAME like :MARKER",
                         {{"MARKER", db::Value(std::string(kSessionMarker) + "%")}});
        // Pre-incremented, so four parameters are numbered 1, 2, 3 and 4.
        long long order = 0;
        for (const SessionParameter& parameter : sessionParameters(session)) {
            database.execute(
                "insert into ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE)"
                " values (:NAME, :C_VALUE, :N_VALUE)",
                {{"NAME", db::Value(kSessionMarker + parameter.name)},
                 {"C_VALUE", db::Value(parameter.value)},
                 {"N_VALUE", db::Value(++order)}});
        }
        // Reached only when the delete and every insert succeeded, so they become visible
        // together.
        transaction.commit();
    } catch (const std::exception& error) {
        sessionFailure("cannot write the session for the module", error);
    }
}

void startHostSession(sqlite3* db, long long company) {
    bool known = false;
    try {
        HostConnection connection(db);
        // Only the second callback marks the company as found; the first callback does nothing.
        // One matching row is enough.
        connection.database().select(
            "SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
            {{"EMPRESA", db::Value(company)}}, [](const db::Statement&) {},
            [&known](const db::Statement&) { known = true; });
        if (!known) {
            throw HostError("there is no company " + std::to_string(company) + " in the database");
        }
        connection.database().execute(
            "BEGIN ZENTRO.SET_NLS_PARAMETERS; ZENTRO.PKG_ZENTRO.SET_EMPRESA(:EMPRESA); END;",
            {{"EMPRESA", db::Value(company)}});
    } catch (const HostError&) {
        throw;
    } catch (const std::exception& error) {
        sessionFailure("cannot start the session", error);
    }
}

}  // namespace zentro::host
