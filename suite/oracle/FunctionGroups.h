#pragma once

struct sqlite3;

namespace zentro::suite::oracle {

// The built-ins by kind; registerOracleFunctions() registers them all.
void registerNullFunctions(sqlite3* db);        // DECODE, NVL, NVL2, GREATEST, LEAST
void registerTextFunctions(sqlite3* db);        // SUBSTR, INSTR, LPAD, RPAD, UPPER, ...
void registerLikeFunction(sqlite3* db);         // case-sensitive LIKE
void registerNumberFunctions(sqlite3* db);      // ROUND, TRUNC, MOD, ABS, ...
void registerConversionFunctions(sqlite3* db);  // TO_CHAR, TO_DATE, TO_NUMBER
void registerSessionFunctions(sqlite3* db);     // SYSDATE, USER, ZENTRO__SET_ROLE

}  // namespace zentro::suite::oracle
