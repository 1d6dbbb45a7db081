/*
 * Manages one SQLite connection: either opened through the driver from the parameter list and
 * owned, or adopted from the host and only borrowed. A busy handler installed on either kind paces
 * the waits for other connections. Transactions begin with BEGIN IMMEDIATE. A block's own commit
 * leaves the transaction marked by resumePending_ until the next statement takes the write lock
 * again. select and execute connect on demand, trace the statement, refuse NUL characters, let the
 * driver adapt the text and bind the values as the engine keeps them. Attached queries are closed
 * on close and cut loose on destruction.
 */
#include "Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

#include "DatabaseError.h"
#include "ParamScanner.h"
#include "Query.h"
#include "ScriptRunner.h"
#include "SqliteDriver.h"
#include "Statement.h"

namespace zentro::db {

// A null driver falls back to SqliteDriver, so driver_ is never null.
Database::Database(std::string alias, std::shared_ptr<const Driver> driver)
    : alias_(std::move(alias)),
      driver_(driver ? std::move(driver) : std::make_shared<SqliteDriver>()) {}

Database::~Database() {
    for (Query* query : queries_) {
        query->close();
        // Clearing each query's back pointer stops it from using or detaching from this object
        // after destruction.
        query->database_ = nullptr;
    }
    queries_.clear();
    if (owned_ && inTransaction_) {
        // The rollback is run directly rather than through rollback(), whose DatabaseError must
        // not escape a destructor; its result is ignored.
        sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!owned_) {
        // The host keeps an adopted connection open, so the handler pointing at this object is
        // swapped for a plain wait.
        removeBusyHandler();
    }
    // This closes only an owned connection; for an adopted one it just clears the fields.
    closeOwnConnection();
}

bool Database::hasAlias(std::string_view name) const noexcept {
    return sameName(alias_, name);
}

void Database::setDriver(std::shared_ptr<const Driver> driver) {
    requireDisconnected("trocar o driver");
    driver_ = driver ? std::move(driver) : std::make_shared<SqliteDriver>();
}

void Database::setParams(ParameterList params) {
    requireDisconnected("alterar os parâmetros");
    params_ = std::move(params);
}

void Database::requireDisconnected(const char* what) const {
    if (connected()) {
        throw DatabaseError(std::string("Não é possível ") + what + " de " + alias_ +
                            " com a conexão aberta");
    }
}

void Database::adoptHandle(sqlite3* handle) {
    requireDisconnected("adotar uma conexão");
    if (handle == nullptr) {
        throw DatabaseError("Conexão nula não pode ser adotada");
    }
    handle_ = handle;
    owned_ = false;
    // A borrowed connection starts with no transaction counted, whatever the host has open.
    inTransaction_ = false;
    resumePending_ = false;
    installBusyHandler();
}

void Database::dropHandle() noexcept {
    // An owned connection is left alone here; close() handles it.
    if (!owned_) {
        removeBusyHandler();
        handle_ = nullptr;
        inTransaction_ = false;
        resumePending_ = false;
    }
}

void Database::open() {
    if (connected()) {
        return;
    }
    // owned_ is set only after connect returns, so a failed connect leaves the component
    // disconnected.
    handle_ = driver_->connect(params_);
    owned_ = true;
    inTransaction_ = false;
    resumePending_ = false;
    installBusyHandler();
    if (!afterConnect_) {
        return;
    }
    try {
        afterConnect_(*this);
    } catch (...) {
        // A connection the module could not prepare (role, company) is no use.
        closeOwnConnection();
        throw;
    }
}

void Database::close() {
    closeDataSets();
    if (owned_) {
        if (inTransaction_) {
            // If rollback() throws here, closeOwnConnection is not reached and the connection
            // stays open.
            rollback();
        }
        closeOwnConnection();
    } else {
        // An adopted connection is only forgotten, and its transaction flags are cleared without
        // any ROLLBACK.
        dropHandle();
    }
}

void Database::closeOwnConnection() noexcept {
    if (owned_ && handle_ != nullptr) {
        sqlite3_close_v2(handle_);
    }
    handle_ = nullptr;
    owned_ = false;
    inTransaction_ = false;
    resumePending_ = false;
}

void Database::setBusyTimeout(std::chrono::milliseconds timeout) {
    // A negative timeout becomes 0, which makes the handler give up at once; an open connection
    // gets the handler set again.
    busyTimeout_ = std::max(timeout, std::chrono::milliseconds(0));
    if (connected()) {
        installBusyHandler();
    }
}

void Database::installBusyHandler() noexcept {
    // SQLite keeps one busy handler per connection, so this replaces an earlier handler or busy
    // timeout on the handle.
    sqlite3_busy_handler(handle_, &Database::busyHandler, this);
}

// The host keeps its connection after the component lets it go: it gets a plain wait
// of the same length instead of a handler that points at the component.
void Database::removeBusyHandler() noexcept {
    if (handle_ != nullptr) {
        sqlite3_busy_timeout(handle_, static_cast<int>(busyTimeout_.count()));
    }
}

// The first call retries at once (the listener may have seen the other connection
// finish); later ones sleep in short steps until the timeout is spent.
int Database::busyHandler(void* self, int attempts) noexcept {
    constexpr int kStepMs = 20;
    auto* database = static_cast<Database*>(self);
    const long long timeoutMs = database->busyTimeout_.count();
    // attempts counts the earlier calls for this wait. With a 50 ms timeout, call 0 retries at
    // once and calls 1 and 2 sleep 20 ms. Call 3 has waited 40 and sleeps the 10 left. Call 4 has
    // waited 60 and returns 0, so the statement fails as busy.
    if (attempts == 0) {
        if (database->onBusyWait_) {
            try {
                database->onBusyWait_();
            } catch (...) {
                // A listener cannot stop the wait.
            }
        }
        // A zero timeout gives up on the first call, after the listener has heard.
        return timeoutMs > 0 ? 1 : 0;
    }
    const long long waitedMs = static_cast<long long>(attempts - 1) * kStepMs;
    if (waitedMs >= timeoutMs) {
        return 0;
    }
    sqlite3_sleep(static_cast<int>(std::min<long long>(kStepMs, timeoutMs - waitedMs)));
    return 1;
}

void Database::closeDataSets() {
    // The queries are only closed; they stay attached.
    for (Query* query : queries_) {
        query->close();
    }
}

void Database::attach(Query* query) {
    queries_.push_back(query);
}

void Database::detach(Query* query) noexcept {
    // Removes every entry of that query.
    queries_.erase(std::remove(queries_.begin(), queries_.end(), query), queries_.end());
}

void Database::startTransaction() {
    // open() comes first, so a transaction may be the first use of the connection.
    open();
    if (inTransaction_) {
        throw DatabaseError("Já existe uma transação aberta em " + alias_);
    }
    runCommand("BEGIN IMMEDIATE");
    // Set only after BEGIN succeeded, so a busy failure leaves no transaction recorded.
    inTransaction_ = true;
}

void Database::commit() {
    if (!inTransaction_) {
        throw DatabaseError("Não há transação aberta em " + alias_);
    }
    endTransaction("COMMIT", true);
}

void Database::commitAndContinue() {
    commit();
    // After commit() cleared the flags, the transaction is marked as still going, but no BEGIN
    // runs here; resumeTransaction takes the write lock later.
    inTransaction_ = true;
    resumePending_ = true;
}

void Database::resumeTransaction() {
    if (!resumePending_) {
        return;
    }
    runCommand("BEGIN IMMEDIATE");
    // Cleared only after BEGIN succeeded, so a busy failure keeps the resume pending for the next
    // statement.
    resumePending_ = false;
}

void Database::rollback() {
    if (!inTransaction_) {
        throw DatabaseError("Não há transação aberta em " + alias_);
    }
    endTransaction("ROLLBACK", false);
}

// A transaction the engine already ended (an error that rolled it back) counts as ended.
// A transaction a block's commit left waiting has nothing of its own to end.
void Database::endTransaction(const char* sql, bool committed) {
    // Autocommit off means the engine still has a transaction open.
    const bool open = sqlite3_get_autocommit(handle_) == 0;
    if (open) {
        runCommand(sql);
    }
    // A pending resume means the block's commit already ended the engine's transaction and was
    // counted there, so nothing more is noted and the driver hears nothing.
    const bool resumePending = std::exchange(resumePending_, false);
    inTransaction_ = false;
    if (resumePending) {
        return;
    }
    // Counted only when a COMMIT actually ran.
    if (open && committed) {
        noteCommitted();
    }
    driver_->transactionEnded(handle_, committed);
}

void Database::runCommand(const char* sql) {
    if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The extended code is kept; isBusy reduces it to its primary code.
        throw DatabaseError(sqlite3_errmsg(handle_), sql, sqlite3_extended_errcode(handle_));
    }
}

