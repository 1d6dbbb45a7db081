/*
 * Checks Oracle's NULL-aware functions DECODE, NVL, NVL2, GREATEST and LEAST on an
 * OracleConnection, where the empty string counts as NULL. Most cases go through expectAll. The
 * schedule-filter test evaluates whole queries to show how DECODE behaves inside a WHERE clause.
 */
#include <gtest/gtest.h>

#include "suite/oracle_test_support.h"

namespace zentro::suite::testing {
namespace {

// A NULL search matches NULL, and the subject converts to the type of the first search, so '0'
// against 0 compares as numbers. With no match and no default the result is NULL. DECODE(7, 0, 99,
// 7) has one search/result pair and a trailing default, so it yields 7.
TEST(OracleDecodeTest, MatchesNullAndComparesByTheFirstSearchType) {
    OracleConnection connection;
    expectAll(connection.db(),
              {
                  // NULL matches NULL (SQLite's CASE x WHEN NULL never does).
                  {"DECODE(NULL, NULL, 'nulo', 'outro')", "'nulo'"},
                  {"DECODE('', NULL, 'vazio é nulo', 'outro')", "'vazio é nulo'"},
                  {"DECODE(1, 0, 'Não', 'Sim')", "'Sim'"},
                  {"DECODE(0, 0, 'Não', 'Sim')", "'Não'"},
                  {"DECODE(1, 0, 'Não', 1, 'Sim')", "'Sim'"},
                  {"DECODE(2, 0, 'Não', 1, 'Sim')", "NULL"},  // no default
                  {"DECODE('F', 'M', 10, 0)", "0"},
                  {"DECODE('M', 'M', 10, 0)", "10"},
                  // Numbers compare as numbers; text converts to the first search's type.
                  {"DECODE(1.0, 1, 'um')", "'um'"},
                  {"DECODE('0', 0, 'todas', 'uma')", "'todas'"},
                  {"DECODE(7, 0, 99, 7)", "7"},
                  {"DECODE(1, 1, '')", "NULL"},  // an empty result is NULL
                  {"DECODE(1, 2, 'a', 3, 'b', 4, 'c', 5, 'd', 1, 'e', 'f')", "'e'"},
                  {"DECODE(9, 2, 'a', 3, 'b', 4, 'c', 5, 'd', 1, 'e', 'f')", "'f'"},
              });
}

// 'x' cannot become the number type of the first search, and two arguments leave no result to
// return.
TEST(OracleDecodeTest, RefusesBadInputWithOracleErrors) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"DECODE('x', 1, 'a')", "ORA-01722: invalid number"},
                                   {"DECODE(1, 2)", "ORA-00938: not enough arguments for function"},
                               });
}

// With 0, DECODE returns the row's own column, so the equality holds for every non-NULL row. With
// 3 it returns 3, which 5 does not equal, so the count is 0.
TEST(OracleDecodeTest, MakesZeroMeanEveryLineInTheScheduleFilter) {
    OracleConnection connection;
    sqlite3* db = connection.db();
    ASSERT_EQ(evaluate(db,
                       "1 FROM (SELECT 5 AS ID_LINHA_PRODUCAO) O "
                       "WHERE O.ID_LINHA_PRODUCAO = DECODE(0,0,O.ID_LINHA_PRODUCAO,0)"),
              "1");
    ASSERT_EQ(evaluate(db,
                       "COUNT(*) FROM (SELECT 5 AS ID_LINHA_PRODUCAO) O "
                       "WHERE O.ID_LINHA_PRODUCAO = DECODE(3,0,O.ID_LINHA_PRODUCAO,3)"),
              "0");
}

// '' is NULL to both functions: NVL('', 'x') gives 'x' and NVL2 takes its third argument. 0 is a
// value and is kept.
TEST(OracleNvlTest, TreatsTheEmptyStringAsNull) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"NVL(NULL, 1)", "1"},
                                   {"NVL('', 'x')", "'x'"},
                                   {"NVL(0, 1)", "0"},
                                   {"NVL('a', 'b')", "'a'"},
                                   {"NVL(NULL, NULL)", "NULL"},
                                   {"NVL2(NULL, 'tem', 'não tem')", "'não tem'"},
                                   {"NVL2('', 'tem', 'não tem')", "'não tem'"},
                                   {"NVL2(5, 'tem', 'não tem')", "'tem'"},
                               });
}

// One NULL argument makes the result NULL. Later arguments convert to the first one's type, so '9'
// compares as the number 9, below 10, while 'x' against a number raises ORA-01722.
TEST(OracleGreatestLeastTest, GiveNullForAnyNullAndCompareAsTheFirstArgument) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"GREATEST(1, 5, 3)", "5"},
                                   {"LEAST(4, 2.5, 3)", "R:2.5"},
                                   {"GREATEST(1, NULL, 3)", "NULL"},
                                   {"GREATEST('abc', 'abd')", "'abd'"},
                                   {"LEAST(10, '9')", "9"},
                                   {"GREATEST(2, 'x')", "ORA-01722: invalid number"},
                               });
}

}  // namespace
}  // namespace zentro::suite::testing
