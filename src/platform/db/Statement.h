#pragma once

#include <string>

#include "Binding.h"
#include "Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zentro::db {

// One prepared engine statement, finalised when it goes out of scope. Errors carry
// `reportedText`, the module's statement, so the user sees what was asked.
class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql, const std::string& reportedText);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A text of comments only prepares to nothing: running it does nothing.
    bool empty() const noexcept { return stmt_ == nullptr; }

    // Binds every parameter the statement uses from `values`, matching names
    // without regard to case. A parameter without a value is an error.
    void bind(const Bindings& values);

    // Advances to the next row; false when done. Throws DatabaseError.
    bool step();

    int columnCount() const;
    std::string columnName(int column) const;
    // The declared type of a table column, empty for a computed one.
    std::string declaredType(int column) const;
    // The column of the current row; `asDate` reads a number as a date-time.
    Value column(int column, bool asDate) const;

    // Rows changed by the last step of a write.
    int changes() const;

  private:
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string reportedText_;
};

// Whether a declared column type names a date (DATE, DATETIME, TIMESTAMP...).
bool isDateType(std::string_view declaredType);

}  // namespace zentro::db
