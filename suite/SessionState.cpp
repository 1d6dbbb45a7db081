#include "suite/SessionState.h"

#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <sqlite3.h>

#include "suite/SessionStateRegistry.h"

namespace zentro::suite {
namespace {

// Connections of the stand-in and their session state. SQLite 3.40 has no client
// data on a connection, so the state is keyed by handle; the entry leaves with the
// connection through the destructor of a function registered on it.
struct Registry {
    std::mutex mutex;
    std::map<sqlite3*, std::unique_ptr<SessionState>> states;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

struct Binding {
    sqlite3* db;
    const SessionState* state;
};

void forget(void* data) {
    auto* binding = static_cast<Binding*>(data);
    {
        auto& reg = registry();
        std::lock_guard lock(reg.mutex);
        const auto found = reg.states.find(binding->db);
        // Only the state this binding was made for: a handle's address may be reused.
        if (found != reg.states.end() && found->second.get() == binding->state) {
            reg.states.erase(found);
        }
    }
    delete binding;
}

// Type tag of the state's address as SQLite passes it between functions; SQL itself
// only ever sees NULL.
constexpr const char* kStatePointerType = "zentro.suite.SessionState";

// Its destructor ends the session state with the connection (SQLite calls it when the
// connection closes). Its result is the state's address, for readStatePointer.
void sessionMarker(sqlite3_context* context, int, sqlite3_value**) {
    auto* binding = static_cast<Binding*>(sqlite3_user_data(context));
    sqlite3_result_pointer(context, const_cast<SessionState*>(binding->state), kStatePointerType,
                           nullptr);
}

thread_local SessionState* lastReadState = nullptr;

void readStatePointer(sqlite3_context* context, int, sqlite3_value** argv) {
    lastReadState = static_cast<SessionState*>(sqlite3_value_pointer(argv[0], kStatePointerType));
    sqlite3_result_null(context);
}

// The state of a connection opened by another copy of the stand-in in this process (the
// host program and the module's library each link one): asked of the connection itself,
// whose marker function belongs to the copy that opened it. Null when it has none.
SessionState* stateFromConnection(sqlite3* db) {
    if (sqlite3_create_function_v2(db, "ZENTRO__SESSION_READ", 1, SQLITE_UTF8, nullptr,
                                   readStatePointer, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return nullptr;
    }
    sqlite3_stmt* stmt = nullptr;
    lastReadState = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ZENTRO__SESSION_READ(ZENTRO__SESSION())", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return std::exchange(lastReadState, nullptr);
}

db::DateTime localNow() {
    using namespace std::chrono;
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

db::DateTime SessionState::now() const {
    return clock ? clock() : localNow();
}

SessionState& sessionState(sqlite3* db) {
    {
        auto& reg = registry();
        std::lock_guard lock(reg.mutex);
        auto found = reg.states.find(db);
        if (found != reg.states.end()) {
            return *found->second;
        }
    }
    if (SessionState* opened = stateFromConnection(db)) {
        return *opened;
    }
    throw std::logic_error("not a connection of the suite's database stand-in");
}

SessionState& createSessionState(sqlite3* db) {
    auto state = std::make_unique<SessionState>();
    SessionState& result = *state;
    {
        auto& reg = registry();
        std::lock_guard lock(reg.mutex);
        if (!reg.states.emplace(db, std::move(state)).second) {
            throw std::logic_error("the connection already has its session state");
        }
    }
    auto* binding = new Binding{db, &result};
    const int rc = sqlite3_create_function_v2(db, "ZENTRO__SESSION", 0, SQLITE_UTF8, binding,
                                              sessionMarker, nullptr, nullptr, forget);
    if (rc != SQLITE_OK) {
        // SQLite already called forget(), which dropped the entry and the binding.
        throw std::runtime_error(std::string("cannot bind the session state: ") +
                                 sqlite3_errmsg(db));
    }
    return result;
}

}  // namespace zentro::suite
