/*
 * Gives every routine its database and argument plumbing, with failures raised as RoutineError
 * worded like Oracle. Statement takes a prepared statement from the per-connection cache and hands
 * it back in its destructor; in between, callers bind SqlValue variants, then step or run, then
 * read columns. The query helpers and joinDistinct each wrap one such statement. Arguments reads
 * the routine's sqlite3_value inputs with Oracle's implicit conversions: empty text is NULL,
 * numeric text parses, and fractions round to whole numbers.
 */
#include "suite/routines/RoutineSupport.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/db/BlankTrim.h"
#include "platform/db/DateTime.h"
#include "suite/routines/StatementCache.h"

namespace zentro::suite::routines {
namespace {

RoutineError invalidNumber(std::string_view text) {
    return RoutineError("ORA-01722: número inválido (" + std::string(text) + ")");
}

// The whole trimmed text must parse, and overflow or underflow (ERANGE) is also rejected; "12abc"
// stops strtod early and raises ORA-01722. The message quotes the untrimmed text.
std::optional<double> parseNumber(std::string_view raw) {
    const std::string text(db::trimBlanks(raw));
    if (text.empty()) {
        return std::nullopt;  // Oracle reads an empty text as NULL
    }
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE) {
        throw invalidNumber(raw);
    }
    return value;
}

// args[0] goes to ?1, args[1] to ?2, and so on.
void bindAllValues(Statement& statement, const std::vector<SqlValue>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        statement.bind(int(i) + 1, args[i]);
    }
}

}  // namespace

RoutineError RoutineError::application(std::string_view text) {
    return RoutineError("ORA-20001: " + std::string(text));
}

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), stmt_(takeStatement(db, sql)) {}

// The statement is not finalized here: the cache resets it and clears its bindings, so the next
// taker of the same SQL starts clean.
Statement::~Statement() {
    returnStatement(db_, stmt_);
}

Statement& Statement::bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (auto* i = std::get_if<std::int64_t>(&value)) {
        rc = sqlite3_bind_int64(stmt_, index, *i);
    } else if (auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(stmt_, index, *d);
    } else {
        const auto& s = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go away once bind
        // returns.
        rc = sqlite3_bind_text(stmt_, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
        // A bind failure, such as an index past the statement's parameters, carries SQLite's
        // message but no engine code.
        throw RoutineError(sqlite3_errmsg(db_));
    }
    return *this;
}

// An empty optional binds NULL, so callers can pass nullable columns straight through.
Statement& Statement::bind(int index, const std::optional<std::int64_t>& value) {
    return value ? bind(index, *value) : bind(index, SqlValue());
}

Statement& Statement::bind(int index, const std::optional<double>& value) {
    return value ? bind(index, *value) : bind(index, SqlValue());
}

Statement& Statement::bind(int index, const std::optional<std::string>& value) {
    return value ? bind(index, *value) : bind(index, SqlValue());
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Any other result, such as busy or a constraint failure, keeps its extended code so the
    // caller can tell what the engine said.
    throw RoutineError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
}

// Any rows produced are stepped past and discarded; sqlite3_changes then gives the rows changed by
// this statement's INSERT, UPDATE or DELETE.
int Statement::run() {
    while (step()) {
    }
    return sqlite3_changes(db_);
}

// This allows reuse within one call, as in a loop that binds, runs and resets per row. Cleared
// parameters read as NULL until bound again.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    // A NULL column reads as 0 here; use optionalInteger when NULL must stay distinct.
    return sqlite3_column_int64(stmt_, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::optional<std::int64_t> Statement::optionalInteger(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return integer(column);
}

std::optional<double> Statement::optionalReal(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return real(column);
}

std::optional<std::string> Statement::optionalText(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The length comes from the byte count, so text holding zero bytes keeps its full length.
    return std::string(text, std::size_t(sqlite3_column_bytes(stmt_, column)));
}

SqlValue Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return integer(column);
        case SQLITE_FLOAT:
            return real(column);
        default:
            // TEXT and BLOB columns both come back as text.
            return *optionalText(column);
    }
}

// ---------------------------------------------------------------- queries

std::optional<std::int64_t> queryInteger(sqlite3* db, std::string_view sql,
                                         const std::vector<SqlValue>& args) {
    Statement statement(db, sql);
    bindAllValues(statement, args);
    // No row and a NULL first column give the same empty answer.
    return statement.step() ? statement.optionalInteger(0) : std::nullopt;
}

std::optional<double> queryReal(sqlite3* db, std::string_view sql,
                                const std::vector<SqlValue>& args) {
    Statement statement(db, sql);
    bindAllValues(statement, args);
    return statement.step() ? statement.optionalReal(0) : std::nullopt;
}

std::optional<std::string> queryText(sqlite3* db, std::string_view sql,
                                     const std::vector<SqlValue>& args) {
    Statement statement(db, sql);
    bindAllValues(statement, args);
    return statement.step() ? statement.optionalText(0) : std::nullopt;
}

