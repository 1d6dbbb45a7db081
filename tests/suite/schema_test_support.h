/*
 * Wraps the SQLite C API so tests can run a statement with positional values and read every row
 * back as variant cells, with any failure turned into a std::runtime_error carrying the engine's
 * message. query does all the work, and exec, scalar and failureOf are thin views on its rows or
 * its exception. TemporaryFolder gives a test a new directory that is deleted, together with its
 * contents, when the object goes out of scope.
 */
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zentro::suite::testing {

// A cell read back from the stand-in.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

// Runs one statement with positional values and returns its rows; throws the engine's
// message on failure.
inline std::vector<Row> query(sqlite3* db, const std::string& sql,
                              const std::vector<Cell>& values = {}) {
    sqlite3_stmt* stmt = nullptr;
    // The message is copied before finalizing so that the exception keeps the text reported for
    // the failed prepare.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        throw std::runtime_error(message);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] binds to the first placeholder.
        const int index = static_cast<int>(i) + 1;
        const Cell& value = values[i];
        if (const auto* n = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(stmt, index, *n);
        } else if (const auto* d = std::get_if<double>(&value)) {
            sqlite3_bind_double(stmt, index, *d);
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the text does not need to
            // outlive this call.
            sqlite3_bind_text(stmt, index, s->c_str(), -1, SQLITE_TRANSIENT);
        } else {
            // A monostate cell binds SQL NULL.
            sqlite3_bind_null(stmt, index);
        }
    }
    std::vector<Row> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        // Each cell's storage class in this row picks the variant alternative, so one column can
        // yield different alternatives on different rows.
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(std::int64_t{sqlite3_column_int64(stmt, c)});
                    break;
                case SQLITE_FLOAT:
                    row.emplace_back(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_NULL:
                    row.emplace_back(std::monostate{});
                    break;
                // Text and blob columns both end up here as std::string, which is built only up to
                // the first zero byte.
                default:
                    row.emplace_back(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
        }
        rows.push_back(std::move(row));
    }
    // The message is taken before finalizing. Rows already gathered are dropped when stepping
    // stopped on anything other than SQLITE_DONE.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(message);
    }
    return rows;
}

inline void exec(sqlite3* db, const std::string& sql) {
    query(db, sql);
}

// The single value of a one-row, one-column statement.
inline Cell scalar(sqlite3* db, const std::string& sql, const std::vector<Cell>& values = {}) {
    const auto rows = query(db, sql, values);
    // Zero rows, several rows or several columns all throw, with the statement text in the
    // message.
    if (rows.size() != 1 || rows.front().size() != 1) {
        throw std::runtime_error("expected one value from: " + sql);
    }
    return rows.front().front();
}

// The engine's message for a statement expected to fail; empty when it succeeded.
inline std::string failureOf(sqlite3* db, const std::string& sql) {
    // Any exception from query becomes its what() text, and a statement that succeeds yields an
    // empty string.
    try {
        query(db, sql);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// A fresh folder under the system's temporary folder, removed with its contents.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zentro-suite-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, which is why a
        // mutable string's data() is passed.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // Errors from remove_all go into the error_code, so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that only one object ever removes the folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace zentro::suite::testing
