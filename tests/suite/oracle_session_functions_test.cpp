/*
 * Checks that session-dependent SQL functions read the per-connection state returned by
 * sessionState(). SYSDATE follows the replaceable clock, USER follows the stored login, and number
 * formatting follows the numeric-characters package variable. ZENTRO__SET_ROLE compares its
 * password with the ZENTRO_ROLE_PASSWORD environment variable or, without it, a built-in default.
 * Each test builds its own OracleConnection, so state changed in one test never reaches another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "suite/oracle_test_support.h"

namespace zentro::suite::testing {
namespace {

TEST(OracleSessionFunctionsTest, SysdateFollowsTheSessionClock) {
    OracleConnection connection;
    EXPECT_EQ(connection.eval("TO_CHAR(SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')"),
              "'15/03/2024 14:30:45'");
    // The clock is replaced after construction and the next evaluation already sees it, so SYSDATE
    // asks the clock on each call rather than once when the connection opened.
    sessionState(connection.db()).clock = [] { return db::DateTime{2025, 12, 31, 23, 59, 59}; };
    EXPECT_EQ(connection.eval("TO_CHAR(SYSDATE(), 'DD/MM/YYYY HH24:MI:SS')"),
              "'31/12/2025 23:59:59'");
    // Without TO_CHAR, SYSDATE is a REAL day serial: the whole part is the date and 23:59:59 adds
    // 86399/86400 = 0.9999884. evaluate prints ten significant digits, so a five-digit serial
    // shows that fraction as .99999.
    EXPECT_EQ(
        connection.eval("SYSDATE()"),
        "R:" + std::to_string(static_cast<long long>(db::DateTime::date(2025, 12, 31).toSerial())) +
            ".99999");
}

TEST(OracleSessionFunctionsTest, UserIsTheSessionLogin) {
    OracleConnection connection;
    // USER returns the stored login as it is.
    sessionState(connection.db()).user = "PLANEJADOR";
    EXPECT_EQ(connection.eval("USER()"), "'PLANEJADOR'");
}

TEST(OracleSessionFunctionsTest, NumberSettingsComeFromTheSession) {
    OracleConnection connection;
    // The first character is the decimal mark and the second the group separator, so FM999G990D00
    // prints 1234.5 as 1,234.50, and TO_NUMBER reads '.' as the decimal mark.
    sessionState(connection.db()).packageVariables["NLS.NUMERIC_CHARACTERS"] = ".,";
    EXPECT_EQ(connection.eval("TO_CHAR(1234.5, 'FM999G990D00')"), "'1,234.50'");
    EXPECT_EQ(connection.eval("TO_NUMBER('2.5')"), "R:2.5");
}

class RolePasswordTest : public ::testing::Test {
  protected:
    // The third argument overwrites any value already set, so every role test sees the same
    // password; TearDown removes it so later tests in the process don't inherit it.
    void SetUp() override { setenv("ZENTRO_ROLE_PASSWORD", "SEGREDO9QX", 1); }
    void TearDown() override { unsetenv("ZENTRO_ROLE_PASSWORD"); }
};

TEST_F(RolePasswordTest, TheConfiguredPasswordEnablesTheRole) {
    OracleConnection connection;
    // A new connection starts with the role disabled.
    ASSERT_FALSE(sessionState(connection.db()).roleEnabled);
    // The role name matches in lower case, and success returns SQL NULL rather than a value.
    EXPECT_EQ(connection.eval("ZENTRO__SET_ROLE('zentro_user', 'SEGREDO9QX')"), "NULL");
    EXPECT_TRUE(sessionState(connection.db()).roleEnabled);
}

TEST_F(RolePasswordTest, AWrongPasswordFailsWithoutShowingIt) {
    OracleConnection connection;
    // The failure text must echo neither the password tried nor the configured one.
    const std::string result = connection.eval("ZENTRO__SET_ROLE('ZENTRO_USER', 'CHUTE123')");
    EXPECT_EQ(result, "ORA-01979: missing or invalid password for role 'ZENTRO_USER'");
    EXPECT_EQ(result.find("CHUTE123"), std::string::npos);
    EXPECT_EQ(result.find("SEGREDO9QX"), std::string::npos);
    EXPECT_FALSE(sessionState(connection.db()).roleEnabled);
    // A password one character short is refused, so the whole string is compared, not a prefix.
    EXPECT_EQ(connection.eval("ZENTRO__SET_ROLE('ZENTRO_USER', 'SEGREDO9Q')"),
              "ORA-01979: missing or invalid password for role 'ZENTRO_USER'");
}

TEST_F(RolePasswordTest, AnUnknownRoleIsRefused) {
    OracleConnection connection;
    // Any role other than ZENTRO_USER is refused with ORA-01924 even with the right password, and
    // the flag stays off.
    EXPECT_EQ(connection.eval("ZENTRO__SET_ROLE('DBA', 'SEGREDO9QX')"),
              "ORA-01924: role 'DBA' not granted or does not exist");
    EXPECT_FALSE(sessionState(connection.db()).roleEnabled);
}

TEST(OracleRoleDefaultTest, WithoutTheSettingTheModulesDefaultPasswordApplies) {
    // The variable is cleared here because this test is outside the fixture and may run after
    // others in the same process.
    unsetenv("ZENTRO_ROLE_PASSWORD");
    OracleConnection connection;
    EXPECT_EQ(connection.eval("ZENTRO__SET_ROLE('ZENTRO_USER', 'ZENTRO_USER_ROLE_PASSWORD_0001')"),
              "NULL");
    EXPECT_TRUE(sessionState(connection.db()).roleEnabled);
}

}  // namespace
}  // namespace zentro::suite::testing
