/*
 * Checks Oracle's numeric functions and the division the adapter writes, on an OracleConnection.
 * The first tests call ROUND, TRUNC, MOD and related functions directly, as SQLite receives them.
 * The division test sends each expression through adaptOracleStatement first, so '/' has become
 * ORA_DIVIDE before evaluate runs it.
 */
#include <gtest/gtest.h>

#include "suite/dialect/OracleDialect.h"
#include "suite/oracle_test_support.h"

namespace zentro::suite::testing {
namespace {

// Rounding works on the decimal value, so 1.005 becomes 1.01 although its binary form lies just
// below. Halves go away from zero, so 1250 to the hundred is 1300.
TEST(OracleRoundTest, RoundsDecimalDigitsHalfAwayFromZero) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"ROUND(2.5)", "3"},
                                   {"ROUND(-2.5)", "-3"},
                                   {"ROUND(2.675, 2)", "R:2.68"},
                                   {"ROUND(1.005, 2)", "R:1.01"},
                                   {"ROUND(1234, -2)", "1200"},  // SQLite ignores negative places
                                   {"ROUND(1250, -2)", "1300"},
                                   {"ROUND(5)", "5"},  // SQLite gives 5.0
                                   {"ROUND(0.4)", "0"},
                                   {"ROUND(NULL, 2)", "NULL"},
                                   {"ROUND('3.7')", "4"},
                                   {"ROUND('abc')", "ORA-01722: invalid number"},
                               });
}

// These expressions are not adapted, so 250 / 23 is SQLite's integer division, 10, and TRUNC(10 +
// 1) gives 11. With 250.0 the quotient is about 10.87, and TRUNC of 11.87 gives 11 again.
TEST(OracleTruncTest, CutsNumbersTowardZero) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"TRUNC(2.99)", "R:2"},
                                   {"TRUNC(-2.99)", "R:-2"},
                                   {"TRUNC(15.79, 1)", "R:15.7"},
                                   {"TRUNC(15.79, -1)", "10"},
                                   {"TRUNC(7)", "7"},
                                   {"TRUNC(NULL)", "NULL"},
                                   // Heads over the hourly rate, as the start forecast uses it.
                                   {"TRUNC(250 / 23 + 1)", "11"},
                                   {"TRUNC(250.0 / 23 + 1)", "R:11"},
                               });
}

// MOD takes the dividend's sign, so -11 gives -3, and a zero divisor returns the dividend. ABS of
// '' is NULL.
TEST(OracleNumberFunctionsTest, ModAbsSignFloorCeil) {
    OracleConnection connection;
    expectAll(connection.db(), {
                                   {"MOD(11, 4)", "3"},
                                   {"MOD(-11, 4)", "-3"},
                                   {"MOD(11, 0)", "11"},  // Oracle: the dividend
                                   {"MOD(11.5, 4)", "R:3.5"},
                                   {"MOD(NULL, 4)", "NULL"},
                                   {"ABS(-3)", "3"},
                                   {"ABS('')", "NULL"},
                                   {"SIGN(-0.5)", "-1"},
                                   {"FLOOR(-1.5)", "-2"},
                                   {"CEIL(1.2)", "2"},
                               });
}

// The division operator as the adapter writes it: decimal, whole quotients exact, a zero
// divisor Oracle's error instead of SQLite's NULL.
TEST(OracleDivisionTest, DividesAsOracleDoes) {
    OracleConnection connection;
    // Adapts "SELECT " plus the expression and takes its first step; at throws if there is none.
    // It then strips the same prefix so evaluate gets only the rewritten expression.
    const auto divided = [&](const std::string& expression) {
        const std::string adapted = adaptOracleStatement("SELECT " + expression).steps.at(0).sql;
        return evaluate(connection.db(), adapted.substr(std::string("SELECT ").size()));
    };
    // In binary floating point 0.29 / 0.01 is just below 29, so TRUNC would give 28; the decimal
    // quotient is exact. 1 / 3 * 3 lands just below one, which TRUNC exposes as 0. NULL / 0 is
    // NULL rather than an error, and text converts to a number or raises ORA-01722.
    const ExpressionCase cases[] = {
        {"TRUNC(0.29 / 0.01)", "29"},
        {"TRUNC(2.3 / 0.1)", "23"},
        {"0.29 / 0.01", "29"},
        {"0.3 / 0.1 = 3", "1"},
        {"150 / 100", "R:1.5"},
        {"6 / 3", "2"},
        {"-7 / 2", "R:-3.5"},
        {"1 / 3 * 3", "R:1"},
        {"TRUNC(1 / 3 * 3)", "R:0"},
        {"TRUNC(250 / 23 + 1)", "R:11"},
        {"'9' / 3", "3"},
        {"NULL / 0", "NULL"},
        {"5 / NULL", "NULL"},
        {"5 / 0", "ORA-01476: divisor is equal to zero"},
        {"5.5 / 0.0", "ORA-01476: divisor is equal to zero"},
        {"5 / (2 - 2)", "ORA-01476: divisor is equal to zero"},
        {"'x' / 2", "ORA-01722: invalid number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(divided(c.expression), c.expected) << c.expression;
    }
}

}  // namespace
}  // namespace zentro::suite::testing
