#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Binding.h"
#include "Driver.h"
#include "ParameterList.h"

struct sqlite3;

namespace zentro::db {

class Query;
class Statement;

// The connection component: an alias, a driver, the ordered NAME=value parameter
// list, and one connection, either adopted from the host (never closed here) or
// opened from the parameters on first use. Statements commit by themselves unless
// a transaction was started. Must outlive the queries that use it.
class Database {
  public:
    using RowHandler = std::function<void(const Statement&)>;

    explicit Database(std::string alias = "Data_Base", std::shared_ptr<const Driver> driver = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& alias() const noexcept { return alias_; }
    // Aliases are the same without regard to case ("Data_Base", "data_base").
    bool hasAlias(std::string_view name) const noexcept;

    const Driver& driver() const noexcept { return *driver_; }
    std::string driverName() const { return driver_->name(); }
    // Replaceable only while not connected.
    void setDriver(std::shared_ptr<const Driver> driver);

    const ParameterList& params() const noexcept { return params_; }
    // Replaceable only while not connected.
    void setParams(ParameterList params);

    // Runs right after the component opened a connection of its own (not on adopt).
    void setAfterConnect(std::function<void(Database&)> handler) {
        afterConnect_ = std::move(handler);
    }
    // Sees every statement before it runs, as the module wrote it and with its values.
    void setTrace(std::function<void(const TraceEntry&)> trace) { trace_ = std::move(trace); }

    // How long a statement waits for another connection to finish writing before it
    // fails as busy. Applies to the own connection and to an adopted one while adopted.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds busyTimeout() const noexcept { return busyTimeout_; }
    // Hears that a statement has begun to wait for another connection, once per wait,
    // before the first retry.
    void setOnBusyWait(std::function<void()> listener) { onBusyWait_ = std::move(listener); }

    // Uses the host's open connection. Refused while connected.
    void adoptHandle(sqlite3* handle);
    // Forgets an adopted connection without closing it.
    void dropHandle() noexcept;
    // Opens a connection of its own from the parameters, unless connected.
    void open();
    // Closes every dataset, then closes an own connection or drops an adopted one.
    void close();
    bool connected() const noexcept { return handle_ != nullptr; }
    bool ownsConnection() const noexcept { return owned_; }
    sqlite3* handle() const noexcept { return handle_; }

    void closeDataSets();

    // Refused while a transaction is open: callers join one with TransactionGuard. The
    // transaction takes the write lock at once, so that it waits its turn (bounded by
    // the busy timeout) instead of failing at its first write after having read.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const noexcept { return inTransaction_; }

    // A block's own COMMIT inside the open transaction: keeps the work so far, and the
    // transaction goes on without the write lock until its next statement takes it again
    // (resumeTransaction). A transaction that ends with the block then has nothing left
    // to wait for, and the work a later statement may meet busy is only what follows.
    void commitAndContinue();
    // Takes the write lock again for a transaction a block's commit left waiting; nothing
    // to do otherwise. Statements run through the component do it by themselves.
    void resumeTransaction();
    // How many times work was committed on this connection through the component: its
    // transactions, the blocks' own commits and statements run outside a transaction
    // that changed rows. A command compares it before and after a failure to tell
    // what of its work was kept.
    std::uint64_t commitCount() const noexcept { return commitCount_; }
    void noteCommitted() noexcept { ++commitCount_; }

    // Runs a statement that returns rows. `onColumns` sees the prepared statement
    // once before the first row, `onRow` once per row. Connects on demand.
    void select(const std::string& sql, const Bindings& params, const RowHandler& onColumns,
                const RowHandler& onRow);
    // Runs a statement or block; answers the rows it changed. Connects on demand.
    int execute(const std::string& sql, const Bindings& params = {});

  private:
    friend class Query;
    void attach(Query* query);
    void detach(Query* query) noexcept;

    // The value as the engine keeps it (an empty text as NULL where it has none).
    Value engineValue(const Value& value) const;
    Bindings engineValues(const Bindings& params) const;
    void requireDisconnected(const char* what) const;
    static void requireNoNul(const std::string& sql);
    void runCommand(const char* sql);
    void endTransaction(const char* sql, bool committed);
    void closeOwnConnection() noexcept;
    void installBusyHandler() noexcept;
    void removeBusyHandler() noexcept;
    static int busyHandler(void* self, int attempts) noexcept;

    std::string alias_;
    std::shared_ptr<const Driver> driver_;
    ParameterList params_;
    std::function<void(Database&)> afterConnect_;
    std::function<void(const TraceEntry&)> trace_;
    std::chrono::milliseconds busyTimeout_{5000};
    std::function<void()> onBusyWait_;
    sqlite3* handle_ = nullptr;
    bool owned_ = false;
    bool inTransaction_ = false;
    bool resumePending_ = false;
    std::uint64_t commitCount_ = 0;
    std::vector<Query*> queries_;
};

}  // namespace zentro::db
