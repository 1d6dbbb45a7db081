/*
 * Tests openHostDatabase, which opens a plant folder of SQLite files or creates one. A new or
 * empty folder gets the demo plant with lots dated on the given day, while an existing plant is
 * opened as it is. A damaged or half-written plant is refused with a HostError that names the
 * folder and carries kExitFailure. The kDemoIncompleteMarker file marks a demo write that did not
 * finish, and only the fresh-demo flag rebuilds such a plant. Counts are read directly through
 * SQLite on the returned connection's handle.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <string>

#include "HostTempFolder.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A fixed day passed as today, so kTodaysLots counts a known date.
const db::DateTime kToday = db::DateTime::date(2026, 12, 15);

// Gives the first column of the first row, or -1 when the statement yields no row; a prepare
// failure is reported without stopping the test.
long long count(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    long long value = -1;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

constexpr const char* kCompanies = "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA";
// Days since 1899-12-30 of 2026-12-15.
constexpr const char* kTodaysLots =
    "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA = julianday('2026-12-15') - 2415018.5";

TEST(HostDatabase, ANewFolderIsCreatedWithTheDemoPlantForToday) {
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    // The folder does not exist yet; it is created and filled.
    suite::SuiteConnection connection = openHostDatabase(folder, kToday);
    EXPECT_TRUE(fs::exists(folder / "main.db"));
    EXPECT_FALSE(fs::exists(folder / kDemoIncompleteMarker)) << "the demo is complete";
    EXPECT_GT(count(connection.handle(), kCompanies), 0);
    EXPECT_GT(count(connection.handle(), kTodaysLots), 0);
}

TEST(HostDatabase, AnEmptyExistingFolderIsFilledToo) {
    TempFolder temp;
    suite::SuiteConnection connection = openHostDatabase(temp.path(), kToday);
    EXPECT_GT(count(connection.handle(), kCompanies), 0);
}

TEST(HostDatabase, AnExistingDatabaseIsOpenedAsItIs) {
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    long long lots = 0;
    {
        suite::SuiteConnection first = openHostDatabase(folder, kToday);
        ASSERT_EQ(sqlite3_exec(first.handle(),
                               "INSERT INTO ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE)"
                               " VALUES ('MARK', 'kept', 1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        lots = count(first.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE");
    }
    // Another day: an existing plant keeps its rows and gets no second set.
    suite::SuiteConnection again = openHostDatabase(folder, db::DateTime::date(2027, 1, 3));
    EXPECT_EQ(count(again.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), lots);
    EXPECT_EQ(
        count(again.handle(), "SELECT COUNT(*) FROM ZENTRO.ZENTRO_SESSION WHERE NAME = 'MARK'"), 1);
    EXPECT_GT(count(again.handle(), kTodaysLots), 0);
}

// Opening must throw HostError whose message holds both the given text and the folder path, with
// the failure exit code; returning normally fails the test.
void expectRefused(const fs::path& folder, const std::string& part) {
    try {
        openHostDatabase(folder, kToday);
        FAIL() << "opened " << folder;
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos)
            << error.what();
        EXPECT_EQ(error.exitCode(), kExitFailure);
    }
}

TEST(HostDatabase, AFileInPlaceOfTheFolderIsRefused) {
    TempFolder temp;
    const fs::path file = temp.path() / "plant";
    std::ofstream(file) << "not a folder";
    expectRefused(file, "not a folder");
}

// main.db exists but holds plain text, so SQLite cannot read it.
TEST(HostDatabase, AnUnreadableDatabaseIsRefused) {
    TempFolder temp;
    std::ofstream(temp.path() / "main.db") << "this is not an SQLite database, only text";
    expectRefused(temp.path(), "cannot be opened");
}

// An existing plant that lost a schema's file, or whose file was emptied, is refused by
// name: opened, it would look like a plant without data and be filled as one.
TEST(HostDatabase, AMissingOrEmptySchemaFileIsRefusedByName) {
    // Each case first opens the plant normally, then damages ZENTRO_PEC.db in its own way.
    struct Case {
        const char* name;
        void (*damage)(const fs::path& file);
        const char* says;
    };
    for (const Case& c :
         {Case{"removed", [](const fs::path& file) { fs::remove(file); }, "is missing"},
          Case{"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }, "is empty"},
          Case{"without tables",
               [](const fs::path& file) {
                   fs::remove(file);
                   sqlite3* db = nullptr;
                   // Setting user_version makes SQLite write the file's header, so the file is a
                   // non-empty database with no tables, unlike the emptied case.
                   sqlite3_open(file.c_str(), &db);
                   sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
                   sqlite3_close(db);
               },
               "holds no tables"}}) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const fs::path folder = temp.path() / "plant";
        openHostDatabase(folder, kToday);
        const fs::path file = folder / "ZENTRO_PEC.db";
        c.damage(file);
        // The size is recorded so the refusal can be shown to leave the file untouched; a missing
        // file counts as 0.
        const auto sizeBefore = fs::exists(file) ? fs::file_size(file) : 0;
        expectRefused(folder, "\"ZENTRO_PEC.db\" " + std::string(c.says));
        EXPECT_EQ(fs::exists(file) ? fs::file_size(file) : 0, sizeBefore) << "left as it was";
    }
}

TEST(HostDatabase, AFolderThatCannotBeCreatedIsRefusedAndLeavesNothing) {
    TempFolder temp;
    // A regular file blocks the path, so no folder can be created beneath it.
    const fs::path blocker = temp.path() / "file";
    std::ofstream(blocker) << "x";
    expectRefused(blocker / "plant", "cannot");
    EXPECT_FALSE(fs::exists(blocker / "plant"));
}

// A first start stopped while it wrote the demo: the tables exist, the rows do not.
TEST(HostDatabase, ADemoStoppedWhileBeingWrittenIsRefusedUntilAFreshDemoIsAskedFor) {
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    fs::create_directories(folder);
    std::ofstream(folder / kDemoIncompleteMarker) << "left by the stopped start";
    { suite::SuiteConnection stopped({folder.string(), true}); }

    // The refusal names the incomplete state and the option that rebuilds it.
    expectRefused(folder, "is incomplete");
    expectRefused(folder, "--fresh-demo");

    {
        // The third argument asks for a fresh demo: the plant is filled and the marker removed, so
        // a plain open succeeds afterwards.
        suite::SuiteConnection fresh = openHostDatabase(folder, kToday, true);
        EXPECT_GT(count(fresh.handle(), kCompanies), 0);
        EXPECT_GT(count(fresh.handle(), kTodaysLots), 0);
    }
    EXPECT_FALSE(fs::exists(folder / kDemoIncompleteMarker));
    suite::SuiteConnection again = openHostDatabase(folder, kToday);
    EXPECT_GT(count(again.handle(), kCompanies), 0);
}

TEST(HostDatabase, FreshDemoLeavesACompleteDatabaseAsItIs) {
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    { suite::SuiteConnection first = openHostDatabase(folder, kToday); }
    ASSERT_TRUE(fs::exists(folder / "main.db"));
    // With no marker present the fresh-demo request changes nothing, so the lots stay on the first
    // open's day.
    suite::SuiteConnection again = openHostDatabase(folder, db::DateTime::date(2027, 1, 3), true);
    EXPECT_GT(count(again.handle(), kTodaysLots), 0) << "still the first demo's days";
}

}  // namespace
}  // namespace zentro::host
