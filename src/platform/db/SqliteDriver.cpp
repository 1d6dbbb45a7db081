/*
 * Turns each SQL text into a one-step script that runs the text as written, keeping one script per
 * distinct text behind a mutex, and opens SQLite connections on the file the parameters name.
 */
#include "SqliteDriver.h"

#include <sqlite3.h>

#include "DatabaseError.h"

namespace zentro::db {

std::shared_ptr<const Script> SqliteDriver::adapt(const std::string& sql) const {
    std::lock_guard lock(mutex_);
    // operator[] inserts an empty pointer for a text not seen before, so the first call builds the
    // script and every later call with the same text shares it.
    auto& cached = cache_[sql];
    if (!cached) {
        auto script = std::make_shared<Script>();
        script->steps.push_back({ScriptStep::Kind::Sql, sql});
        cached = std::move(script);
    }
    return cached;
}

sqlite3* SqliteDriver::connect(const ParameterList& params) const {
    std::string file = params.valueOr("DATABASE NAME");
    if (file.empty()) {
        file = ":memory:";
    }
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // When the open fails before a handle exists, only the result code can be turned into a
        // message.
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw DatabaseError("Não foi possível abrir o banco de dados " + file + ": " + message, {},
                            rc);
    }
    // Extended codes give the finer error numbers that Statement::fail later reads with
    // sqlite3_extended_errcode.
    sqlite3_extended_result_codes(db, 1);
    return db;
}

}  // namespace zentro::db
