#pragma once

#include <string>

namespace zentro::cli {

// The one line the sql command prints for a failed statement, always with an Oracle
// error code: the stand-in's built-ins and routines already word theirs ("ORA-01476:
// ...", "PLS-00201: ..."); the engine's own messages get the code the suite's database
// gives for the same fault ("no such table: X" is ORA-00942), the engine's words after it.
std::string oracleErrorLine(const std::string& message);

}  // namespace zentro::cli