// Texts are trimmed, blanks dropped and repeats skipped, and each item keeps the place of its
// first row; rows "A ", NULL, "B", "A" give "A, B". The statement is stepped to its end.
std::optional<std::string> joinDistinct(Statement& statement, std::string_view separator) {
    std::set<std::string> seen;
    std::string joined;
    while (statement.step()) {
        auto text = statement.optionalText(0);
        if (!text) {
            continue;
        }
        std::string item(db::trimBlanks(*text));
        if (item.empty() || !seen.insert(item).second) {
            continue;
        }
        if (!joined.empty()) {
            joined += separator;
        }
        joined += item;
    }
    if (joined.empty()) {
        return std::nullopt;
    }
    return joined;
}

// ---------------------------------------------------------------- Arguments

sqlite3_value* Arguments::at(int index) const {
    // An index at or past count reads as NULL, so trailing arguments may be left off.
    return index < count_ ? values_[index] : nullptr;
}

sqlite3_value* Arguments::present(int index) const {
    sqlite3_value* v = at(index);
    return v == nullptr || sqlite3_value_type(v) == SQLITE_NULL ? nullptr : v;
}

bool Arguments::isNull(int index) const {
    return present(index) == nullptr;
}

std::optional<double> Arguments::real(int index) const {
    sqlite3_value* v = present(index);
    if (v == nullptr) {
        return std::nullopt;
    }
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return double(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        default:
            // TEXT and BLOB arguments go through parseNumber, so '' is NULL and non-numeric text
            // raises ORA-01722.
            return parseNumber(reinterpret_cast<const char*>(sqlite3_value_text(v)));
    }
}

std::optional<std::int64_t> Arguments::integer(int index) const {
    sqlite3_value* v = at(index);
    // Integers are returned directly, so large values avoid a round trip through double.
    if (v != nullptr && sqlite3_value_type(v) == SQLITE_INTEGER) {
        return sqlite3_value_int64(v);
    }
    auto number = real(index);
    if (!number) {
        return std::nullopt;
    }
    // Oracle rounds a fraction passed to a whole-number parameter.
    return std::int64_t(std::llround(*number));
}

std::optional<std::string> Arguments::text(int index) const {
    sqlite3_value* v = present(index);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (sqlite3_value_type(v) == SQLITE_FLOAT) {
        // Oracle writes whole numbers without a decimal part.
        const double d = sqlite3_value_double(v);
        // 3.0 becomes "3", while 3.5 falls through to SQLite's own text. The 1e15 bound keeps the
        // value exact and within std::int64_t for the cast.
        if (std::floor(d) == d && std::fabs(d) < 1e15) {
            return std::to_string(std::int64_t(d));
        }
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    std::string result(text, std::size_t(sqlite3_value_bytes(v)));
    if (result.empty()) {
        return std::nullopt;  // Oracle's '' is NULL
    }
    return result;
}

// Numbers pass through as serials, time of day included; callers wanting the whole day apply
// dayOf.
std::optional<double> Arguments::date(int index) const {
    sqlite3_value* v = present(index);
    if (v == nullptr) {
        return std::nullopt;
    }
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        default: {
            const std::string text(
                db::trimBlanks(reinterpret_cast<const char*>(sqlite3_value_text(v))));
            if (text.empty()) {
                return std::nullopt;
            }
            // "dd/mm/yyyy" is tried first, then ISO; text matching neither raises ORA-01858.
            auto parsed = db::DateTime::parseDateText(text);
            if (!parsed) {
                parsed = db::DateTime::parseIso(text);
            }
            if (!parsed) {
                throw RoutineError("ORA-01858: data inválida (" + text + ")");
            }
            return parsed->toSerial();
        }
    }
}

// Numbers keep their stored type; only text goes through text(), so '' becomes NULL.
SqlValue Arguments::value(int index) const {
    sqlite3_value* v = at(index);
    if (v == nullptr) {
        return {};
    }
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::int64_t(sqlite3_value_int64(v));
        case SQLITE_FLOAT:
            return sqlite3_value_double(v);
        default: {
            auto t = text(index);
            return t ? SqlValue(*t) : SqlValue();
        }
    }
}

std::int64_t Arguments::requiredInteger(int index, std::string_view what) const {
    auto v = integer(index);
    if (!v) {
        // For example, requiredInteger(0, "Lote de abate") on NULL fails with "ORA-20001: Lote de
        // abate não informado(a).".
        throw RoutineError::application(std::string(what) + " não informado(a).");
    }
    return *v;
}

double Arguments::requiredDate(int index, std::string_view what) const {
    auto v = date(index);
    if (!v) {
        throw RoutineError::application(std::string(what) + " não informada.");
    }
    return *v;
}

double dayOf(double serial) {
    // Drops the time of day, so every moment of one day maps to the same serial.
    return db::DateTime::fromSerial(serial).dateOnly().toSerial();
}

}  // namespace zentro::suite::routines
