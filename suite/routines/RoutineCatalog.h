#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Every routine of the catalog, in registration order.
std::vector<const RoutineInfo*> allRoutines();

// "A.B.C" -> "A__B__C", upper case.
std::string sqlName(std::string_view qualifiedName);

// Registers every routine of the catalog on an open stand-in connection, each with
// the fixed number of arguments the suite declares. Routines without arguments are
// called in the module's SQL without parentheses ("ZENTRO.PKG_ZENTRO.GET_EMPRESA",
// "BEGIN ZENTRO.SET_NLS_PARAMETERS; END;"): they are registered with zero arguments,
// so the adapted call is sqlName(...)(). None of the routines has OUT parameters.
// A routine flagged `commits` does not commit inside the call (SQLite cannot commit
// while the calling statement runs): its caller commits right after it.
void registerSuiteRoutines(sqlite3* db);

}  // namespace zentro::suite
