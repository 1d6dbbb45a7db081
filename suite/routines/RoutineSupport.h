#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <sqlite3.h>

namespace zentro::suite::routines {

// A value going into or coming out of a routine: NULL, integer, real or text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A failure a routine reports to its caller, worded as the suite's database does
// ("ORA-20001: ..."), so the error window can word it for the user.
class RoutineError : public std::runtime_error {
  public:
    // `engineCode`: the engine's result code when a statement of the routine failed, so
    // that the caller still sees what the engine said (busy, disk full) through the call.
    explicit RoutineError(const std::string& message, int engineCode = 0)
        : std::runtime_error(message), engineCode_(engineCode) {}
    // A business refusal of the suite's packages.
    static RoutineError application(std::string_view text);

    int engineCode() const noexcept { return engineCode_; }

  private:
    int engineCode_;
};

// One prepared statement on the routine's own connection; finalized on every path.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds ?1, ?2, ... in order.
    template <typename... T>
    Statement& bindAll(const T&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }
    Statement& bind(int index, const SqlValue& value);
    Statement& bind(int index, std::int64_t value) { return bind(index, SqlValue(value)); }
    Statement& bind(int index, int value) { return bind(index, SqlValue(std::int64_t{value})); }
    Statement& bind(int index, double value) { return bind(index, SqlValue(value)); }
    Statement& bind(int index, const std::string& value) { return bind(index, SqlValue(value)); }
    Statement& bind(int index, const char* value) {
        return bind(index, SqlValue(std::string(value)));
    }
    Statement& bind(int index, const std::optional<std::int64_t>& value);
    Statement& bind(int index, const std::optional<double>& value);
    Statement& bind(int index, const std::optional<std::string>& value);

    // Advances to the next row; false when there is none left.
    bool step();
    // Runs a statement that returns no rows; answers the number of rows it changed.
    int run();
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::optional<std::int64_t> optionalInteger(int column) const;
    std::optional<double> optionalReal(int column) const;
    std::optional<std::string> optionalText(int column) const;
    SqlValue value(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The first column of the first row, or nothing when there is no row or it is NULL.
std::optional<std::int64_t> queryInteger(sqlite3* db, std::string_view sql,
                                         const std::vector<SqlValue>& args = {});
std::optional<double> queryReal(sqlite3* db, std::string_view sql,
                                const std::vector<SqlValue>& args = {});
std::optional<std::string> queryText(sqlite3* db, std::string_view sql,
                                     const std::vector<SqlValue>& args = {});

// The non-empty texts of the first column of every row, each once, in row order,
// joined by the separator; nothing when no row gives a text.
std::optional<std::string> joinDistinct(Statement& statement, std::string_view separator = ", ");

// The arguments of one call, read with Oracle's implicit conversions.
class Arguments {
  public:
    Arguments(int count, sqlite3_value** values) : count_(count), values_(values) {}

    int count() const { return count_; }
    bool isNull(int index) const;
    // Whole numbers; a text holding a number converts, anything else is ORA-01722.
    std::optional<std::int64_t> integer(int index) const;
    std::optional<double> real(int index) const;
    std::optional<std::string> text(int index) const;
    // A date as a day serial (REAL); texts "dd/mm/yyyy" and ISO dates convert.
    std::optional<double> date(int index) const;
    SqlValue value(int index) const;

    // The same value, failing with the routine's own message when it is missing.
    std::int64_t requiredInteger(int index, std::string_view what) const;
    double requiredDate(int index, std::string_view what) const;

  private:
    sqlite3_value* at(int index) const;
    // The argument when given and not NULL; nullptr otherwise.
    sqlite3_value* present(int index) const;

    int count_;
    sqlite3_value** values_;
};

// The call of one routine: its connection and arguments.
struct RoutineCall {
    sqlite3* db;
    Arguments args;
};

// Serial of the start of the day holding `serial` (Oracle's TRUNC of a date).
double dayOf(double serial);

}  // namespace zentro::suite::routines