// The dialect and the engine read a text only up to a NUL character, and would report
// the rest as a broken token: a NUL typed into a value is refused in the module's words.
void Database::requireNoNul(const std::string& sql) {
    if (sql.find('\0') != std::string::npos) {
        throw DatabaseError(
            "Um valor informado contém um caractere nulo, que o banco de dados não aceita.", sql);
    }
}

Value Database::engineValue(const Value& value) const {
    // Only an empty text changes, and only for a driver that keeps no empty texts.
    if (const auto* text = value.textIf();
        text != nullptr && text->empty() && driver_->emptyTextIsNull()) {
        return Value();
    }
    return value;
}

Bindings Database::engineValues(const Bindings& params) const {
    // A copy, so the caller's bindings stay as written.
    Bindings values = params;
    for (auto& [name, value] : values) {
        value = engineValue(value);
    }
    return values;
}

void Database::select(const std::string& sql, const Bindings& params, const RowHandler& onColumns,
                      const RowHandler& onRow) {
    open();
    // A transaction left waiting by a block's commit takes the write lock before this statement
    // reads.
    resumeTransaction();
    if (trace_) {
        // The trace sees the statement before any check, so a refused statement is traced too.
        trace_({sql, params});
    }
    requireNoNul(sql);
    const auto script = driver_->adapt(sql);
    // Only a single plain statement can give rows, so blocks are refused.
    if (!script->isSingleStatement()) {
        throw DatabaseError("A instrução não devolve linhas", sql);
    }
    Statement statement(handle_, script->steps.front().sql, sql);
    // A statement with no result columns is refused before binding or running.
    if (statement.columnCount() == 0) {
        throw DatabaseError("A instrução não devolve linhas", sql);
    }
    statement.bind(engineValues(params));
    onColumns(statement);
    while (statement.step()) {
        onRow(statement);
    }
}

int Database::execute(const std::string& sql, const Bindings& params) {
    open();
    if (trace_) {
        trace_({sql, params});
    }
    requireNoNul(sql);
    const auto script = driver_->adapt(sql);
    const Bindings values = engineValues(params);
    // ScriptRunner runs the adapted steps with the engine values and returns the count of changed
    // rows.
    return ScriptRunner(*this, sql, values).run(*script);
}

}  // namespace zentro::db
