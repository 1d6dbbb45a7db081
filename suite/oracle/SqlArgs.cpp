/*
 * Wraps SQLite function arguments and results in Oracle's conventions and registers built-ins
 * behind one exception guard. Arg reads a sqlite3_value by its storage type. Empty text or blob
 * counts as NULL, text parses to a number with the connection's decimal separator, and a REAL
 * becomes text through numberToText. The result helpers return empty text as NULL and whole
 * numbers below 9e15 as INTEGER. Dates come back as REAL values with subtype 'D', which isDate
 * reads back. registerFunction hands each function pointer to guarded as user data; guarded calls
 * it and turns any thrown exception into the statement's error.
 */
#include "suite/oracle/SqlArgs.h"

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "suite/oracle/DecimalNumber.h"
#include "suite/oracle/OracleError.h"

namespace zentro::suite::oracle {
namespace {

std::string_view rawText(sqlite3_value* value) {
    // The byte count is read after sqlite3_value_text, so it matches the UTF-8 form just produced.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return bytes ? std::string_view(bytes, sqlite3_value_bytes(value)) : std::string_view{};
}

void guarded(sqlite3_context* context, int argc, sqlite3_value** argv) {
    auto function = reinterpret_cast<SqlFunction>(sqlite3_user_data(context));
    try {
        function(context, argc, argv);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& error) {
        // A length of -1 tells SQLite to read the message up to its terminating NUL.
        sqlite3_result_error(context, error.what(), -1);
    }
}

}  // namespace

bool Arg::isNull() const {
    switch (sqlite3_value_type(value_)) {
        case SQLITE_NULL:
            return true;
        case SQLITE_TEXT:
        case SQLITE_BLOB:
            // Zero-length text or blob is NULL, as Oracle treats the empty string.
            return sqlite3_value_bytes(value_) == 0;
        default:
            return false;
    }
}

bool Arg::isNumeric() const {
    const int type = sqlite3_value_type(value_);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

bool Arg::isInteger() const {
    return sqlite3_value_type(value_) == SQLITE_INTEGER;
}

bool Arg::isText() const {
    return sqlite3_value_type(value_) == SQLITE_TEXT && !isNull();
}

NlsSettings Arg::nls() const {
    return nlsSettings(sqlite3_context_db_handle(context_));
}

std::string Arg::text() const {
    switch (sqlite3_value_type(value_)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_value_int64(value_));
        case SQLITE_FLOAT:
            // A REAL prints with the session's decimal separator.
            return numberToText(sqlite3_value_double(value_), nls().decimalSeparator);
        default:
            return std::string(rawText(value_));
    }
}

double Arg::number() const {
    switch (sqlite3_value_type(value_)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(value_));
        case SQLITE_FLOAT:
            return sqlite3_value_double(value_);
        case SQLITE_NULL:
            // NULL reads as 0. Callers that must return NULL check isNull first.
            return 0;
        default: {
            auto parsed = parseNumber(rawText(value_), nls().decimalSeparator);
            if (!parsed) {
                throw invalidNumber();
            }
            return *parsed;
        }
    }
}

long long Arg::integer() const {
    if (isInteger()) {
        return sqlite3_value_int64(value_);
    }
    const double value = std::trunc(number());
    // Keeps the cast within the range of long long. NaN also fails this test and raises the
    // overflow.
    if (!(std::fabs(value) < 9.2e18)) {
        throw OracleError("ORA-01426: numeric overflow");
    }
    return static_cast<long long>(value);
}

void resultText(sqlite3_context* context, const std::string& text) {
    if (text.empty()) {
        sqlite3_result_null(context);
    } else {
        sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

void resultNumber(sqlite3_context* context, double value) {
    if (!std::isfinite(value)) {
        throw OracleError("ORA-01426: numeric overflow");
    }
    // Whole values up to 9e15 are integers a double holds exactly, so 3.0 returns as INTEGER 3.
    // Larger or fractional values stay REAL.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
        sqlite3_result_int64(context, static_cast<long long>(value));
    } else {
        sqlite3_result_double(context, value);
    }
}

namespace {
constexpr unsigned int kDateSubtype = 'D';
}  // namespace

bool Arg::isDate() const {
    // A NULL never counts as a date, even if it carries a subtype.
    return sqlite3_value_type(value_) != SQLITE_NULL &&
           sqlite3_value_subtype(value_) == kDateSubtype;
}

void resultDate(sqlite3_context* context, double serial) {
    sqlite3_result_double(context, serial);
    sqlite3_result_subtype(context, kDateSubtype);
}

void registerFunction(sqlite3* db, const char* name, int argumentCount, SqlFunction function,
                      bool deterministic) {
    // SQLITE_SUBTYPE lets the function read the date subtype of its arguments.
    // SQLITE_RESULT_SUBTYPE is added only where the library defines it.
    int flags = SQLITE_UTF8 | SQLITE_SUBTYPE | (deterministic ? SQLITE_DETERMINISTIC : 0);
#ifdef SQLITE_RESULT_SUBTYPE
    flags |= SQLITE_RESULT_SUBTYPE;
#endif
    // The real function travels as user data, and guarded is the entry point SQLite calls. Each
    // name and argument count pair is a separate registration.
    const int rc = sqlite3_create_function_v2(db, name, argumentCount, flags,
                                              reinterpret_cast<void*>(function), guarded, nullptr,
                                              nullptr, nullptr);
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register the SQL function ") + name + ": " +
                                 sqlite3_errmsg(db));
    }
}

}  // namespace zentro::suite::oracle
