/*
 * Runs set-up SQL and single-value counts directly on the host's SQLite connection, so they add
 * nothing to the trace. A failed statement fails the test with SQLite's message and the SQL, and a
 * count that yields no row returns -1.
 */
#include "SuiteFixture.h"

#include <sqlite3.h>

namespace zentro::session::testing {

void SuiteFixture::hostExec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(host_.handle(), sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

long long SuiteFixture::hostCount(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(host_.handle(), sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
    long long value = -1;
    if (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW) {
        value = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
}

}  // namespace zentro::session::testing
