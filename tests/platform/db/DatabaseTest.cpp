/*
 * Tests Database, the connection object. It covers case-insensitive aliases in a DatabaseRegistry,
 * and adopting a host's sqlite3 handle versus opening a connection of its own on first use. It
 * also covers when parameters and the driver may change, how closing a connection closes its
 * queries, and transactions, both direct and through TransactionGuard. The tests read the data
 * back through the host handle from DbTestSupport to check what the Database did. A
 * RecordingDriver counts connects and records how each transaction ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DbTestSupport.h"
#include "RecordingDriver.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/DatabaseRegistry.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"

namespace zentro::db {
namespace {

// find answers null on a miss, while byAlias throws. Matching ignores case but nothing else, so
// "Data-Base" does not match "Data_Base".
TEST(Database, AliasIsMatchedWithoutCaseThroughTheRegistry) {
    Database data("Data_Base");
    Database other("OUTRA");
    DatabaseRegistry registry;
    registry.add(data);
    registry.add(other);
    EXPECT_TRUE(data.hasAlias("data_base"));
    EXPECT_EQ(registry.find("DATA_BASE"), &data);
    EXPECT_EQ(&registry.byAlias("outra"), &other);
    EXPECT_EQ(registry.find("Data-Base"), nullptr);
    EXPECT_THROW(registry.byAlias("nenhuma"), DatabaseError);
    // After remove the registry no longer resolves the alias, though the Database object itself
    // still exists.
    registry.remove(data);
    EXPECT_EQ(registry.find("data_base"), nullptr);
}

TEST(Database, DroppingAnAdoptedHandleNeverClosesTheHostsConnection) {
    auto host = test::openMemory();
    test::run(host.get(), "create table T (A integer); insert into T values (1);");
    {
        Database db;
        // Adopting uses a handle the host owns: the Database is connected but not the owner. So
        // dropHandle, close and destruction all leave the sqlite3 connection open, as the counts
        // below show.
        db.adoptHandle(host.get());
        EXPECT_TRUE(db.connected());
        EXPECT_FALSE(db.ownsConnection());
        Query q(db);
        q.setText("select A from T");
        q.open();
        EXPECT_EQ(q.field("A").asInteger(), 1);

        // dropHandle disconnects without touching the host, whose table still has its row.
        db.dropHandle();
        EXPECT_FALSE(db.connected());
        EXPECT_EQ(test::scalar(host.get(), "select count(*) from T"), "1");

        db.adoptHandle(host.get());
        // close on an adopted handle closes the Database's queries but leaves the host connection
        // usable.
        db.close();
        EXPECT_FALSE(q.active()) << "closing the connection closes its datasets";
        EXPECT_EQ(test::scalar(host.get(), "select count(*) from T"), "1");
        // Adopted again so that the destructor runs while connected. The insert after the block
        // shows the host connection survived it.
        db.adoptHandle(host.get());
    }  // destroyed while holding the adopted handle
    test::run(host.get(), "insert into T values (2)");
    EXPECT_EQ(test::scalar(host.get(), "select count(*) from T"), "2");
}

TEST(Database, ParametersAndDriverChangeOnlyWhileDisconnected) {
    auto host = test::openMemory();
    Database db;
    ParameterList params;
    params.add("LANGUAGE", "3");
    db.setParams(params);
    db.adoptHandle(host.get());
    // While connected, setParams, setDriver and a second adoptHandle all throw.
    EXPECT_THROW(db.setParams(ParameterList()), DatabaseError);
    EXPECT_THROW(db.setDriver(std::make_shared<test::RecordingDriver>()), DatabaseError);
    EXPECT_THROW(db.adoptHandle(host.get()), DatabaseError);
    // Parameter names are looked up ignoring case, so "language" finds LANGUAGE.
    EXPECT_EQ(db.params().valueOr("language"), "3");
    db.dropHandle();
    // ParameterList also builds from NAME=VALUE strings.
    db.setParams(ParameterList({"LANGUAGE=1"}));
    EXPECT_EQ(db.params().valueOr("LANGUAGE"), "1");
    db.setDriver(std::make_shared<test::RecordingDriver>());
    EXPECT_EQ(db.driverName(), "TESTE");
}

TEST(Database, OpensItsOwnConnectionOnFirstUseAndRunsTheAfterConnectHandler) {
    // The process id makes the file name unique, and the file is removed first so the test starts
    // without it.
    const auto file = std::filesystem::temp_directory_path() /
                      ("zentro_db_test_" + std::to_string(::getpid()) + ".sqlite");
    std::filesystem::remove(file);
    auto driver = std::make_shared<test::RecordingDriver>();
    {
        Database db("Data_Base", driver);
        // DATABASE NAME gives the file the Database opens by itself when first needed.
        db.setParams(ParameterList({"DATABASE NAME=" + file.string()}));
        int afterConnect = 0;
        // The handler runs once for each connection the Database opens and may already use it,
        // here to create the table the query reads.
        db.setAfterConnect([&](Database& d) {
            ++afterConnect;
            d.execute("create table if not exists SESSAO (EMPRESA integer)");
        });
        Query q(db);
        q.setText("select count(*) N from SESSAO");
        // Opening the query opens the connection, runs afterConnect, and then runs the select.
        q.open();
        EXPECT_TRUE(db.ownsConnection());
        EXPECT_EQ(afterConnect, 1);
        q.close();
        q.open();
        // Reopening the query reuses the connection, so there is no second connect and no second
        // handler call.
        EXPECT_EQ(afterConnect, 1);
        EXPECT_EQ(driver->connects, 1);
        db.close();
        EXPECT_FALSE(db.connected());

        // A handler that throws makes open fail.
        db.setAfterConnect([](Database&) { throw DatabaseError("papel recusado"); });
        EXPECT_THROW(db.open(), DatabaseError);
        EXPECT_FALSE(db.connected()) << "a connection that could not be prepared is closed";
    }
    // The file stays on disk after the Database is destroyed, so the test removes it here.
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
}

TEST(Database, CloseDataSetsClosesEveryQueryAndAQueryOutlivingItsDatabaseFails) {
    // Replaced inside the block by a query bound to db, so that a query outlives its Database.
    auto query = std::make_unique<Query>();
    {
        Database db;
        Query first(db);
        query = std::make_unique<Query>(db);
        first.setText("select 1 A");
        query->setText("select 2 B");
        first.open();
        query->open();
        // closeDataSets closes every query bound to db without disconnecting.
        db.closeDataSets();
        EXPECT_FALSE(first.active());
        EXPECT_FALSE(query->active());
        EXPECT_TRUE(db.connected()) << "only the datasets close";
        // Reopened so the query is active when db is destroyed. Destruction closes it and clears
        // its database, and open and exec then throw.
        query->open();
    }
    EXPECT_FALSE(query->active());
    EXPECT_EQ(query->database(), nullptr);
    EXPECT_THROW(query->open(), DatabaseError);
    EXPECT_THROW(query->exec(), DatabaseError);
}

TEST(Database, AdoptingDoesNotRunTheAfterConnectHandler) {
    auto host = test::openMemory();
    Database db;
    bool ran = false;
    db.setAfterConnect([&](Database&) { ran = true; });
    // The handler runs only for connections the Database opens itself. Adopting skips it, even
    // though the handle is used right after.
    db.adoptHandle(host.get());
    db.execute("create table T (A integer)");
    EXPECT_FALSE(ran);
}

class TransactionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The primary key lets a test cause a constraint error by inserting 1 twice.
        test::run(host.get(), "create table T (A integer primary key)");
        db.adoptHandle(host.get());
    }
    std::string count() { return test::scalar(host.get(), "select count(*) from T"); }

    // host is declared before db, so it exists when SetUp adopts it, and db is destroyed first
    // while host is still open.
    test::HostConnection host = test::openMemory();
    std::shared_ptr<test::RecordingDriver> driver = std::make_shared<test::RecordingDriver>();
    Database db{"Data_Base", driver};
};

TEST_F(TransactionTest, CommitKeepsAndRollbackUndoesAndTheDriverHearsOfBoth) {
    db.startTransaction();
    EXPECT_TRUE(db.inTransaction());
    // Starting a transaction while one is open throws.
    EXPECT_THROW(db.startTransaction(), DatabaseError);
    db.execute("insert into T values (1)");
    db.commit();
    EXPECT_FALSE(db.inTransaction());
    db.startTransaction();
    db.execute("insert into T values (2)");
    db.rollback();
    EXPECT_EQ(count(), "1");
    // ended has one entry per finished transaction: true for the commit, false for the rollback.
    EXPECT_EQ(driver->ended, (std::vector<bool>{true, false}));
    // With no transaction open, commit and rollback both throw.
    EXPECT_THROW(db.commit(), DatabaseError);
    EXPECT_THROW(db.rollback(), DatabaseError);
}

TEST_F(TransactionTest, GuardStartsCommitsAndRollsBackOnlyWhatItStarted) {
    {
        // No transaction is open, so the guard starts one and owns it.
        TransactionGuard guard(db);
        EXPECT_TRUE(guard.startedHere());
        db.execute("insert into T values (1)");
        guard.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), "1");

    try {
        // The duplicate insert throws before commit. Unwinding destroys the guard, which rolls
        // back the insert of 2.
        TransactionGuard guard(db);
        db.execute("insert into T values (2)");
        db.execute("insert into T values (1)");  // duplicate key
        guard.commit();
        FAIL() << "the duplicate was accepted";
    } catch (const DatabaseError&) {
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count(), "1") << "the guard rolled back what it started";
}

TEST_F(TransactionTest, GuardJoinsAnOpenTransactionWithoutEndingIt) {
    db.startTransaction();
    db.execute("insert into T values (1)");
    {
        // A transaction is already open, so the guard joins it. Neither its commit nor its
        // destructor ends the transaction.
        TransactionGuard guard(db);
        EXPECT_FALSE(guard.startedHere());
        db.execute("insert into T values (2)");
        guard.commit();
    }
    EXPECT_TRUE(db.inTransaction());
    try {
        TransactionGuard guard(db);
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(db.inTransaction()) << "a joined transaction is the caller's to end";
    // Rolling back the outer transaction undoes both inserts, including the one made under the
    // joined guard.
    db.rollback();
    EXPECT_EQ(count(), "0");
}

TEST_F(TransactionTest, ClosingAnOwnConnectionInATransactionRollsItBack) {
    // With no parameters and no adopted handle, this Database opens a connection of its own on
    // first execute.
    Database own;
    own.execute("create table T (A integer)");
    own.startTransaction();
    own.execute("insert into T values (1)");
    // Closing rolls back the open transaction and drops the connection, so the next use gets a new
    // connection without table T.
    own.close();
    EXPECT_FALSE(own.inTransaction());
    Query q(own);
    q.setText("select count(*) N from sqlite_master");
    q.open();
    EXPECT_EQ(q.field("N").asInteger(), 0) << "a fresh in-memory connection";
}

}  // namespace
}  // namespace zentro::db
