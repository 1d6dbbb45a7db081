/*
 * Tests the session routines that read and write the connection's SessionState::packageVariables:
 * the company setter and getter, the insert, update and delete restriction getters, the NLS
 * formats, and company permission by the user's grant rows. No SetUp seeding is done, so only the
 * permission test calls seedPlant. Values are checked both through the routines and by reading or
 * writing packageVariables directly.
 */
#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

class SessionRoutinesTest : public RoutineTest {};

TEST_F(SessionRoutinesTest, CompanySetterAndGetterKeepTheCompanyPerConnection) {
    EXPECT_TRUE(isNull("SELECT ZENTRO__PKG_ZENTRO__GET_EMPRESA()"));
    // The setter itself returns NULL, and the value becomes visible only through the getter.
    EXPECT_TRUE(isNull("SELECT ZENTRO__PKG_ZENTRO__SET_EMPRESA(7)"));
    EXPECT_EQ(integer("SELECT ZENTRO__PKG_ZENTRO__GET_EMPRESA()"), 7);
    // The company is kept as text under the key "PKG_ZENTRO.EMPRESA".
    EXPECT_EQ(state().packageVariables.at("PKG_ZENTRO.EMPRESA"), "7");

    // A second connection has its own session state, so the value set here is not seen there.
    SuiteConnection other;
    routines::Statement otherRead(other.handle(), "SELECT ZENTRO__PKG_ZENTRO__GET_EMPRESA()");
    ASSERT_TRUE(otherRead.step());
    EXPECT_TRUE(otherRead.isNull(0));

    value("SELECT ZENTRO__PKG_ZENTRO__SET_EMPRESA(NULL)");
    EXPECT_TRUE(isNull("SELECT ZENTRO__PKG_ZENTRO__GET_EMPRESA()"));
}

TEST_F(SessionRoutinesTest, RightsGettersReadTheSessionsRestrictions) {
    EXPECT_TRUE(isNull("SELECT ZENTRO__PKG_ZENTRO__GET_NO_INSERT()"));
    // Restrictions are written straight into the map as text, and each getter turns its entry into
    // an integer.
    state().packageVariables["PKG_ZENTRO.NO_INSERT"] = "1";
    state().packageVariables["PKG_ZENTRO.NO_UPDATE"] = "0";
    state().packageVariables["PKG_ZENTRO.NO_DELETE"] = "1";
    EXPECT_EQ(integer("SELECT ZENTRO__PKG_ZENTRO__GET_NO_INSERT()"), 1);
    EXPECT_EQ(integer("SELECT ZENTRO__PKG_ZENTRO__GET_NO_UPDATE()"), 0);
    EXPECT_EQ(integer("SELECT ZENTRO__PKG_ZENTRO__GET_NO_DELETE()"), 1);
    state().packageVariables["PKG_ZENTRO.NO_DELETE"] = "sim";
    // Text that is not a number makes the getter raise ORA-06502 rather than return a value.
    EXPECT_NE(failure("SELECT ZENTRO__PKG_ZENTRO__GET_NO_DELETE()").find("ORA-06502"),
              std::string::npos);
}

TEST_F(SessionRoutinesTest, NlsParametersSetTheBrazilianSessionFormats) {
    value("SELECT ZENTRO__SET_NLS_PARAMETERS()");
    EXPECT_EQ(state().packageVariables.at("NLS.DATE_FORMAT"), "DD/MM/YYYY");
    EXPECT_EQ(state().packageVariables.at("NLS.NUMERIC_CHARACTERS"), ",.");
}

TEST_F(SessionRoutinesTest, CompanyPermissionFollowsTheUsersGrants) {
    seedPlant();
    // No grant rows: every existing company is allowed, unknown ones are not.
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(1)"), 1);
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(2)"), 1);
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(99)"), 0);
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(NULL)"), 0);

    exec(
        "INSERT INTO ZENTRO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('PLANEJADOR', 2),"
        " ('OUTRO', 1)");
    // Once PLANEJADOR has a grant row, only granted companies pass. OUTRO's grant for company 1
    // does not apply to PLANEJADOR.
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(1)"), 0);
    EXPECT_EQ(integer("SELECT ZENTRO__PERMISSAO_EMPRESA(2)"), 1);
    // Used as a filter over EMPRESA, the routine keeps only company 2.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA E"
                      " WHERE ZENTRO__PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
              1);
}

}  // namespace
}  // namespace zentro::suite::testing
