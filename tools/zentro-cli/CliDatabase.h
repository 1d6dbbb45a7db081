#pragma once

#include <string>

#include "suite/SuiteDatabase.h"

namespace zentro::db {
class Database;
}

namespace zentro::cli {

// The stand-in in `folder`, never created here: a mistyped folder is an error (CliError).
suite::SuiteConnection openExisting(const std::string& folder);

// Throws CliError when a company or line other than 0 (all) does not exist; a line must
// belong to the company when one is given.
void requireCompanyAndLine(db::Database& database, long long company, long long line);

}  // namespace zentro::cli
