#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "suite/oracle/NlsSettings.h"

namespace zentro::suite::oracle {

// One argument of a built-in, read as Oracle reads it: the empty string is NULL, text
// converts to a number on demand (ORA-01722 when it is none), a number converts to text
// in Oracle's form.
class Arg {
  public:
    Arg(sqlite3_context* context, sqlite3_value* value) : context_(context), value_(value) {}

    bool isNull() const;
    bool isNumeric() const;  // stored as INTEGER or REAL
    bool isInteger() const;  // stored as INTEGER
    bool isText() const;
    // A date made by a built-in (SYSDATE, TO_DATE, TRUNC of one), not a column's number:
    // dates are day serials, so only a value handed straight from one built-in to
    // another can say it is a date.
    bool isDate() const;

    std::string text() const;   // "" for NULL
    double number() const;      // throws OracleError for text that is no number
    long long integer() const;  // number() truncated toward zero
    sqlite3_value* raw() const { return value_; }

  private:
    NlsSettings nls() const;

    sqlite3_context* context_;
    sqlite3_value* value_;
};

// Results in Oracle's terms: empty text is NULL; a whole number is an INTEGER.
void resultText(sqlite3_context* context, const std::string& text);
void resultNumber(sqlite3_context* context, double value);
// A date: its day serial, marked as a date for the built-in it is handed to.
void resultDate(sqlite3_context* context, double serial);

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

// Registers `function` under `name`; any exception it throws becomes the statement's
// error with the exception's text.
void registerFunction(sqlite3* db, const char* name, int argumentCount, SqlFunction function,
                      bool deterministic = true);

}  // namespace zentro::suite::oracle
