/*
 * Tests how the host hands its session to the module through ZENTRO.ZENTRO_SESSION.
 * writeSessionRows writes the marked parameters in order, replacing earlier marked rows and
 * keeping the rest, all or nothing. startHostSession sets the company and date format and refuses
 * a company the database lacks. Both report another connection's write in their own words, and
 * SessionHandover lets one host at a time hand its rows over. The table is read both through raw
 * sqlite3 and as the module reads it.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostTempFolder.h"
#include "host/HostError.h"
#include "host/SessionHandover.h"
#include "host/SessionRows.h"
#include "suite/SuiteDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"
#include "suite/oracle/NlsSettings.h"

#if ZENTRO_HOST_TEST_WITH_SESSION
#include "session/SessionParameters.h"
#endif

namespace zentro::host {
namespace {

using Row = std::tuple<std::string, std::string, long long>;

// Runs SQL and asserts success with the engine's message; the ASSERT only leaves this helper, not
// the calling test.
void run(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// Returns rows ordered by N_VALUE, which is the list order the host writes.
std::vector<Row> sessionRows(sqlite3* db) {
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(
                  db, "SELECT NAME, C_VALUE, N_VALUE FROM ZENTRO.ZENTRO_SESSION ORDER BY N_VALUE",
                  -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                          sqlite3_column_int64(statement, 2));
    }
    sqlite3_finalize(statement);
    return rows;
}

// Returns -1 when the query yields no row.
long long scalar(sqlite3* db, const char* sql) {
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

// Folder, user, company 7 and language 3, as the expected rows show.
const HostSession kSession{"/srv/plant", "ZENTRO", 7, 3};

// N_VALUE numbers the rows 1 to 4, and company and language are stored as text.
TEST(SessionRows, AreWrittenWithTheMarkerInListOrder) {
    suite::SuiteConnection connection;
    writeSessionRows(connection.handle(), kSession);
    const std::vector<Row> expected{
        {"*BDE*DATABASE FOLDER", "/srv/plant", 1},
        {"*BDE*USER NAME", "ZENTRO", 2},
        {"*BDE*DEFAULT COMPANY", "7", 3},
        {"*BDE*LANGUAGE", "3", 4},
    };
    EXPECT_EQ(sessionRows(connection.handle()), expected);
}

// No parameter name contains "PASSWORD".
TEST(SessionRows, NeverHandOverAPassword) {
    for (const SessionParameter& parameter : sessionParameters(kSession)) {
        EXPECT_EQ(parameter.name.find("PASSWORD"), std::string::npos) << parameter.name;
    }
}

// The two marked rows left over are replaced by the four new ones and OTHER stays, 4 + 1 = 5 rows.
// C_VALUE "4" is read through column_int64 and so compares equal to 4.
TEST(SessionRows, ReplaceMarkedRowsLeftOverAndKeepOthers) {
    suite::SuiteConnection connection;
    run(connection.handle(),
        "INSERT INTO ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
        "('*BDE*LANGUAGE', '2', 0), ('*BDE*DEFAULT COMPANY', '9', 5), ('OTHER', 'x', 1)");
    writeSessionRows(connection.handle(), {"/p", "U", 4, 1});
    const auto rows = sessionRows(connection.handle());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(scalar(connection.handle(),
                     "SELECT COUNT(*) FROM ZENTRO.ZENTRO_SESSION WHERE NAME = 'OTHER'"),
              1);
    EXPECT_EQ(scalar(connection.handle(),
                     "SELECT COUNT(*) FROM ZENTRO.ZENTRO_SESSION WHERE NAME = '*BDE*LANGUAGE'"),
              1);
    EXPECT_EQ(scalar(connection.handle(),
                     "SELECT C_VALUE FROM ZENTRO.ZENTRO_SESSION"
                     " WHERE NAME = '*BDE*DEFAULT COMPANY'"),
              4);
}

// The trigger aborts the insert of *BDE*LANGUAGE, the fourth row. Afterwards the table holds
// exactly the old row, so the removal of earlier marked rows is undone as well.
TEST(SessionRows, AFailedWriteReportsAndLeavesNothingHalfDone) {
    suite::SuiteConnection connection;
    run(connection.handle(),
        "INSERT INTO ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('*BDE*OLD', 'v', 1);"
        "CREATE TRIGGER ZENTRO.REFUSE_LANGUAGE BEFORE INSERT ON ZENTRO_SESSION"
        " WHEN NEW.NAME = '*BDE*LANGUAGE' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    try {
        writeSessionRows(connection.handle(), kSession);
        FAIL() << "no error";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("cannot write the session"), std::string::npos);
        EXPECT_EQ(error.exitCode(), kExitFailure);
    }
    const std::vector<Row> unchanged{{"*BDE*OLD", "v", 1}};
    EXPECT_EQ(sessionRows(connection.handle()), unchanged);
}

// Read as the module reads it, through the suite's driver.
db::Value suiteScalar(sqlite3* db, const std::string& sql) {
    // Wraps the open handle in a db::Database with the suite's driver. The first callback ignores
    // the statement, and the second stores column 0 of each row, so the last row wins and no row
    // leaves the value null.
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    database.adoptHandle(db);
    db::Value value;
    database.select(
        sql, {}, [](const db::Statement&) {},
        [&value](const db::Statement& row) { value = row.column(0, false); });
    return value;
}

// Company 7 must exist in ZENTRO_FIS.EMPRESA. Get_Empresa then returns it, and the date format
// variable is "DD/MM/YYYY".
TEST(HostSession, SetsTheSessionsCompanyAndFormatsAsTheLoginDoes) {
    suite::SuiteConnection connection;
    run(connection.handle(),
        "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Frigorífico')");
    startHostSession(connection.handle(), 7);
    EXPECT_EQ(
        suiteScalar(connection.handle(), "select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual")
            .asInteger(),
        7);
    const auto& variables = suite::sessionState(connection.handle()).packageVariables;
    const auto dateFormat = variables.find(std::string(suite::oracle::kDateFormatVariable));
    ASSERT_NE(dateFormat, variables.end());
    EXPECT_EQ(dateFormat->second, "DD/MM/YYYY");
}

// After the refusal no company is set, so Get_Empresa reads null.
TEST(HostSession, RefusesACompanyTheDatabaseDoesNotHave) {
    suite::SuiteConnection connection;
    run(connection.handle(),
        "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
    try {
        startHostSession(connection.handle(), 2);
        FAIL() << "accepted";
    } catch (const HostError& error) {
        EXPECT_STREQ(error.what(), "there is no company 2 in the database");
        EXPECT_EQ(error.exitCode(), kExitFailure);
    }
    EXPECT_TRUE(
        suiteScalar(connection.handle(), "select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual")
            .isNull());
}

// A second workstation starting while the first holds a write longer than the wait is
// told so, not handed the engine's words.
TEST(HostSession, AWorkstationStartingWhileAnotherWritesIsToldSo) {
    // Both connections share one folder. The busy timeout of 0 makes the starting connection fail
    // at once while the writer holds BEGIN IMMEDIATE, and both steps must give the workstation
    // message; after COMMIT, starting succeeds.
    testing::TempFolder folder;
    suite::SuiteConnection writer({folder.path().string()});
    suite::SuiteConnection starting({folder.path().string()});
    run(writer.handle(),
        "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
    sqlite3_busy_timeout(starting.handle(), 0);
    run(writer.handle(), "BEGIN IMMEDIATE; DELETE FROM ZENTRO.ZENTRO_SESSION");
    for (const auto& [what, step] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"start", [&] { startHostSession(starting.handle(), 1); }},
             {"session rows", [&] { writeSessionRows(starting.handle(), kSession); }}}) {
        SCOPED_TRACE(what);
        try {
            step();
            FAIL() << "wrote while another connection held the write";
        } catch (const HostError& error) {
            EXPECT_NE(std::string(error.what()).find("being changed at another workstation"),
                      std::string::npos)
                << error.what();
        }
    }
    run(writer.handle(), "COMMIT");
    EXPECT_NO_THROW(startHostSession(starting.handle(), 1));
}

// Two hosts starting on one folder at the same moment: the second waits until the first
// one's module has taken its session rows, so neither reads nor deletes the other's.
TEST(SessionHandover, OneHostAtATimeHandsItsSessionToTheModule) {
    using std::chrono::milliseconds;
    // The second connection first leaves marked rows as an earlier run would. With a 0 ms wait, a
    // second SessionHandover throws while the first has not been taken, and the first one's rows
    // replace the leftovers, so the count equals its parameter count.
    testing::TempFolder folder;
    suite::SuiteConnection first({folder.path().string()});
    suite::SuiteConnection second({folder.path().string()});
    writeSessionRows(second.handle(), {"/p", "LEFT OVER", 1, 1});  // an earlier run's rows

    SessionHandover handover(folder.path(), first.handle(), milliseconds(0));
    writeSessionRows(first.handle(), kSession);
    handover.releaseWhenTaken();
    EXPECT_FALSE(handover.handedOver()) << "clearing an earlier run's rows is no hand-over";
    try {
        SessionHandover other(folder.path(), second.handle(), milliseconds(0));
        FAIL() << "two hosts handed over at once";
    } catch (const HostError& error) {
        EXPECT_NE(std::string(error.what()).find("another workstation is starting"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(sessionRows(first.handle()).size(), sessionParameters(kSession).size());

    // Deleting the marked rows stands for the module taking them; only then is the hand-over done
    // and a new SessionHandover succeeds.
    run(first.handle(), "DELETE FROM ZENTRO.ZENTRO_SESSION WHERE NAME LIKE '*BDE*%'");
    EXPECT_TRUE(handover.handedOver());
    EXPECT_NO_THROW(SessionHandover(folder.path(), second.handle(), milliseconds(0)));
}

#if ZENTRO_HOST_TEST_WITH_SESSION
// The module's reading of the table gets exactly what the host meant.
TEST(SessionRows, ReachTheModuleAsConnectionParameters) {
    // The module finds each value under its name without the "*BDE*" marker, and reading the rows
    // leaves the table empty.
    suite::SuiteConnection connection;
    writeSessionRows(connection.handle(), kSession);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    database.adoptHandle(connection.handle());
    const db::ParameterList parameters = session::CarregaParametrosSessao(database);
    EXPECT_EQ(parameters.valueOr("LANGUAGE"), "3");
    EXPECT_EQ(parameters.valueOr("DEFAULT COMPANY"), "7");
    EXPECT_EQ(parameters.valueOr("USER NAME"), "ZENTRO");
    EXPECT_EQ(parameters.valueOr("DATABASE FOLDER"), "/srv/plant");
    EXPECT_TRUE(sessionRows(connection.handle()).empty());
}
#endif

}  // namespace
}  // namespace zentro::host
