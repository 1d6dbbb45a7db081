// SYSDATE, USER and the role activation, all read from the connection's session state.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "suite/SessionState.h"
#include "suite/oracle/FunctionGroups.h"
#include "suite/oracle/OracleError.h"
#include "suite/oracle/SessionClock.h"
#include "suite/oracle/SqlArgs.h"
#include "suite/oracle/Utf8Text.h"

namespace zentro::suite::oracle {
namespace {

// The role the module activates, and the password the stand-in expects for it unless the
// environment variable ZENTRO_ROLE_PASSWORD sets another (the module's default setting).
constexpr const char* kModuleRole = "ZENTRO_USER";
constexpr const char* kDefaultRolePassword = "ZENTRO_USER_ROLE_PASSWORD_0001";

SessionState* stateOf(sqlite3_context* context) {
    try {
        return &sessionState(sqlite3_context_db_handle(context));
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

void sysdate(sqlite3_context* context, int, sqlite3_value**) {
    resultDate(context, sessionNow(sqlite3_context_db_handle(context)).toSerial());
}

void user(sqlite3_context* context, int, sqlite3_value**) {
    const SessionState* state = stateOf(context);
    resultText(context, state ? state->user : SessionState{}.user);
}

std::string expectedRolePassword() {
    const char* configured = std::getenv("ZENTRO_ROLE_PASSWORD");
    return configured && *configured ? configured : kDefaultRolePassword;
}

// Compares without stopping at the first difference, so timing tells nothing.
bool samePassword(const std::string& given, const std::string& expected) {
    unsigned char difference = given.size() == expected.size() ? 0 : 1;
    for (std::size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i % expected.size()]);
    }
    return difference == 0;
}

// ZENTRO__SET_ROLE(role, password): SET ROLE role IDENTIFIED BY password. The password
// never appears in an error text.
void setRole(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::string role = toUpper(Arg(context, argv[0]).text());
    const std::string password = Arg(context, argv[1]).text();
    if (role != kModuleRole) {
        throw OracleError("ORA-01924: role '" + role + "' not granted or does not exist");
    }
    const std::string expected = expectedRolePassword();
    if (expected.empty() || !samePassword(password, expected)) {
        throw OracleError("ORA-01979: missing or invalid password for role '" + role + "'");
    }
    SessionState* state = stateOf(context);
    if (!state) {
        throw OracleError("ORA-01031: insufficient privileges");
    }
    state->roleEnabled = true;
    sqlite3_result_null(context);
}

}  // namespace

db::DateTime sessionNow(sqlite3* db) {
    try {
        return sessionState(db).now();
    } catch (const std::logic_error&) {
        return SessionState{}.now();
    }
}

void registerSessionFunctions(sqlite3* db) {
    registerFunction(db, "SYSDATE", 0, sysdate, false);
    registerFunction(db, "USER", 0, user, false);
    registerFunction(db, "ZENTRO__SET_ROLE", 2, setRole, false);
}

}  // namespace zentro::suite::oracle
