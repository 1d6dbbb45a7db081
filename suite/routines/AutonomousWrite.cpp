/*
 * Places rows written in autonomous transactions into their tables and holds them until the
 * caller's transaction ends. placeAutonomousRow queries by the row's key. It leaves an identical
 * row alone, draws a new key from the sequence when another row holds the key, and otherwise
 * inserts, keeping the sequence past the key used. keepAutonomousRow records a row inside an open
 * transaction, either in a journal on disk when the connection has a folder or as a replay closure
 * when it has none. settleJournaledRows places the journal's rows afterwards, and every statement
 * is compiled and finalized within one call through OneOffStatement.
 */
#include "suite/routines/AutonomousWrite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "suite/Sequences.h"
#include "suite/SessionState.h"
#include "suite/autonomous/AutonomousJournal.h"
#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::routines {
namespace {

// A statement compiled for one run and finalized after it. Not the routines' cache: the
// end of a transaction may be settled by another copy of the stand-in in this process
// (the module's library carries one), and a cache of that copy would take over the
// connection's close notice from the copy that opened it.
class OneOffStatement {
  public:
    OneOffStatement(sqlite3* db, const std::string& sql, const std::vector<SqlValue>& values)
        : db_(db) {
        // A failed prepare throws from the constructor, so the destructor never runs for this
        // object.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            fail();
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (bind(int(i) + 1, values[i]) != SQLITE_OK) {
                // The error is read first, while the connection still reports the bind failure.
                // Finalizing happens here because a constructor that throws leaves no destructor
                // to do it.
                const RoutineError error(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
                sqlite3_finalize(stmt_);
                throw error;
            }
        }
    }
    ~OneOffStatement() { sqlite3_finalize(stmt_); }
    OneOffStatement(const OneOffStatement&) = delete;
    OneOffStatement& operator=(const OneOffStatement&) = delete;

    // Advances to the next row; false when there is none left.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            fail();
        }
        // Any result other than a row or done throws, so false only means the statement has
        // finished.
        return rc == SQLITE_ROW;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

  private:
    int bind(int index, const SqlValue& value) {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            return sqlite3_bind_int64(stmt_, index, *integer);
        }
        if (const auto* real = std::get_if<double>(&value)) {
            return sqlite3_bind_double(stmt_, index, *real);
        }
        if (const auto* text = std::get_if<std::string>(&value)) {
            return sqlite3_bind_text(stmt_, index, text->data(), int(text->size()),
                                     SQLITE_TRANSIENT);
        }
        // Any value that is not an integer, real or text binds as NULL.
        return sqlite3_bind_null(stmt_, index);
    }
    [[noreturn]] void fail() const {
        throw RoutineError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string insertSql(const AutonomousTable& target) {
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < target.columns.size(); ++i) {
        names += (i == 0 ? "" : ", ") + target.columns[i];
        // Numbered markers let the same values vector bind by position. For columns ID, TEXTO of
        // LOG this gives INSERT INTO LOG (ID, TEXTO) VALUES (?1, ?2).
        marks += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
    }
    return "INSERT INTO " + target.table + " (" + names + ") VALUES (" + marks + ")";
}

// One row when the key is taken: 1 when that row holds the same values, else 0.
std::string sameRowSql(const AutonomousTable& target) {
    std::string same = "1";
    // The first column is the key and is matched in WHERE; the others use IS, so NULL equals NULL.
    // For ID, TEXTO this gives SELECT 1 AND TEXTO IS ?2 FROM LOG WHERE ID = ?1, and a one-column
    // table gives plain SELECT 1.
    for (std::size_t i = 1; i < target.columns.size(); ++i) {
        same += " AND " + target.columns[i] + " IS ?" + std::to_string(i + 1);
    }
    return "SELECT " + same + " FROM " + target.table + " WHERE " + target.columns.front() +
           " = ?1";
}

// Nothing when no row holds the key; else whether that row is this one.
std::optional<bool> inPlace(sqlite3* db, const AutonomousRow& row) {
    OneOffStatement same(db, sameRowSql(row.target), row.values);
    if (!same.step()) {
        return std::nullopt;
    }
    return same.integer(0) != 0;
}

std::int64_t& keyOf(AutonomousRow& row) {
    // Answers a reference into row.values, so a replaced key is what insert binds and what the
    // caller gets back. The count check also keeps the insert's markers equal to the values bound.
    auto* key = row.values.empty() ? nullptr : std::get_if<std::int64_t>(&row.values.front());
    if (key == nullptr || row.target.columns.size() != row.values.size()) {
        throw RoutineError("ORA-01400: a linha autônoma de " + row.target.table + " não tem chave");
    }
    return *key;
}

void insert(sqlite3* db, const AutonomousRow& row) {
    OneOffStatement statement(db, insertSql(row.target), row.values);
    statement.step();
}

std::int64_t nextValue(sqlite3* db, const std::string& sequence) {
    OneOffStatement next(db, "SELECT NEXTVAL(?1)", {sequence});
    if (!next.step()) {
        throw RoutineError("ORA-08002: sequência " + sequence + " sem valor");
    }
    return next.integer(0);
}

}  // namespace

std::int64_t placeAutonomousRow(sqlite3* db, AutonomousRow& row) {
    std::int64_t& key = keyOf(row);
    if (const auto same = inPlace(db, row)) {
        if (*same) {
            return key;
        }
        // The new key is inserted without a second check against the table.
        key = nextValue(db, row.target.sequence);
    }
    insert(db, row);
    try {
        // Runs after the insert for kept and new keys alike; a SequenceError is rethrown as a
        // RoutineError with the same engine code.
        keepSequenceIssued(db, row.target.sequence, key);
    } catch (const SequenceError& error) {
        throw RoutineError(error.what(), error.engineCode());
    }
    return key;
}

void keepAutonomousRow(sqlite3* db, const AutonomousRow& row) {
    // A nonzero autocommit means no transaction is open.
    if (sqlite3_get_autocommit(db) != 0) {
        return;
    }
    SessionState& state = sessionState(db);
    if (state.folder.empty()) {
        state.replayAfterRollback.push_back([row](sqlite3* connection) {
            // The captured row is const, so each replay places a fresh copy and the stored row
            // keeps its original key.
            AutonomousRow again = row;
            placeAutonomousRow(connection, again);
        });
        return;
    }
    try {
        // The journal is created at the first row kept and is then reused until it is settled or
        // dropped.
        if (!state.autonomousJournal) {
            state.autonomousJournal = std::make_shared<AutonomousJournal>(state.folder);
        }
        state.autonomousJournal->append(row);
    } catch (const JournalError& error) {
        throw RoutineError(std::string("ORA-01114: ") + error.what(), SQLITE_IOERR_WRITE);
    }
}

void settleJournaledRows(sqlite3* db) {
    SessionState& state = sessionState(db);
    if (!state.autonomousJournal) {
        return;
    }
    try {
        // Each row is copied because placing it may rewrite its key; the journal is cleared only
        // after every row has been placed.
        for (AutonomousRow row : state.autonomousJournal->rows()) {
            placeAutonomousRow(db, row);
        }
        state.autonomousJournal->clear();
    } catch (const JournalError& error) {
        state.autonomousJournal.reset();  // its file keeps the rows for the fold
        throw RoutineError(std::string("ORA-01114: ") + error.what(), SQLITE_IOERR_WRITE);
    } catch (...) {
        // Any other failure also drops the journal object, so the next kept row opens a new one
        // from the folder.
        state.autonomousJournal.reset();
        throw;
    }
}

}  // namespace zentro::suite::routines
