#pragma once

struct sqlite3;

namespace zentro::suite {

// Registers on a stand-in connection the Oracle built-ins the module's statements use,
// with Oracle's semantics where SQLite's own differ: DECODE (NULL matches NULL), NVL,
// NVL2, SUBSTR (position 0 acts as 1), INSTR, LPAD, RPAD, TO_CHAR, TO_DATE, TO_NUMBER,
// TRUNC, ROUND, MOD, GREATEST, LEAST, Unicode UPPER/LOWER, case-sensitive LIKE,
// SYSDATE() and USER() from the session state, and ZENTRO__SET_ROLE for SET ROLE.
// Text results are NULL where Oracle's would be the empty string. Bad input raises an
// Oracle-like error ("ORA-01858: ...").
void registerOracleFunctions(sqlite3* db);

}  // namespace zentro::suite
