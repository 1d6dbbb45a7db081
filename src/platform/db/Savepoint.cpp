#include "Savepoint.h"

#include <sqlite3.h>

#include <string>

#include "DatabaseError.h"

namespace zentro::db {
namespace {

constexpr const char* kOpen = "SAVEPOINT zentro_work";

void run(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(sqlite3_errmsg(db), sql, sqlite3_extended_errcode(db));
    }
}

}  // namespace

// A savepoint opened outside a transaction would start a deferred one, which fails at
// once instead of waiting when it first writes after another connection began writing.
Savepoint::Savepoint(sqlite3* db) : db_(db), outermost_(sqlite3_get_autocommit(db) != 0) {
    if (outermost_) {
        run(db_, "BEGIN IMMEDIATE");
    }
    try {
        run(db_, kOpen);
    } catch (...) {
        if (outermost_) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

Savepoint::~Savepoint() {
    rollback();
}

bool Savepoint::stillOpen() const noexcept {
    return !done_ && sqlite3_get_autocommit(db_) == 0;
}

void Savepoint::release() {
    if (stillOpen()) {
        run(db_, "RELEASE zentro_work");
        if (outermost_) {
            run(db_, "COMMIT");
        }
    }
    done_ = true;
}

void Savepoint::rollback() noexcept {
    if (stillOpen()) {
        if (outermost_) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            sqlite3_exec(db_, "ROLLBACK TO zentro_work", nullptr, nullptr, nullptr);
            sqlite3_exec(db_, "RELEASE zentro_work", nullptr, nullptr, nullptr);
        }
    }
    done_ = true;
}

}  // namespace zentro::db
