/*
 * Runs the demo's SQL through SQLite and keeps one prepared statement per distinct SQL text,
 * resetting it for each reuse. insert() builds its statement from the row's column names, so rows
 * for the same table with the same columns share one statement. Values are bound according to the
 * Cell's type, and every failing engine call ends in fail(), which throws DemoDataError with the
 * engine's message and the SQL. DemoTransaction wraps work in a named savepoint that its
 * destructor rolls back unless commit() ran first.
 */
#include "suite/demo/DemoWriter.h"

#include <sqlite3.h>

#include "suite/demo/DemoData.h"

namespace zentro::suite::demo {

// Cached statements stay prepared until the writer ends, so the writer has to be destroyed before
// the connection is closed; sqlite3_close refuses a connection that still has unfinalized
// statements.
DemoWriter::~DemoWriter() {
    for (auto& [sql, statement] : statements_) {
        sqlite3_finalize(statement);
    }
}

// sqlite3_errmsg reports the latest failure on db_, so fail() has to run right after the failing
// call, before any other call on the connection replaces the message.
void DemoWriter::fail(std::string_view sql) {
    throw DemoDataError("Could not write the demo plant: " + std::string(sqlite3_errmsg(db_)) +
                        " [" + std::string(sql) + "]");
}

// The cache is keyed by the exact SQL text. On a hit, the statement is reset and its bindings are
// cleared, so no value bound in the previous run carries over; a parameter left unbound reads as
// NULL.
sqlite3_stmt* DemoWriter::prepared(const std::string& sql) {
    const auto found = statements_.find(sql);
    if (found != statements_.end()) {
        sqlite3_reset(found->second);
        sqlite3_clear_bindings(found->second);
        return found->second;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // sqlite3_finalize does nothing on a null statement, so this is harmless when prepare left
        // none. It runs before fail() because fail() throws, and only prepared statements reach
        // the cache below.
        sqlite3_finalize(statement);
        fail(sql);
    }
    statements_.emplace(sql, statement);
    return statement;
}

void DemoWriter::bind(sqlite3_stmt* statement, int index, const Cell& cell) {
    struct Binder {
        sqlite3_stmt* statement;
        int index;
        int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
        int operator()(std::int64_t value) const {
            return sqlite3_bind_int64(statement, index, value);
        }
        int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
        int operator()(const std::string& value) const {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because the Cell that holds them may
            // be gone before the statement steps.
            return sqlite3_bind_text(statement, index, value.data(), int(value.size()),
                                     SQLITE_TRANSIENT);
        }
        int operator()(const Blob& value) const {
            return sqlite3_bind_blob(statement, index, value.data(), int(value.size()),
                                     SQLITE_TRANSIENT);
        }
    };
    // std::visit picks the overload for the type the Cell holds, and an empty Cell (monostate)
    // binds NULL.
    if (std::visit(Binder{statement, index}, cell.value()) != SQLITE_OK) {
        fail(sqlite3_sql(statement));
    }
}

// The row's order fixes both the column list and the binding positions. For example, {{"A", 1},
// {"B", "x"}} on table T prepares "INSERT INTO T (A, B) VALUES (?, ?)" and binds 1 at index 1 and
// "x" at index 2.
void DemoWriter::insert(std::string_view table, Row row) {
    std::string columns;
    std::string marks;
    for (const auto& [column, cell] : row) {
        if (!columns.empty()) {
            columns += ", ";
            marks += ", ";
        }
        columns += column;
        marks += '?';
    }
    sqlite3_stmt* statement =
        prepared("INSERT INTO " + std::string(table) + " (" + columns + ") VALUES (" + marks + ")");
    int index = 0;
    // The pre-increment makes the indexes start at 1, as SQLite numbers its parameters.
    for (const auto& entry : row) {
        bind(statement, ++index, entry.second);
    }
    // An INSERT finishes in one step, so any result other than SQLITE_DONE counts as a failure.
    if (sqlite3_step(statement) != SQLITE_DONE) {
        fail(sqlite3_sql(statement));
    }
}

int DemoWriter::execute(std::string_view sql, std::initializer_list<Cell> values) {
    sqlite3_stmt* statement = prepared(std::string(sql));
    int index = 0;
    for (const auto& cell : values) {
        bind(statement, ++index, cell);
    }
    int rc = SQLITE_ROW;
    // Rows are stepped through and discarded, so a statement that returns rows, such as a SELECT
    // calling a routine, still runs to its end.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        fail(sql);
    }
    // sqlite3_changes counts the rows changed by the latest INSERT, UPDATE or DELETE on the
    // connection. For any other statement it reports whatever count that earlier statement left.
    return sqlite3_changes(db_);
}

std::optional<std::int64_t> DemoWriter::integer(std::string_view sql,
                                                std::initializer_list<Cell> values) {
    sqlite3_stmt* statement = prepared(std::string(sql));
    int index = 0;
    for (const auto& cell : values) {
        bind(statement, ++index, cell);
    }
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The NULL check comes first because sqlite3_column_int64 reads NULL as 0, which would
        // otherwise be indistinguishable from a stored zero.
        const bool isNull = sqlite3_column_type(statement, 0) == SQLITE_NULL;
        const std::int64_t value = sqlite3_column_int64(statement, 0);
        // Only the first row is read, and the statement is reset at once so it does not stay
        // active with unread rows.
        sqlite3_reset(statement);
        return isNull ? std::nullopt : std::optional<std::int64_t>(value);
    }
    if (rc != SQLITE_DONE) {
        fail(sql);
    }
    return std::nullopt;
}

std::vector<std::string> DemoWriter::texts(std::string_view sql) {
    sqlite3_stmt* statement = prepared(std::string(sql));
    std::vector<std::string> result;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        // A NULL column arrives as a null pointer and becomes an empty string.
        result.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc != SQLITE_DONE) {
        fail(sql);
    }
    return result;
}

// If creating the savepoint throws, the object is never constructed, so the destructor does not
// try to roll back a savepoint that does not exist.
DemoTransaction::DemoTransaction(DemoWriter& writer) : writer_(writer) {
    writer_.execute("SAVEPOINT zentro_demo");
}

DemoTransaction::~DemoTransaction() {
    // The rollback runs through sqlite3_exec rather than execute() because execute() throws, and
    // an exception leaving a destructor would terminate the program. ROLLBACK TO keeps the
    // savepoint open, which is why RELEASE has to follow.
    if (!done_) {
        // Undo everything, then end the savepoint; failures here cannot be reported.
        sqlite3_exec(writer_.handle(), "ROLLBACK TO zentro_demo; RELEASE zentro_demo", nullptr,
                     nullptr, nullptr);
    }
}

void DemoTransaction::commit() {
    // done_ is set only after the release succeeds, so if RELEASE throws, the destructor still
    // rolls everything back.
    writer_.execute("RELEASE zentro_demo");
    done_ = true;
}

}  // namespace zentro::suite::demo
