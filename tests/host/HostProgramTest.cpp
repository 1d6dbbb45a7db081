// Runs the built zentro-host the way a person does, headless, against a folder of its own.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "HostProgramRunner.h"
#include "HostTempFolder.h"
#include "host/HostError.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Counts rows in ZENTRO_SESSION of the folder's ZENTRO.db. It returns -1 when preparing or
// stepping fails, for instance when the table does not exist.
long long sessionRowCount(const fs::path& folder) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2((folder / "ZENTRO.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    long long rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ZENTRO_SESSION", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        rows = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Compares the first eight bytes with the PNG signature. A shorter file leaves the stream failed
// and so gives false.
bool isPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, sizeof signature);
    return in && std::string(signature, 8) == std::string("\x89PNG\r\n\x1a\n", 8);
}

// Runs the real module library over a folder that does not exist yet, which the host sets up as a
// new demo database. The session table must end empty in both builds; the rest depends on
// ZENTRO_WITH_SCHEDULE_SCREEN.
TEST(HostProgram, ScreenshotOfTheScheduleOverANewDemoDatabase) {
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    const fs::path picture = temp.path() / "schedule.png";
    const Outcome outcome = runHostProgram(withDatabase(
        folder, {QStringLiteral("--language"), QStringLiteral("3"), QStringLiteral("--library"),
                 QStringLiteral(ZENTRO_MODULE_LIBRARY), QStringLiteral("--screenshot"),
                 text(picture), QStringLiteral("--timings")}));
    EXPECT_TRUE(fs::exists(folder / "main.db"));
    // DBSync read the session rows the host wrote and emptied the table.
    EXPECT_EQ(sessionRowCount(folder), 0);
#if ZENTRO_WITH_SCHEDULE_SCREEN
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    EXPECT_TRUE(isPng(picture));
    // Where the start-up time went, up to the schedule's first paint.
    const auto lines = hostLines(outcome.err);
    ASSERT_FALSE(lines.empty()) << outcome.err;
    // Only checks that each fragment is present in the last host line, not the order in which they
    // appear.
    for (const char* step : {"timings: Qt start ", ", open database ", ", load library ",
                             ", DBSync ", ", show and first search ", ", first paint ",
                             " ms after main, at steady ", " ms to the first paint"}) {
        EXPECT_NE(lines.back().find(step), std::string::npos) << step << " in " << lines.back();
    }
#else
    // Until the library carries the schedule screen, its opening reports through the
    // module's error path; the host answers that message, reports it on one line and
    // writes no picture. Once the screen is linked in, the branch above applies.
    EXPECT_EQ(outcome.exitCode, kExitNoScreen);
    EXPECT_EQ(hostLines(outcome.err),
              std::vector<std::string>{"zentro-host: the module opened no schedule screen; it "
                                       "said: A tela de escala de abate não está disponível "
                                       "nesta versão."});
    EXPECT_FALSE(fs::exists(picture));
#endif
}

// Checks kExitFailure and exactly one host line; rfind(start, 0) == 0 makes start a prefix, so the
// rest of the line is free.
void expectOneLineError(const Outcome& outcome, const std::string& start) {
    EXPECT_EQ(outcome.exitCode, kExitFailure);
    const auto lines = hostLines(outcome.err);
    ASSERT_EQ(lines.size(), 1u) << outcome.err;
    EXPECT_EQ(lines.front().rfind(start, 0), 0u) << outcome.err;
}

// The named library is never created in the fresh folder. The message ends in ": ", followed by
// the loader's own reason, which is left unchecked.
TEST(HostProgram, AMissingLibraryIsAOneLineError) {
    TempFolder temp;
    const Outcome outcome = runHostProgram(withDatabase(
        temp.path() / "plant",
        {QStringLiteral("--library"), text(temp.path() / "libzentro_escala_abate.so")}));
    expectOneLineError(outcome, "zentro-host: cannot load the module library \"" +
                                    (temp.path() / "libzentro_escala_abate.so").string() + "\": ");
}

// The library loads but lacks the module's exports, and the one-line error names DBSync.
TEST(HostProgram, ALibraryWithoutTheExportsIsAOneLineError) {
    TempFolder temp;
    const Outcome outcome = runHostProgram(withDatabase(
        temp.path() / "plant",
        {QStringLiteral("--library"), QStringLiteral(ZENTRO_HOST_TEST_FOREIGN_LIBRARY)}));
    expectOneLineError(outcome, std::string("zentro-host: the module library \"") +
                                    ZENTRO_HOST_TEST_FOREIGN_LIBRARY + "\" has no export DBSync");
}

