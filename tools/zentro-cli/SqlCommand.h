#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Runs one statement on the stand-in in `args.folder` as the module runs it: through the
// suite's driver (dialect, built-ins, routines) on a session prepared as the module
// prepares its connection (national settings, company). A statement with rows prints
// them as TSV after a header, dates in the session's date format; any other prints the
// number of rows it changed. The statement runs in a transaction that is committed only
// when it succeeded; a failure throws CliError with one line holding the ORA- code.
void runSql(const SqlArgs& args, std::ostream& out);

}  // namespace zentro::cli
