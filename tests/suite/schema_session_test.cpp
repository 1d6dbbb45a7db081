/*
 * Checks the per-connection SessionState reached through sessionState(handle). Each suite
 * connection gets its own state, starting with user ZENTRO, no role and an empty replay list. Its
 * clock drives both now() and the SYSDATE() SQL function on that connection. A handle that was not
 * opened by the suite, or was already closed, has no state, so sessionState throws
 * std::logic_error; createSessionState also refuses a handle that already has a state.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "schema_test_support.h"
#include "suite/SessionState.h"
#include "suite/SessionStateRegistry.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

using testing::Cell;
using testing::scalar;

TEST(SuiteSession, EachConnectionHasItsOwnStateAndClock) {
    SuiteConnection first;
    SuiteConnection second;
    SessionState& a = sessionState(first.handle());
    SessionState& b = sessionState(second.handle());
    // Two connections give two objects, and asking again for the first returns the same object.
    ASSERT_NE(&a, &b);
    EXPECT_EQ(&a, &sessionState(first.handle()));

    // Each clock is a function that returns a fixed DateTime. The package variable set on a must
    // not appear on b.
    a.clock = [] { return db::DateTime{2026, 12, 15, 6, 30, 0}; };
    b.clock = [] { return db::DateTime{2027, 1, 2, 23, 59, 59}; };
    a.packageVariables["PKG_ZENTRO.EMPRESA"] = "1";
    EXPECT_EQ(a.now(), (db::DateTime{2026, 12, 15, 6, 30, 0}));
    EXPECT_EQ(b.now(), (db::DateTime{2027, 1, 2, 23, 59, 59}));
    EXPECT_TRUE(b.packageVariables.empty());

    // SYSDATE reads the clock of the connection it runs on.
    EXPECT_EQ(scalar(first.handle(), "SELECT datetime(SYSDATE() + 2415018.5) FROM DUAL"),
              Cell{std::string("2026-12-15 06:30:00")});
    EXPECT_EQ(scalar(second.handle(), "SELECT datetime(SYSDATE() + 2415018.5) FROM DUAL"),
              Cell{std::string("2027-01-02 23:59:59")});
}

TEST(SuiteSession, NewStateStartsAsTheSuiteLogin) {
    SuiteConnection connection;
    const SessionState& state = sessionState(connection.handle());
    EXPECT_EQ(state.user, "ZENTRO");
    EXPECT_FALSE(state.roleEnabled);
    EXPECT_TRUE(state.replayAfterRollback.empty());
    // With no clock set, only the validity of the answer is checked, since it comes from the
    // machine's time.
    EXPECT_TRUE(state.now().isValid());  // the machine's clock when none is set
}

TEST(SuiteSession, ForeignHandlesAndClosedConnectionsHaveNoState) {
    sqlite3* plain = nullptr;
    // A plain sqlite3 connection has no suite state.
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    EXPECT_THROW(sessionState(plain), std::logic_error);
    sqlite3_close(plain);

    // openSuiteDatabase with default options returns a raw handle that has a state, and closing
    // the handle removes it.
    sqlite3* db = openSuiteDatabase({});
    EXPECT_NO_THROW(sessionState(db));
    sqlite3_close_v2(db);
    // The state went with the connection (the handle is only compared, never used).
    EXPECT_THROW(sessionState(db), std::logic_error);
}

TEST(SuiteSession, AConnectionGetsItsStateOnce) {
    SuiteConnection connection;
    SessionState& state = sessionState(connection.handle());
    // The user is changed first, so the checks after the refused creation can tell that the
    // existing object, with its edit, is what remains.
    state.user = "PLANEJADOR";
    EXPECT_THROW(createSessionState(connection.handle()), std::logic_error);
    // The refusal left the first state in place.
    EXPECT_EQ(&sessionState(connection.handle()), &state);
    EXPECT_EQ(sessionState(connection.handle()).user, "PLANEJADOR");
}

}  // namespace
}  // namespace zentro::suite
