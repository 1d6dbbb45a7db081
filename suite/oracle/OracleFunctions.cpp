/*
 * Registers all the Oracle built-in groups on one SQLite connection by calling each group's
 * registration function in turn.
 */
#include "suite/oracle/OracleFunctions.h"

#include "suite/oracle/FunctionGroups.h"

namespace zentro::suite {

void registerOracleFunctions(sqlite3* db) {
    oracle::registerNullFunctions(db);
    oracle::registerTextFunctions(db);
    oracle::registerLikeFunction(db);
    oracle::registerNumberFunctions(db);
    oracle::registerConversionFunctions(db);
    oracle::registerSessionFunctions(db);
}

}  // namespace zentro::suite
