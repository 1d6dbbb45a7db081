/*
 * Table-driven checks of the connection's text functions and LIKE, each run through expectAll on a
 * fresh OracleConnection. Positions and widths count characters, not UTF-8 bytes. A text result
 * that is empty reads as NULL, and NULL inputs mostly give NULL. Several cases mark where SQLite's
 * built-in functions would answer differently. Expected strings use evaluate's notation: quoted
 * text, a bare INTEGER, R: for REAL, or the error text.
 */
#include <gtest/gtest.h>

#include "suite/oracle_test_support.h"

namespace zentro::suite::testing {
namespace {

TEST(OracleSubstrTest, TakesPositionZeroAsOneAndCountsCharacters) {
    OracleConnection connection;
    // Start 0 acts as 1. A negative start counts back from the end, so -3 on six letters begins at
    // D. A start before the first character or past the end gives NULL, and so does a length of
    // zero or less. Numbers are turned into text first, and a fractional position truncates, so
    // 1.9 acts as 1. A non-numeric position raises ORA-01722 instead of being read as 0.
    expectAll(connection.db(), {
                                   {"SUBSTR('ABCDEF', 0, 3)", "'ABC'"},  // SQLite gives 'AB'
                                   {"SUBSTR('ABCDEF', 1, 3)", "'ABC'"},
                                   {"SUBSTR('ABCDEF', 3)", "'CDEF'"},
                                   {"SUBSTR('ABCDEF', -2)", "'EF'"},
                                   {"SUBSTR('ABCDEF', -3, 2)", "'DE'"},
                                   {"SUBSTR('ABCDEF', -9, 2)", "NULL"},
                                   {"SUBSTR('ABCDEF', 7)", "NULL"},  // SQLite gives ''
                                   {"SUBSTR('ABCDEF', 2, 0)", "NULL"},
                                   {"SUBSTR('ABCDEF', 2, -1)", "NULL"},
                                   {"SUBSTR('Fêmeas São', 0, 6)", "'Fêmeas'"},
                                   {"SUBSTR('ação', 2, 2)", "'çã'"},
                                   {"SUBSTR(NULL, 1, 2)", "NULL"},
                                   {"SUBSTR('ABC', NULL)", "NULL"},
                                   {"SUBSTR(12345, 2, 3)", "'234'"},
                                   {"SUBSTR('ABC', 1.9, 1)", "'A'"},  // positions truncate
                                   {"SUBSTR('ABC', 'x')", "ORA-01722: invalid number"},
                               });
}

TEST(OracleInstrTest, FindsOccurrencesForwardAndBackward) {
    OracleConnection connection;
    expectAll(
        connection.db(),
        {
            {"INSTR('http://host:8080', ':')", "5"},
            {"INSTR('http://host:8080', ':', 1, 2)", "12"},
            {"INSTR('http://host:8080', ':', 1, 3)", "0"},
            {"INSTR('abcabc', 'c', -1)", "6"},
            {"INSTR('abcabc', 'c', -2)", "3"},
            {"INSTR('abcabc', 'b', 3)", "5"},
            {"INSTR('abc', 'b', 0)", "0"},
            {"INSTR('pé de moça', 'moça')", "7"},
            {"INSTR(NULL, 'a')", "NULL"},
            {"INSTR('abc', '')", "NULL"},
            {"INSTR('abc', 'b', 1, 0)", "ORA-01428: argument '0' is out of range"},
            // The host of a registry URL, as the integration client reads it.
            {"SUBSTR('http://10.0.0.1:9000', 1, INSTR('http://10.0.0.1:9000', ':', 1, 2) - 1)",
             "'http://10.0.0.1'"},
        });
}

TEST(OraclePadTest, PadsAndCutsToTheWidthInCharacters) {
    OracleConnection connection;
    // Widths count characters, and the default fill is a blank. The fill repeats and is cut at the
    // width, so LPAD('x', 5, 'ab') needs four fill places and takes 'abab'. Text longer than the
    // width keeps its left part for LPAD too. A width of 0 or an empty fill gives NULL, and a
    // number is padded as its text.
    expectAll(connection.db(), {
                                   {"RPAD(' ', 2)", "'  '"},
                                   {"LPAD('7', 3, '0')", "'007'"},
                                   {"LPAD('x', 5, 'ab')", "'ababx'"},
                                   {"RPAD('x', 4, 'ab')", "'xaba'"},
                                   {"LPAD('abcdef', 3)", "'abc'"},
                                   {"RPAD('ção', 5, '.')", "'ção..'"},
                                   {"LPAD('x', 0)", "NULL"},
                                   {"LPAD('x', 3, '')", "NULL"},
                                   {"RPAD(NULL, 3)", "NULL"},
                                   {"LPAD(42, 5, '0')", "'00042'"},
                               });
}

TEST(OracleCaseTest, MapsAccentedLettersBothWays) {
    OracleConnection connection;
    // Case mapping covers letters outside ASCII in both directions (Ç, Ñ, Ÿ, Ł). A number is
    // mapped as its text, and an empty string gives NULL like any empty text result.
    expectAll(connection.db(), {
                                   {"UPPER('ação é ótima, pão')", "'AÇÃO É ÓTIMA, PÃO'"},
                                   {"LOWER('FÊMEAS SÃO MUÇA')", "'fêmeas são muça'"},
                                   {"UPPER('ñandú ü ÿ')", "'ÑANDÚ Ü Ÿ'"},
                                   {"LOWER('ŁÓDŹ')", "'łódź'"},
                                   {"UPPER('bovino')", "'BOVINO'"},
                                   {"UPPER('')", "NULL"},
                                   {"UPPER(NULL)", "NULL"},
                                   {"UPPER(12)", "'12'"},
                               });
}

TEST(OracleTextFunctionsTest, LengthTrimReplaceChrConcat) {
    OracleConnection connection;
    // LENGTH counts characters, so 'ação' is 4 although ç and ã take two bytes each. A TRIM or
    // REPLACE result that ends up empty becomes NULL. REPLACE treats a NULL or missing replacement
    // as removal and a NULL search string as no change. CONCAT skips NULL operands and is NULL
    // only when both are.
    expectAll(connection.db(), {
                                   {"LENGTH('ação')", "4"},
                                   {"LENGTH('')", "NULL"},  // SQLite gives 0
                                   {"TRIM('  Campo Grande ')", "'Campo Grande'"},
                                   {"TRIM('   ')", "NULL"},
                                   {"LTRIM('xxabc', 'x')", "'abc'"},
                                   {"RTRIM('abc  ')", "'abc'"},
                                   {"REPLACE('a-b-c', '-', '--')", "'a--b--c'"},
                                   {"REPLACE('a-b-c', '-')", "'abc'"},
                                   {"REPLACE('a-b-c', NULL, 'x')", "'a-b-c'"},  // SQLite: NULL
                                   {"REPLACE('a-b-c', '-', NULL)", "'abc'"},
                                   {"REPLACE('--', '-', '')", "NULL"},
                                   {"CHR(65) || CHR(231)", "'Aç'"},
                                   {"CONCAT(NULL, 'x')", "'x'"},
                                   {"CONCAT('a', 'b')", "'ab'"},
                                   {"CONCAT(NULL, NULL)", "NULL"},
                               });
}

TEST(OracleLikeTest, IsCaseSensitiveAndCountsCharacters) {
    OracleConnection connection;
    // LIKE is case-sensitive, '_' matches one character, and '*' is an ordinary literal. A '%'
    // retries after a partial match, so '%abd' still matches 'abcabd'. '' LIKE '%' is NULL because
    // the empty string is NULL. ESCAPE makes the next '%' literal, and an escape longer than one
    // character raises ORA-01425.
    expectAll(connection.db(),
              {
                  {"'TOURO' LIKE 'TOURO'", "1"},
                  {"'touro' LIKE 'TOURO'", "0"},  // SQLite's LIKE ignores ASCII case
                  {"'NOVILHA VITELO' LIKE '%VITELO%'", "1"},
                  {"'Vitelo' LIKE '%VITELO%'", "0"},
                  {"'ação' LIKE 'a_ão'", "1"},  // '_' is one character, not one byte
                  {"'*BDE*LANGUAGE' LIKE '*BDE*%'", "1"},
                  {"'X*BDE*' LIKE '*BDE*%'", "0"},
                  {"'BOVINO' NOT LIKE '%BUBALINO%'", "1"},
                  {"'' LIKE '%'", "NULL"},
                  {"NULL LIKE 'a'", "NULL"},
                  {"'50%' LIKE '50!%' ESCAPE '!'", "1"},
                  {"'500' LIKE '50!%' ESCAPE '!'", "0"},
                  {"'abc' LIKE 'a%' ESCAPE '!!'",
                   "ORA-01425: escape character must be character string of length 1"},
                  {"'aXbXc' LIKE '%b%c'", "1"},
                  {"'abcabd' LIKE '%abd'", "1"},
              });
}

}  // namespace
}  // namespace zentro::suite::testing
