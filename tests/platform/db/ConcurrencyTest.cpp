/*
 * Tests how Database behaves when another connection on the same file holds the write lock:
 * waiting through the busy timeout and callback, failing with a busy error, outermost savepoints,
 * and scripted blocks that commit inside the caller's transaction. TwoConnections creates a
 * temporary file with table T, opens a plain connection named other, and points a
 * SqliteDriver-backed Database at the file. SelfCommitThenOtherWrites swaps in a RecordingDriver
 * whose hook makes other take the lock right after a commit. The last test checks how isBusy
 * classifies errors.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "DbTestSupport.h"
#include "RecordingDriver.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "platform/db/SqliteDriver.h"
#include "platform/db/TransactionGuard.h"

namespace zentro::db {
namespace {

using namespace std::chrono_literals;

// Two workstations on one database file: `other` is a plain connection that holds a
// write while the component under test (`db`, a connection of its own) works.
class TwoConnections : public ::testing::Test {
  protected:
    // mkdtemp replaces the XXXXXX with a unique name, so separate runs never share a database
    // file.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zentro-db-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        const std::string file = (folder_ / "plant.db").string();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        other.reset(raw);
        test::run(other.get(), "create table T (A integer primary key)");
        // The Database learns the file only through DATABASE NAME. Each test opens it after
        // setting its timeout and callback.
        db.setParams(ParameterList({"DATABASE NAME=" + file}));
    }
    // Both connections are closed before the folder is removed, so no handle is left on the file.
    void TearDown() override {
        db.close();
        other.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string count() { return test::scalar(other.get(), "select count(*) from T"); }
    // The other workstation starts writing and keeps its transaction open.
    void otherHoldsAWrite() {
        // BEGIN IMMEDIATE takes the write lock at once and keeps row 100 uncommitted until a later
        // commit.
        test::run(other.get(), "begin immediate; insert into T values (100)");
    }

    std::filesystem::path folder_;
    test::HostConnection other;
    Database db{"Data_Base", std::make_shared<SqliteDriver>()};
};

// The read inside the guard meets the lock. The callback commits the other write, so the wait
// ends, the read counts row 100 (N=1), and the insert makes the total 2.
TEST_F(TwoConnections, ASaveThatReadsBeforeWritingWaitsItsTurnAndThenSucceeds) {
    db.setBusyTimeout(60s);
    int waits = 0;
    db.setOnBusyWait([&] {
        ++waits;
        test::run(other.get(), "commit");
    });
    db.open();
    otherHoldsAWrite();

    TransactionGuard save(db);
    Query read(db);
    read.setText("select count(*) N from T");
    read.open();
    db.execute("insert into T values (1)");
    save.commit();

    EXPECT_EQ(waits, 1) << "the save waited for the other write instead of failing";
    EXPECT_EQ(read.field("N").asInteger(), 1) << "it read after the other write ended";
    EXPECT_EQ(count(), "2");
}

// Even with a zero timeout the callback runs once before the busy error. The guard leaves no
// transaction, so after other commits only row 100 exists.
TEST_F(TwoConnections, AWriteHeldLongerThanTheWaitEndsInABusyErrorAndNoTransaction) {
    db.setBusyTimeout(0ms);
    int waits = 0;
    db.setOnBusyWait([&] { ++waits; });
    db.open();
    otherHoldsAWrite();

    try {
        TransactionGuard save(db);
        db.execute("insert into T values (1)");
        save.commit();
        FAIL() << "the save went through while the other connection wrote";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(isBusy(error)) << error.what();
    }
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(db.inTransaction());
    test::run(other.get(), "commit");
    EXPECT_EQ(count(), "1");
}

// The outermost savepoint waits for the lock and sees row 100, and release commits. The second
// block is never released, so destroying it rolls back row 2.
TEST_F(TwoConnections, AnOutermostSavepointTakesTheWriteLockAndCommitsOnRelease) {
    db.setBusyTimeout(60s);
    db.setOnBusyWait([&] { test::run(other.get(), "commit"); });
    db.open();
    otherHoldsAWrite();
    {
        Savepoint block(db.handle());
        EXPECT_TRUE(block.outermost());
        EXPECT_EQ(test::scalar(db.handle(), "select count(*) from T"), "1");
        test::run(db.handle(), "insert into T values (1)");
        block.release();
    }
    EXPECT_NE(sqlite3_get_autocommit(db.handle()), 0) << "released and committed";
    EXPECT_EQ(count(), "2");

    {
        Savepoint block(db.handle());
        test::run(db.handle(), "insert into T values (2)");
    }
    EXPECT_NE(sqlite3_get_autocommit(db.handle()), 0) << "rolled back when not released";
    EXPECT_EQ(count(), "2");
}

// A block that commits by itself inside the caller's transaction, and the other
// workstation that takes the write lock in the instant after that commit.
class SelfCommitThenOtherWrites : public TwoConnections {
  protected:
    // The base class opened db, so it is closed first and the new driver takes effect when it
    // reopens. With a zero timeout any meeting with the lock fails at once. std::exchange clears
    // the flag, so other takes the lock after one commit only.
    void SetUp() override {
        TwoConnections::SetUp();
        db.close();
        db.setDriver(driver);
        db.setBusyTimeout(0ms);
        driver->afterEnd = [this](bool committed) {
            if (committed && std::exchange(otherWaiting_, false)) {
                otherHoldsAWrite();
            }
        };
        // MOVE inserts and commits inside its own step list; MOVE_AND_MORE adds another insert
        // after that commit.
        driver->addScript("MOVE", {{ScriptStep::Kind::Sql, "insert into T values (1)"},
                                   {ScriptStep::Kind::Commit, ""}});
        driver->addScript("MOVE_AND_MORE", {{ScriptStep::Kind::Sql, "insert into T values (1)"},
                                            {ScriptStep::Kind::Commit, ""},
                                            {ScriptStep::Kind::Sql, "insert into T values (2)"}});
        db.open();
    }
    void otherWritesAfterTheNextCommit() { otherWaiting_ = true; }

    std::shared_ptr<test::RecordingDriver> driver = std::make_shared<test::RecordingDriver>();

  private:
    bool otherWaiting_ = false;
};

// Before, the transaction started again right after the block's commit, met the other
// write and failed busy although the move was kept.
TEST_F(SelfCommitThenOtherWrites, ACommandThatEndsWithTheBlocksCommitSucceeds) {
    // The command's work ends with the block's commit, so the guard's commit starts nothing new
    // that could meet the lock. Rows 0 and 1 plus row 100 make 3, and exactly one commit is
    // counted.
    const auto committedBefore = db.commitCount();
    otherWritesAfterTheNextCommit();
    {
        TransactionGuard command(db);
        db.execute("insert into T values (0)");
        db.execute("MOVE");
        command.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(sqlite3_get_autocommit(db.handle()), 1) << "no transaction left open";
    EXPECT_EQ(db.commitCount(), committedBefore + 1);
    test::run(other.get(), "commit");
    EXPECT_EQ(count(), "3") << "the command's rows and the other's";
    EXPECT_EQ(driver->ended, std::vector<bool>{true}) << "the block's commit ended the only one";
}

// The insert of 2 comes after the block's commit and meets the lock. The commit count rising by
// one tells the caller that rows 0 and 1 were kept.
TEST_F(SelfCommitThenOtherWrites, WorkAfterTheBlocksCommitThatMeetsTheWriteTellsWhatWasKept) {
    const auto committedBefore = db.commitCount();
    otherWritesAfterTheNextCommit();
    try {
        TransactionGuard command(db);
        db.execute("insert into T values (0)");
        db.execute("MOVE_AND_MORE");
        command.commit();
        FAIL() << "the work after the commit went through while the other wrote";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(isBusy(error)) << error.what();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.commitCount(), committedBefore + 1) << "the command can tell something was kept";
    test::run(other.get(), "commit");
    EXPECT_EQ(test::scalar(other.get(), "select group_concat(A) from (select A from T order by A)"),
              "0,1,100")
        << "kept: what the block committed; not kept: what came after";
}

// After the block commits, the next read takes the transaction again. Row 5 stays invisible to
// other, and the rollback removes only that row, recording a commit and then a rollback.
TEST_F(SelfCommitThenOtherWrites, StatementsAfterTheBlockRunInTheCallersTransactionAgain) {
    TransactionGuard command(db);
    db.execute("MOVE");
    EXPECT_TRUE(db.inTransaction());
    Query read(db);
    read.setText("select count(*) N from T");
    read.open();
    EXPECT_EQ(sqlite3_get_autocommit(db.handle()), 0) << "the read took the transaction again";
    db.execute("insert into T values (5)");
    EXPECT_EQ(count(), "1") << "the other workstation sees only what was committed";
    // A caller's rollback undoes what followed the block, not the block.
    db.rollback();
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(driver->ended, (std::vector<bool>{true, false}));
}

// Traced from start: the read and the delete of nothing add 0, insert 7 adds 1, insert 8 is rolled
// back and adds 0, and MOVE adds 1, for start + 2.
TEST_F(SelfCommitThenOtherWrites, CommitsAreCountedOnlyWhenWorkWasKept) {
    const auto start = db.commitCount();
    db.execute("select count(*) from T");
    EXPECT_EQ(db.commitCount(), start) << "a read commits nothing";
    db.execute("delete from T where A = 999");
    EXPECT_EQ(db.commitCount(), start) << "a write that changed nothing";
    db.execute("insert into T values (7)");
    EXPECT_EQ(db.commitCount(), start + 1) << "a write outside a transaction commits itself";
    db.startTransaction();
    db.execute("insert into T values (8)");
    EXPECT_EQ(db.commitCount(), start + 1) << "inside a transaction nothing is kept yet";
    db.rollback();
    EXPECT_EQ(db.commitCount(), start + 1);
    db.execute("MOVE");
    EXPECT_EQ(db.commitCount(), start + 2) << "a block run on its own";
}

// BUSY, BUSY_SNAPSHOT and LOCKED count as busy; constraint, generic error and 0 do not. An
// exception with the same message but no code is not busy.
TEST(DatabaseBusy, OnlyTheEnginesBusyAndLockedCodesCount) {
    struct Case {
        int code;
        bool busy;
    };
    for (const Case& c :
         {Case{SQLITE_BUSY, true}, Case{SQLITE_BUSY_SNAPSHOT, true}, Case{SQLITE_LOCKED, true},
          Case{SQLITE_CONSTRAINT_UNIQUE, false}, Case{SQLITE_ERROR, false}, Case{0, false}}) {
        EXPECT_EQ(isBusy(DatabaseError("database is locked", "", c.code)), c.busy) << c.code;
    }
    EXPECT_FALSE(isBusy(std::runtime_error("database is locked")))
        << "the code decides, not the wording";
}

}  // namespace
}  // namespace zentro::db
