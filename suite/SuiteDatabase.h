#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace zentro::suite {

// Where the stand-in of the suite's database lives.
struct SuiteOpenOptions {
    // Folder holding main.db and one <SCHEMA>.db per schema; empty: everything in memory.
    std::string folder;
    // Create the folder and the databases when they do not exist yet.
    bool createIfMissing = true;
};

// The stand-in could not be opened; what() names the folder or file and the reason.
class SuiteOpenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The suite's schemas, attached under these names on every connection of the stand-in.
std::span<const std::string_view> suiteSchemas();

// Opens a configured connection of the stand-in: schemas attached (and created when
// new), double-quoted string literals off, foreign keys on, the session state, the
// sequences, the Oracle built-ins and the suite's routines registered. The caller
// closes it with sqlite3_close_v2. Throws SuiteOpenError.
sqlite3* openSuiteDatabase(const SuiteOpenOptions& options);

// Owns one connection of the stand-in and closes it when it goes.
class SuiteConnection {
  public:
    explicit SuiteConnection(const SuiteOpenOptions& options = {});
    ~SuiteConnection();
    SuiteConnection(SuiteConnection&& other) noexcept;
    SuiteConnection& operator=(SuiteConnection&& other) noexcept;
    SuiteConnection(const SuiteConnection&) = delete;
    SuiteConnection& operator=(const SuiteConnection&) = delete;

    sqlite3* handle() const noexcept { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace zentro::suite
