#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace zentro::suite {

// The suite's stored routines as the stand-in knows them. A qualified name
// "SCHEMA.PACKAGE.ROUTINE" (or "SCHEMA.ROUTINE", or a bare public name) is
// registered as the SQL function sqlName(qualifiedName), e.g.
// "ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS" -> "ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS".
struct RoutineInfo {
    std::string_view qualifiedName;  // upper case, as "SCHEMA.PACKAGE.ROUTINE"
    bool commits = false;            // the routine commits by itself (a COMMIT follows the call)
    bool procedure = false;          // called as a statement in a block, not in an expression
};

// The routine of that name (any case), or nullptr when the suite has none.
const RoutineInfo* findRoutine(std::string_view qualifiedName);

// "A.B.C" -> "A__B__C", upper case.
std::string sqlName(std::string_view qualifiedName);

// Registers every routine of the catalog on an open stand-in connection.
void registerSuiteRoutines(sqlite3* db);

}  // namespace zentro::suite
