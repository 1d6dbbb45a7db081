/*
 * Emulates database sequences on SQLite. NEXTVAL and CURRVAL are one-argument SQL functions that
 * resolve a written name to a row of a schema's ORACLE_SEQUENCES table. NEXTVAL advances
 * LAST_ISSUED in a single UPDATE with RETURNING and remembers the value for the connection;
 * CURRVAL only reads what this connection's NEXTVAL gave. Inside a transaction, each issued value
 * is also queued in the session state's replayAfterRollback so the row can be raised again after a
 * rollback. Failures become SQL errors with ORA-style messages.
 */
#include "suite/Sequences.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "platform/db/BlankTrim.h"

#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

void resultError(sqlite3_context* context, const std::exception& error) {
    sqlite3_result_error(context, error.what(), -1);
    const auto* sequence = dynamic_cast<const SequenceError*>(&error);
    // The message is always set. The code is replaced only for SequenceErrors whose primary code,
    // the low byte of the extended code, is not the generic SQLITE_ERROR, so a busy failure still
    // reports SQLITE_BUSY.
    if (sequence != nullptr && (sequence->engineCode() & 0xff) != SQLITE_ERROR) {
        sqlite3_result_error_code(context, sequence->engineCode());
    }
}

class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) : db_(db) {
        // A failed prepare throws from the constructor, so the destructor never runs for it.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) {
            throw SequenceError(sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, std::string_view text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call.
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bind(int index, std::int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
    // True while a row is available.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            // The extended code is carried along so that resultError can pass it on.
            throw SequenceError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
        }
        return false;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

struct SequenceName {
    std::string schema;  // one of suiteSchemas()
    std::string name;
    std::string qualified() const { return schema + "." + name; }
};

bool isSchema(std::string_view name) {
    const auto schemas = suiteSchemas();
    return std::find(schemas.begin(), schemas.end(), name) != schemas.end();
}

bool sequenceExists(sqlite3* db, const std::string& schema, const std::string& name) {
    // The schema comes from the fixed list, so it may stand in the statement text.
    Statement query(db, "SELECT 1 FROM " + schema + ".ORACLE_SEQUENCES WHERE SEQUENCE_NAME = ?1");
    // The name is bound, never spliced into the text.
    query.bind(1, name);
    return query.step();
}

[[noreturn]] void notFound(std::string_view written) {
    throw SequenceError("ORA-02289: sequence does not exist: " + std::string(written));
}

// "SCHEMA.SEQ" names its schema; a bare "SEQ" is looked for in every schema, as the
// suite's public synonyms make sequence names unique.
SequenceName resolve(sqlite3* db, std::string_view written) {
    // Trims and upper-cases before splitting: " a.seq " becomes schema "A" and name "SEQ". Only
    // the first dot splits, so "A.B.C" gives the name "B.C".
    const std::string text = upper(db::trimBlanks(written));
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        SequenceName result{text.substr(0, dot), text.substr(dot + 1)};
        // An unknown schema fails before any query, which keeps text outside the fixed list out of
        // the SQL; "A." fails on its empty name.
        if (!isSchema(result.schema) || result.name.empty() ||
            !sequenceExists(db, result.schema, result.name)) {
            notFound(written);
        }
        return result;
    }
    // Schemas are tried in suiteSchemas order, and the first one holding the name wins.
    for (const auto schema : suiteSchemas()) {
        if (sequenceExists(db, std::string(schema), text)) {
            return {std::string(schema), text};
        }
    }
    // Reached only when no schema has the name; notFound never returns.
    notFound(written);
}

// Raises the sequence to at least `issued`, so a value taken inside a transaction that
// rolled back is not handed out a second time. A sequence already past it is not written.
void keepIssued(sqlite3* db, const SequenceName& sequence, std::int64_t issued) {
    // The LAST_ISSUED < ?2 condition keeps the value from going down: at 12 with issued 10 nothing
    // changes, while at 8 it becomes 10.
    Statement update(db, "UPDATE " + sequence.schema +
                             ".ORACLE_SEQUENCES SET LAST_ISSUED = ?2 "
                             "WHERE SEQUENCE_NAME = ?1 AND LAST_ISSUED < ?2");
    update.bind(1, sequence.name);
    update.bind(2, issued);
    update.step();
}

std::int64_t advance(sqlite3* db, const SequenceName& sequence) {
    // Increment and read happen in one statement, so no other step on this connection can come
    // between them.
    Statement update(db, "UPDATE " + sequence.schema +
                             ".ORACLE_SEQUENCES SET LAST_ISSUED = LAST_ISSUED + INCREMENT_BY "
                             "WHERE SEQUENCE_NAME = ?1 RETURNING LAST_ISSUED");
    update.bind(1, sequence.name);
    // No row means the sequence was gone by the time of the update.
    if (!update.step()) {
        notFound(sequence.qualified());
    }
    const std::int64_t value = update.integer(0);
    // Drains any further rows so the statement runs to SQLITE_DONE.
    while (update.step()) {
    }
    return value;
}

// What a connection remembers of its sequences: the last value NEXTVAL gave each one.
struct SessionSequences {
    // Keyed by the qualified name, so "SEQ" and "SCHEMA.SEQ" share one entry.
    std::map<std::string, std::int64_t> lastValues;
};

using SharedSequences = std::shared_ptr<SessionSequences>;

SessionSequences& sessionOf(sqlite3_context* context) {
    // The user data is a heap copy of the shared pointer made for each function; both copies point
    // at the same SessionSequences.
    return **static_cast<SharedSequences*>(sqlite3_user_data(context));
}

std::string argumentText(sqlite3_value* value) {
    const auto* text = sqlite3_value_text(value);
    // A SQL NULL argument has no text and is reported as a missing sequence named NULL.
    if (text == nullptr) {
        throw SequenceError("ORA-02289: sequence does not exist: NULL");
    }
    return reinterpret_cast<const char*>(text);
}

void nextValue(sqlite3_context* context, int, sqlite3_value** argv) {
    try {
        sqlite3* db = sqlite3_context_db_handle(context);
        const SequenceName sequence = resolve(db, argumentText(argv[0]));
        const std::int64_t value = advance(db, sequence);
        // Stored for the connection whatever the transaction's outcome, so CURRVAL still returns
        // the value after a rollback.
        sessionOf(context).lastValues[sequence.qualified()] = value;
        // Autocommit off means a transaction is open, the only case in which a rollback could undo
        // the advance, so the value is queued for replay.
        if (!sqlite3_get_autocommit(db)) {
            sessionState(db).replayAfterRollback.push_back(
                [sequence, value](sqlite3* handle) { keepIssued(handle, sequence, value); });
        }
        sqlite3_result_int64(context, value);
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

void currentValue(sqlite3_context* context, int, sqlite3_value** argv) {
    try {
        sqlite3* db = sqlite3_context_db_handle(context);
        const SequenceName sequence = resolve(db, argumentText(argv[0]));
        const auto& values = sessionOf(context).lastValues;
        const auto found = values.find(sequence.qualified());
        if (found == values.end()) {
            // CURRVAL before this connection's first NEXTVAL of that sequence fails, even when the
            // row exists.
            throw SequenceError("ORA-08002: sequence " + sequence.name +
                                ".CURRVAL is not yet defined in this session");
        }
        sqlite3_result_int64(context, found->second);
    } catch (const std::exception& error) {
        resultError(context, error);
    }
}

void release(void* data) {
    // Deletes one function's pointer copy; the SessionSequences goes away once both functions have
    // been dropped.
    delete static_cast<SharedSequences*>(data);
}

void registerFunction(sqlite3* db, const char* name, const SharedSequences& session,
                      void (*function)(sqlite3_context*, int, sqlite3_value**)) {
    // Not deterministic: every call may give another value.
    const int rc =
        sqlite3_create_function_v2(db, name, 1, SQLITE_UTF8, new SharedSequences(session), function,
                                   nullptr, nullptr, release);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register ") + name + ": " +
                                 sqlite3_errmsg(db));
    }
}

}  // namespace

void keepSequenceIssued(sqlite3* db, std::string_view sequence, std::int64_t issued) {
    // Resolving first means a missing sequence throws SequenceError instead of updating nothing.
    keepIssued(db, resolve(db, sequence), issued);
}

void registerSequenceFunctions(sqlite3* db) {
    // Both functions of one connection share this state, and each registration starts with no
    // remembered values.
    const auto session = std::make_shared<SessionSequences>();
    registerFunction(db, "NEXTVAL", session, nextValue);
    registerFunction(db, "CURRVAL", session, currentValue);
}

}  // namespace zentro::suite
