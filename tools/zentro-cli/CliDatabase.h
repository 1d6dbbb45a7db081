#pragma once

#include <string>

#include "session/ModuleSettings.h"
#include "suite/SuiteDatabase.h"

namespace zentro::db {
class Database;
}

namespace zentro::cli {

// The stand-in in `folder`, never created here: a mistyped folder is an error (CliError).
suite::SuiteConnection openExisting(const std::string& folder);

// The module's connection component on a verb's connection, waiting for another
// workstation's write as long as the module's settings say (ZENTRO_DB_BUSY_TIMEOUT_MS),
// as the host's module does.
void adoptConnection(db::Database& database, const suite::SuiteConnection& connection,
                     const session::EnvironmentReader& environment = session::processEnvironment());

// Throws CliError when a company or line other than 0 (all) does not exist; a line must
// belong to the company when one is given.
void requireCompanyAndLine(db::Database& database, long long company, long long line);

}  // namespace zentro::cli
