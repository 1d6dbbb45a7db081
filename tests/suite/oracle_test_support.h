#pragma once

#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite::testing {

// One value computed on a connection, written so a table of cases can state it:
// NULL, 42 (INTEGER), R:1.5 (REAL), 'text', or the error text.
inline std::string evaluate(sqlite3* db, const std::string& expression) {
    const std::string sql = "SELECT " + expression;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        return "prepare: " + message;
    }
    std::string out;
    if (sqlite3_step(stmt) != SQLITE_ROW) {
        out = sqlite3_errmsg(db);
    } else {
        switch (sqlite3_column_type(stmt, 0)) {
            case SQLITE_NULL:
                out = "NULL";
                break;
            case SQLITE_INTEGER:
                out = std::to_string(sqlite3_column_int64(stmt, 0));
                break;
            case SQLITE_FLOAT: {
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "R:%.10g", sqlite3_column_double(stmt, 0));
                out = buffer;
                break;
            }
            default:
                out = "'" +
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) +
                      "'";
        }
    }
    sqlite3_finalize(stmt);
    return out;
}

// An expression and what evaluate() gives for it.
struct ExpressionCase {
    const char* expression;
    const char* expected;
};

// Checks every case of a table on one connection, naming the failing expression.
inline void expectAll(sqlite3* db, std::initializer_list<ExpressionCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(evaluate(db, c.expression), c.expected) << "SELECT " << c.expression;
    }
}

// An in-memory stand-in whose SYSDATE is fixed at 2024-03-15 14:30:45.
class OracleConnection {
  public:
    OracleConnection() {
        sessionState(connection_.handle()).clock = [] {
            return db::DateTime{2024, 3, 15, 14, 30, 45};
        };
    }
    sqlite3* db() const { return connection_.handle(); }
    std::string eval(const std::string& expression) const { return evaluate(db(), expression); }

  private:
    SuiteConnection connection_;
};

}  // namespace zentro::suite::testing