// Here the temporary folder itself is the database folder, and its main.db holds plain text.
TEST(HostProgram, AnUnreadableDatabaseIsAOneLineError) {
    TempFolder temp;
    std::ofstream(temp.path() / "main.db") << "this is not an SQLite database, only text";
    const Outcome outcome = runHostProgram(withDatabase(temp.path(), {}));
    expectOneLineError(outcome, "zentro-host: The suite's database ");
}

// The new demo database is run with company 99, and the one-line error names that company.
TEST(HostProgram, ACompanyTheDatabaseDoesNotHaveIsAOneLineError) {
    TempFolder temp;
    const Outcome outcome = runHostProgram(
        withDatabase(temp.path() / "plant",
                     {QStringLiteral("--company"), QStringLiteral("99"),
                      QStringLiteral("--library"), QStringLiteral(ZENTRO_MODULE_LIBRARY)}));
    expectOneLineError(outcome, "zentro-host: there is no company 99 in the database");
}

#if ZENTRO_WITH_SCHEDULE_SCREEN
// Nobody answers an unattended run: the error window of a damaged database is answered
// as by its OK, its text repeated on standard error, and the run ends as failed.
TEST(HostProgram, AScreenshotOverADamagedDatabaseAnswersTheErrorAndFails) {
    // The first run builds the demo database and must succeed. Then a table is dropped from
    // ZENTRO_PEC.db so that the second run's module meets a damaged database.
    TempFolder temp;
    const fs::path folder = temp.path() / "plant";
    const QStringList library{QStringLiteral("--library"), QStringLiteral(ZENTRO_MODULE_LIBRARY)};
    const QStringList first{QStringLiteral("--screenshot"), text(temp.path() / "first.png")};
    ASSERT_EQ(runHostProgram(withDatabase(folder, library + first)).exitCode, kExitOk);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "ZENTRO_PEC.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE LOTE_ABATE_CURRAL", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    const Outcome outcome =
        runHostProgram(withDatabase(folder, library + QStringList{QStringLiteral("--screenshot"),
                                                                  text(temp.path() / "x.png")}));

    // There are at least two host lines: first the repeated message naming the missing table, last
    // the error report.
    EXPECT_EQ(outcome.exitCode, kExitNoScreen) << outcome.err;
    const auto lines = hostLines(outcome.err);
    ASSERT_GE(lines.size(), 2u) << outcome.err;
    EXPECT_EQ(lines.front().rfind("zentro-host: the module said: ", 0), 0u) << outcome.err;
    EXPECT_NE(lines.front().find("LOTE_ABATE_CURRAL"), std::string::npos) << outcome.err;
    EXPECT_EQ(lines.back().rfind("zentro-host: the module reported an error: ", 0), 0u)
        << outcome.err;
}
#endif

// --modal is refused as unknown; modal is the default and only --non-modal changes it.
TEST(HostProgram, BadOptionsAreOneLineErrors) {
    expectOneLineError(runHostProgram({QStringLiteral("--language"), QStringLiteral("9")}),
                       "zentro-host: --language must be 1, 2 or 3, not \"9\"");
    expectOneLineError(runHostProgram({QStringLiteral("--modal")}),
                       "zentro-host: Unknown option 'modal'.");
}

// The help goes to standard output and ends with kExitOk.
TEST(HostProgram, HelpListsTheOptions) {
    const Outcome outcome = runHostProgram({QStringLiteral("--help")});
    EXPECT_EQ(outcome.exitCode, kExitOk);
    for (const char* option : {"--db DIR", "--language 1|2|3", "--company N", "--non-modal",
                               "--library PATH", "--screenshot FILE"}) {
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
    }
}

// A machine without a display (no platform Qt can open) still gets the help and the
// refusal of a bad option.
TEST(HostProgram, HelpAndBadOptionsNeedNoDisplay) {
    // This platform name cannot be opened, so both help and the refusal of bad options must be
    // handled before Qt's platform starts.
    QProcessEnvironment noDisplay;
    noDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));

    const Outcome help = runHostProgram({QStringLiteral("--help")}, noDisplay);
    EXPECT_EQ(help.exitCode, kExitOk) << help.err;
    EXPECT_NE(help.out.find("--fresh-demo"), std::string::npos);

    expectOneLineError(
        runHostProgram({QStringLiteral("--language"), QStringLiteral("9")}, noDisplay),
        "zentro-host: --language must be 1, 2 or 3, not \"9\"");
}

}  // namespace
}  // namespace zentro::host
