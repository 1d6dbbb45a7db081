/*
 * Helpers shared by the zentro-cli tests. They give each test its own temporary folder for the
 * database files and run the command line in-process, capturing its exit status and both output
 * streams. They also split output into lines, put the folder into argument lists, and read one
 * number back from the folder's SQLite files. A test builds a TempFolder, passes it as --db or
 * through withFolder, calls run, and then checks the database with countOf.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "suite/SuiteDatabase.h"

namespace zentro::cli::clitest {

namespace fs = std::filesystem;

// A fresh folder removed with everything in it when the test ends.
class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The name joins the current test's name and the process id, so different tests and
        // processes get different folders, and any leftover from an earlier run is removed. This
        // must be built inside a running test, because current_test_info is null outside one.
        path_ = fs::temp_directory_path() /
                ("zentro-cli-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string str() const { return path_.string(); }

  private:
    fs::path path_;
};

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun run(const std::vector<std::string>& args,
                  const CliServices& services = defaultServices()) {
    std::ostringstream out;
    std::ostringstream err;
    // runCli writes to string streams instead of the console, so a test reads both outputs after
    // the call.
    const int status = runCli(args, out, err, services);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline drops each newline. A trailing newline adds no empty last line, but a blank line in
    // the middle gives an empty string.
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// The arguments with "{db}" replaced by the folder.
inline std::vector<std::string> withFolder(std::vector<std::string> args,
                                           const TempFolder& folder) {
    for (auto& arg : args) {
        // Only an argument that equals "{db}" exactly is replaced, not one that merely contains
        // it.
        if (arg == "{db}") {
            arg = folder.str();
        }
    }
    return args;
}

// The first column of the first row of a plain SQL statement on the folder's stand-in.
inline long long countOf(const std::string& folder, const std::string& sql) {
    // The connection is opened with createIfMissing false, since the folder is expected to hold
    // the database already.
    suite::SuiteConnection connection({.folder = folder, .createIfMissing = false});
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection.handle(), sql.c_str(), -1, &statement, nullptr),
              SQLITE_OK)
        << sql;
    // Only the first row is read, and the step's result is not checked.
    sqlite3_step(statement);
    const long long count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

}  // namespace zentro::cli::clitest
