/*
 * Wraps one SQLite prepared statement: the constructor prepares exactly one command from a text,
 * bind fills its named parameters from a list of values, step walks the rows, and column turns
 * each cell into a Value, reading numbers or ISO text as date-times when asked. Every engine error
 * becomes a DatabaseError that carries the reported text rather than the engine's SQL. A text that
 * prepares to nothing leaves the handle null, and bind, step, columnCount and changes then act as
 * on an empty statement.
 */
#include "Statement.h"

#include <sqlite3.h>

#include <algorithm>

#include "DatabaseError.h"
#include "ParamScanner.h"

namespace zentro::db {
namespace {

// Linear search in list order; the first entry sameName accepts wins, so a duplicate later in the
// list is never used.
const Value* findValue(const Bindings& values, std::string_view name) {
    for (const auto& [n, v] : values) {
        if (sameName(n, name)) {
            return &v;
        }
    }
    return nullptr;
}

// Binds from the value's stored type without converting; a date-time goes as its serial number, so
// it is stored as a float, and a null value binds SQL NULL. SQLITE_TRANSIENT makes the engine copy
// text and bytes, so the Value need not outlive the statement.
int bindOne(sqlite3_stmt* stmt, int index, const Value& v) {
    if (const auto* i = v.integerIf()) {
        return sqlite3_bind_int64(stmt, index, *i);
    }
    if (const auto* d = v.floatIf()) {
        return sqlite3_bind_double(stmt, index, *d);
    }
    if (const auto* t = v.textIf()) {
        return sqlite3_bind_text64(stmt, index, t->data(), t->size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    if (const auto* dt = v.dateTimeIf()) {
        return sqlite3_bind_double(stmt, index, dt->toSerial());
    }
    if (const auto* b = v.bytesIf()) {
        return sqlite3_bind_blob64(stmt, index, b->data(), b->size(), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(stmt, index);
}

Value textColumn(sqlite3_stmt* stmt, int column, bool asDate) {
    // The text is fetched before its byte count, the order the engine requires for the count to
    // match the returned text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    std::string value(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    // Text that does not parse as ISO stays text even when a date was asked for.
    if (asDate) {
        if (auto dt = DateTime::parseIso(value)) {
            return Value(*dt);
        }
    }
    return Value(std::move(value));
}

Value blobColumn(sqlite3_stmt* stmt, int column) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, column));
    // A zero-length blob comes back as a null pointer, which is why the empty Bytes case exists.
    return Value(data ? Bytes(data, data + size) : Bytes{});
}

}  // namespace

// The engine reads a text only up to a NUL character (see Database::requireNoNul).
Statement::Statement(sqlite3* db, const std::string& sql, const std::string& reportedText)
    : db_(db), reportedText_(reportedText) {
    if (sql.find('\0') != std::string::npos) {
        throw DatabaseError(
            "Um valor informado contém um caractere nulo, que o banco de dados não aceita.",
            reportedText_);
    }
    // tail is left pointing just past the first command; the second prepare below looks there for
    // more.
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail) !=
        SQLITE_OK) {
        fail();
    }
    // Only the first statement of a text would run: refuse the rest instead of
    // silently dropping it.
    sqlite3_stmt* extra = nullptr;
    // Preparing the tail yields no statement when only blanks or comments remain, so a non-null
    // extra means a second command; a failed prepare of the tail is refused the same way.
    const int rc = sqlite3_prepare_v2(db_, tail, -1, &extra, nullptr);
    if (extra != nullptr || rc != SQLITE_OK) {
        // Both handles are finalised here because the destructor does not run when the constructor
        // throws.
        sqlite3_finalize(extra);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DatabaseError("A instrução contém mais de um comando", reportedText_);
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bind(const Bindings& values) {
    if (stmt_ == nullptr) {
        return;
    }
    // Parameter indices run from 1; a name such as ':CODE' is looked up as 'CODE' by skipping its
    // first character, and a nameless '?' parameter has no name, so it always fails.
    const int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt_, i);
        const std::string_view name = raw ? std::string_view(raw + 1) : std::string_view();
        const Value* value = raw ? findValue(values, name) : nullptr;
        if (value == nullptr) {
            throw DatabaseError("Parâmetro sem valor: " + std::string(raw ? raw : "?"),
                                reportedText_);
        }
        if (bindOne(stmt_, i, *value) != SQLITE_OK) {
            fail();
        }
    }
}

bool Statement::step() {
    if (stmt_ == nullptr) {
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Any code other than ROW or DONE, such as a constraint violation, throws through fail.
    fail();
}

int Statement::columnCount() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

std::string Statement::declaredType(int column) const {
    const char* type = sqlite3_column_decltype(stmt_, column);
    return type ? type : "";
}

Value Statement::column(int column, bool asDate) const {
    // With asDate, integers and floats are read as serials: an integer 45000 becomes
    // DateTime::fromSerial(45000.0). A NULL cell falls to the default and gives a null Value.
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: {
            const auto i = sqlite3_column_int64(stmt_, column);
            return asDate ? Value(DateTime::fromSerial(static_cast<double>(i)))
                          : Value(static_cast<long long>(i));
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(stmt_, column);
            return asDate ? Value(DateTime::fromSerial(d)) : Value(d);
        }
        case SQLITE_TEXT:
            return textColumn(stmt_, column, asDate);
        case SQLITE_BLOB:
            return blobColumn(stmt_, column);
        default:
            return {};
    }
}

int Statement::changes() const {
    // Read-only statements answer 0 because sqlite3_changes reports the last write on the whole
    // connection, which a SELECT would otherwise repeat.
    return stmt_ == nullptr || sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes(db_);
}

void Statement::fail() const {
    throw DatabaseError(sqlite3_errmsg(db_), reportedText_, sqlite3_extended_errcode(db_));
}

bool isDateType(std::string_view declaredType) {
    const std::string key = nameKey(declaredType);
    // Prefix tests on the key: a type whose key starts with DATE or TIMESTAMP counts, so DATETIME
    // qualifies as well as DATE.
    return key.rfind("DATE", 0) == 0 || key.rfind("TIMESTAMP", 0) == 0;
}

}  // namespace zentro::db
