#pragma once

struct sqlite3;

namespace zentro::suite {

// Registers on a stand-in connection the Oracle built-ins the module's statements use,
// with Oracle's semantics where SQLite's own differ: DECODE (NULL matches NULL), NVL,
// NVL2, SUBSTR (position 0 acts as 1), INSTR, LPAD, RPAD, TO_CHAR, TO_DATE, TO_NUMBER,
// TRUNC, ROUND, MOD, the division operator, GREATEST, LEAST, Unicode UPPER/LOWER, case-sensitive
// LIKE, SYSDATE() and USER() from the session state, and ZENTRO__SET_ROLE for SET ROLE. Text
// results are NULL where Oracle's would be the empty string. Bad input raises an Oracle-like error
// ("ORA-01858: ...").
void registerOracleFunctions(sqlite3* db);

// The function the adapter writes for the division operator ("a / b" becomes
// "ORA_DIVIDE(a, b)"): decimal quotient, ORA-01476 for a zero divisor.
inline constexpr const char* kDivideFunction = "ORA_DIVIDE";

// The function the adapter writes for the text side of a quoted column compared with a
// text ("COL" = '15/12/2026' becomes "COL" = ORA_COMPARED_TEXT("COL", '15/12/2026')): the
// text converted to a number or a date by the session's settings when the column's value
// is one, as Oracle converts it.
inline constexpr const char* kComparedTextFunction = "ORA_COMPARED_TEXT";

}  // namespace zentro::suite
