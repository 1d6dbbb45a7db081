#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <string>

namespace zentro::module::testing {

// Runs a statement on the host's own connection, failing the test with the engine's
// message when it is refused.
inline void hostExec(sqlite3* host, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(host, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The session rows the host sees, read on its own connection.
inline long long sessionRows(sqlite3* host) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(host, "SELECT COUNT(*) FROM ZENTRO.ZENTRO_SESSION", -1, &stmt, nullptr);
    sqlite3_step(stmt);
    const long long count = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return count;
}

}  // namespace zentro::module::testing
