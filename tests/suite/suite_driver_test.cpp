/*
 * Tests SuiteDriver, the driver named ORACLE that rewrites statements into scripts of steps and
 * opens SQLite connections carrying per-connection session state. A local run() helper executes a
 * script the way a caller would: it binds named integers and reads back the first column of the
 * last row. This lets tests check that adapted Oracle-style SQL computes the expected values on
 * SQLite. The tests cover the adaptation cache, opening in memory or on a folder's files, and
 * enabling a role with a password taken from the environment. They also cover how transactionEnded
 * replays or drops the callbacks queued in the session state on rollback or commit.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/DatabaseError.h"
#include "platform/db/ParameterList.h"
#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"
#include "suite/oracle_test_support.h"

namespace zentro::suite::testing {
namespace {

namespace fs = std::filesystem;

// Deleter so that unique_ptr closes the handle with sqlite3_close_v2, which defers the close until
// any statements still open are finalized instead of failing.
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// Runs the steps of an adapted statement the simple way: Sql steps with the named values
// given, Commit steps commit an open transaction. Answers the first column of the last
// row read, as evaluate() writes values.
std::string run(sqlite3* db, const db::Script& script,
                const std::map<std::string, long long>& values = {}) {
    // A script that reads no row answers this text, so a test can tell it apart from a NULL
    // column, which gives "NULL".
    std::string last = "no row";
    for (const auto& step : script.steps) {
        if (step.kind == db::ScriptStep::Kind::Commit) {
            // COMMIT only when a transaction is open. Outside one, sqlite3_get_autocommit is
            // nonzero and there is nothing to commit.
            if (!sqlite3_get_autocommit(db)) {
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }
            continue;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, step.sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
        // Every value is offered to every step. sqlite3_bind_parameter_index answers 0 for a name
        // the step lacks, so unused names are skipped; {"empresa", 7} binds only the steps that
        // contain :empresa.
        for (const auto& [name, value] : values) {
            if (int index = sqlite3_bind_parameter_index(stmt, (":" + name).c_str())) {
                sqlite3_bind_int64(stmt, index, value);
            }
        }
        int rc = SQLITE_ROW;
        // Each row overwrites last, so after the loop it holds the first column of the final row
        // read across all steps.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            last = reinterpret_cast<const char*>(
                sqlite3_column_text(stmt, 0) ? sqlite3_column_text(stmt, 0)
                                             : reinterpret_cast<const unsigned char*>("NULL"));
        }
        sqlite3_finalize(stmt);
        // Failures to prepare and failures to step both become std::runtime_error, which the tests
        // expect when a statement is refused.
        if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    return last;
}

TEST(SuiteDriverTest, IsTheOracleDriverAndAdaptsEachStatementOnce) {
    SuiteDriver driver;
    EXPECT_EQ(driver.name(), "ORACLE");
    const auto first = driver.adapt("SELECT SYSDATE \"Data\" FROM DUAL");
    const auto again = driver.adapt("SELECT SYSDATE \"Data\" FROM DUAL");
    // Adapting the same text twice answers the same shared script, and the cache holds one entry.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(driver.cachedStatements(), 1u);
    // The (+) outer-join marker is not adapted, and adapt reports it as a DatabaseError.
    EXPECT_THROW(driver.adapt("SELECT A.X (+) FROM DUAL"), db::DatabaseError);
}

TEST(SuiteDriverTest, ConnectsInMemoryWithoutAFolderAndRunsTheModulesStatements) {
    SuiteDriver driver;
    // Without a folder parameter the connection is in memory. USER NAME sets what the user
    // expression answers.
    Connection db(driver.connect(db::ParameterList{{"USER NAME=ZENTRO"}}));
    ASSERT_NE(db, nullptr);
    // The session clock is replaced so that SYSDATE answers a fixed moment, which TO_CHAR then
    // formats as day/month/year hour:minute.
    sessionState(db.get()).clock = [] { return db::DateTime{2024, 3, 15, 14, 30, 45}; };

    EXPECT_EQ(run(db.get(), *driver.adapt("select user \"USER\" from dual")), "ZENTRO");
    EXPECT_EQ(run(db.get(), *driver.adapt("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI') "
                                          "\"Data\" FROM DUAL")),
              "15/03/2024 14:30");
    const auto next = driver.adapt("SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL");
    // Each NEXTVAL on the same connection advances the sequence by one, whatever its start value.
    const long long one = std::stoll(run(db.get(), *next));
    EXPECT_EQ(std::stoll(run(db.get(), *next)), one + 1);

    // SET_EMPRESA keeps the bound company in the session state, and Get_Empresa reads it back,
    // seen here as text.
    run(db.get(), *driver.adapt("BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;"),
        {{"empresa", 7}});
    EXPECT_EQ(
        run(db.get(), *driver.adapt("select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual")),
        "7");
}

TEST(SuiteDriverTest, TheRoleStatementEnablesTheRoleWithTheConfiguredPassword) {
    // The expected role password comes from the ZENTRO_ROLE_PASSWORD environment variable. It is
    // set before the driver is built and removed at the end.
    setenv("ZENTRO_ROLE_PASSWORD", "OUTRA9SENHA", 1);
    SuiteDriver driver;
    Connection db(driver.connect({}));
    // A wrong password fails when run and leaves roleEnabled false.
    EXPECT_THROW(run(db.get(), *driver.adapt("SET ROLE ZENTRO_USER IDENTIFIED BY ERRADA")),
                 std::runtime_error);
    EXPECT_FALSE(sessionState(db.get()).roleEnabled);
    run(db.get(), *driver.adapt("SET ROLE ZENTRO_USER IDENTIFIED BY OUTRA9SENHA"));
    EXPECT_TRUE(sessionState(db.get()).roleEnabled);
    // Neither SET ROLE statement ended up in the adaptation cache.
    EXPECT_EQ(driver.cachedStatements(), 0u);
    unsetenv("ZENTRO_ROLE_PASSWORD");
}

class TemporaryFolder {
  public:
    // The name uses the steady clock's tick count so that it differs between runs. The folder
    // itself is not created here.
    TemporaryFolder()
        : path_(fs::temp_directory_path() /
                ("zentro-driver-" +
                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()))) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when the folder is missing or
        // cannot be removed.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

TEST(SuiteDriverTest, ConnectsToTheFilesOfTheFolderParameter) {
    TemporaryFolder folder;
    SuiteDriver driver;
    const auto next = driver.adapt("SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL FROM DUAL");
    long long first = 0;
    {
        Connection db(
            driver.connect(db::ParameterList{{"DATABASE FOLDER=" + folder.path().string()}}));
        first = std::stoll(run(db.get(), *next));
    }
    // Given a folder, the driver keeps its database in main.db inside it.
    EXPECT_TRUE(fs::exists(folder.path() / "main.db"));
    // The parameter's name is matched without regard to case; the sequence kept its value.
    Connection reopened(
        driver.connect(db::ParameterList{{"database folder=" + folder.path().string()}}));
    // The sequence kept its value across connections, so the next value follows the first by one.
    EXPECT_EQ(std::stoll(run(reopened.get(), *next)), first + 1);
}

TEST(SuiteDriverTest, AFolderThatCannotBeUsedIsADatabaseError) {
    TemporaryFolder folder;
    fs::create_directories(folder.path());
    // A plain file stands where a folder is expected, so connect must throw DatabaseError instead
    // of opening it.
    const fs::path file = folder.path() / "um-arquivo";
    std::ofstream(file) << "x";
    SuiteDriver driver;
    EXPECT_THROW(driver.connect(db::ParameterList{{"DATABASE FOLDER=" + file.string()}}),
                 db::DatabaseError);
}

class TransactionEndTest : public ::testing::Test {
  protected:
    // Each test gets an in-memory connection, a temporary log table and one queued callback that
    // inserts a row into that table.
    TransactionEndTest() : db_(driver_.connect({})) {
        sqlite3_exec(db_.get(), "CREATE TEMP TABLE LOG_AUTONOMO (TEXTO TEXT)", nullptr, nullptr,
                     nullptr);
        // replayAfterRollback holds callbacks that transactionEnded runs after a rollback, for
        // writes that must outlive it.
        sessionState(db_.get()).replayAfterRollback.push_back([](sqlite3* db) {
            sqlite3_exec(db, "INSERT INTO LOG_AUTONOMO VALUES ('log')", nullptr, nullptr, nullptr);
        });
    }
    std::string logRows() const { return evaluate(db_.get(), "COUNT(*) FROM LOG_AUTONOMO"); }

    SuiteDriver driver_;
    Connection db_;
};

TEST_F(TransactionEndTest, ARollbackReplaysTheAutonomousWritesOnce) {
    // false marks a rollback. The queued insert runs once and the queue empties, so a second
    // rollback adds nothing.
    driver_.transactionEnded(db_.get(), false);
    EXPECT_EQ(logRows(), "1");
    EXPECT_TRUE(sessionState(db_.get()).replayAfterRollback.empty());
    driver_.transactionEnded(db_.get(), false);
    EXPECT_EQ(logRows(), "1");
}

TEST_F(TransactionEndTest, ACommitForgetsThemWithoutReplaying) {
    // true marks a commit. The queue is cleared and no callback runs.
    driver_.transactionEnded(db_.get(), true);
    EXPECT_EQ(logRows(), "0");
    EXPECT_TRUE(sessionState(db_.get()).replayAfterRollback.empty());
}

TEST_F(TransactionEndTest, AReplayThatFailsIsADatabaseErrorAndIsNotRetried) {
    auto& replays = sessionState(db_.get()).replayAfterRollback;
    // The failing callback is put first. Its error comes out as DatabaseError and the queue is
    // still emptied, so a later rollback does not retry it.
    replays.insert(replays.begin(), [](sqlite3*) { throw std::runtime_error("disco cheio"); });
    EXPECT_THROW(driver_.transactionEnded(db_.get(), false), db::DatabaseError);
    EXPECT_TRUE(sessionState(db_.get()).replayAfterRollback.empty());
}

// transactionEnded must accept a plain SQLite handle that the driver did not open, and must not
// throw for it.
TEST(SuiteDriverTransactionTest, AConnectionOfAnotherEngineHasNothingToSettle) {
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    Connection db(plain);
    SuiteDriver driver;
    EXPECT_NO_THROW(driver.transactionEnded(db.get(), false));
}

}  // namespace
}  // namespace zentro::suite::testing
