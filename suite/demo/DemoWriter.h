#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zentro::suite::demo {

using Blob = std::vector<unsigned char>;

// One value of a demo row: NULL, integer, real, text or binary.
class Cell {
  public:
    Cell() = default;
    Cell(std::nullopt_t) {}
    Cell(int value) : value_(std::int64_t{value}) {}
    Cell(long value) : value_(std::int64_t{value}) {}
    Cell(long long value) : value_(std::int64_t{value}) {}
    Cell(double value) : value_(value) {}
    Cell(const char* value) : value_(std::string(value)) {}
    Cell(std::string value) : value_(std::move(value)) {}
    Cell(std::string_view value) : value_(std::string(value)) {}
    Cell(Blob value) : value_(std::move(value)) {}
    template <typename T>
    Cell(const std::optional<T>& value) {
        if (value) {
            *this = Cell(*value);
        }
    }

    const auto& value() const { return value_; }

  private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> value_;
};

using Row = std::initializer_list<std::pair<std::string_view, Cell>>;

// Writes the demo's rows. Statements are prepared once per text and finalized with the
// writer; every failure throws DemoDataError with the engine's message.
class DemoWriter {
  public:
    explicit DemoWriter(sqlite3* db) : db_(db) {}
    ~DemoWriter();
    DemoWriter(const DemoWriter&) = delete;
    DemoWriter& operator=(const DemoWriter&) = delete;

    // INSERT INTO table (columns...) VALUES (...).
    void insert(std::string_view table, Row row);
    // A statement with positional values ?1, ?2, ...; answers the rows it changed.
    int execute(std::string_view sql, std::initializer_list<Cell> values = {});
    // The first column of the first row, as an integer; nothing when there is no row
    // or the value is NULL.
    std::optional<std::int64_t> integer(std::string_view sql,
                                        std::initializer_list<Cell> values = {});
    // The first column of every row, as text.
    std::vector<std::string> texts(std::string_view sql);

    sqlite3* handle() const { return db_; }

  private:
    sqlite3_stmt* prepared(const std::string& sql);
    void bind(sqlite3_stmt* statement, int index, const Cell& cell);
    [[noreturn]] void fail(std::string_view sql);

    sqlite3* db_;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// All or nothing: a savepoint released on commit() and rolled back otherwise, so it
// also nests inside a transaction the caller already has open.
class DemoTransaction {
  public:
    explicit DemoTransaction(DemoWriter& writer);
    ~DemoTransaction();
    DemoTransaction(const DemoTransaction&) = delete;
    DemoTransaction& operator=(const DemoTransaction&) = delete;

    void commit();

  private:
    DemoWriter& writer_;
    bool done_ = false;
};

}  // namespace zentro::suite::demo
