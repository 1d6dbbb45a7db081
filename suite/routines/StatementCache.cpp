#include "suite/routines/StatementCache.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::routines {
namespace {

// Idle statements by their text; several of one text when a routine's statement
// runs inside another call of the same routine.
using IdleStatements = std::unordered_map<std::string, std::vector<sqlite3_stmt*>>;

// Enough for nested calls; beyond it a statement is finalized rather than kept.
constexpr std::size_t kMostIdlePerText = 4;

struct Caches {
    std::mutex mutex;
    std::map<sqlite3*, IdleStatements> byConnection;
};

// Never destroyed: a connection closed during the program's exit still finds it.
Caches& caches() {
    static Caches* instance = new Caches;
    return *instance;
}

void finalizeAll(IdleStatements& idle) {
    for (auto& [sql, statements] : idle) {
        for (sqlite3_stmt* statement : statements) {
            sqlite3_finalize(statement);
        }
    }
    idle.clear();
}

// SQLite reports the start of a close before it checks for open statements.
int onTrace(unsigned type, void*, void* connection, void*) {
    if (type == SQLITE_TRACE_CLOSE) {
        auto& all = caches();
        std::lock_guard lock(all.mutex);
        const auto found = all.byConnection.find(static_cast<sqlite3*>(connection));
        if (found != all.byConnection.end()) {
            finalizeAll(found->second);
            all.byConnection.erase(found);
        }
    }
    return 0;
}

}  // namespace

sqlite3_stmt* takeStatement(sqlite3* db, std::string_view sql) {
    {
        auto& all = caches();
        std::lock_guard lock(all.mutex);
        auto [entry, added] = all.byConnection.try_emplace(db);
        if (added) {
            sqlite3_trace_v2(db, SQLITE_TRACE_CLOSE, onTrace, nullptr);
        }
        const auto idle = entry->second.find(std::string(sql));
        if (idle != entry->second.end() && !idle->second.empty()) {
            sqlite3_stmt* statement = idle->second.back();
            idle->second.pop_back();
            return statement;
        }
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        const int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(statement);
        throw RoutineError(message, code);
    }
    return statement;
}

void returnStatement(sqlite3* db, sqlite3_stmt* statement) noexcept {
    if (statement == nullptr) {
        return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    auto& all = caches();
    std::lock_guard lock(all.mutex);
    const auto entry = all.byConnection.find(db);
    if (entry == all.byConnection.end()) {
        sqlite3_finalize(statement);  // the connection is closing
        return;
    }
    auto& idle = entry->second[sqlite3_sql(statement)];
    if (idle.size() >= kMostIdlePerText) {
        sqlite3_finalize(statement);
        return;
    }
    idle.push_back(statement);
}

}  // namespace zentro::suite::routines
