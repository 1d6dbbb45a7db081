/*
 * Tests cached updates on Query: edits, appends and deletes wait in the dataset until applyUpdates
 * runs the UpdateSql statements, and commitUpdates clears the cache and turns the new values into
 * old ones. The fixture fills an in-memory LOTE table with three rows and has the Database adopt
 * that connection. It gives the query insert, modify and delete statements keyed by :OLD_ID, and
 * table() renders the rows for comparison. Further cases cover failed applies, joining an open
 * transaction, cancelling, missing statements, read-only queries and comment-only statements.
 */
#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"

namespace zentro::db {
namespace {

class CachedUpdatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::run(host.get(),
                  "create table LOTE (ID integer primary key, SEQ integer not null, "
                  "  OBS varchar2(200), DATA date);"
                  "insert into LOTE values (1, 1, 'um', null);"
                  "insert into LOTE values (2, 2, 'dois', null);"
                  "insert into LOTE values (3, 3, 'três', null);");
        // The Database uses the host's connection without owning it, so table(), which reads
        // through the host, sees what the query applied.
        db.adoptHandle(host.get());
        update->insertSql() = {"insert into LOTE (ID, SEQ, OBS, DATA)",
                               "values (:ID, :SEQ, :OBS, :DATA)"};
        // The modify statement also sets ID and finds the row by :OLD_ID, which lets a key change
        // reach the table.
        update->modifySql() = {"update LOTE set OBS = :OBS, SEQ = :SEQ, ID = :ID",
                               "where ID = :OLD_ID"};
        update->deleteSql() = {"delete from LOTE where ID = :OLD_ID"};
        q.setSql({"select * from LOTE order by ID"});
        q.setUpdateSql(update);
        q.open();
    }
    // Rows in ID order as ID:SEQ:OBS, with '-' for a null OBS. For example: "1:1:um 2:2:dois
    // 3:3:três".
    std::string table() {
        return test::scalar(
            host.get(),
            "select group_concat(ID || ':' || SEQ || ':' || coalesce(OBS, '-'), ' ')"
            " from (select * from LOTE order by ID)");
    }

    test::HostConnection host = test::openMemory();
    Database db;
    std::shared_ptr<UpdateSql> update = std::make_shared<UpdateSql>();
    Query q{db};
};

// After post the change exists only in the cache and oldValue is still 'dois'. applyUpdates writes
// it but keeps it pending; commitUpdates makes DOIS the old value.
TEST_F(CachedUpdatesTest, ChangesWaitInTheCacheUntilApplied) {
    q.locate("ID", Value(2));
    q.edit();
    q.field("OBS").setValue(Value("DOIS"));
    q.post();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(q.field("OBS").oldValue(), Value("dois"));
    EXPECT_EQ(table(), "1:1:um 2:2:dois 3:3:três");

    q.applyUpdates();
    EXPECT_EQ(table(), "1:1:um 2:2:DOIS 3:3:três");
    EXPECT_TRUE(q.updatesPending()) << "applied changes stay until committed";
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(q.field("OBS").oldValue(), Value("DOIS"));
}

// Traced order: the delete of 3 runs first, then the modify binding OLD_ID 1 for the new ID 10,
// then the insert of 4 with DATA bound last. Row 4 has a null OBS (shown as '-') and its DATA is
// stored as the serial number.
TEST_F(CachedUpdatesTest, InsertModifyWithOldKeyAndDeleteReachTheTable) {
    std::vector<TraceEntry> trace;
    db.setTrace([&](const TraceEntry& e) { trace.push_back(e); });
    const DateTime when{2024, 5, 1, 6, 30, 0};

    q.append();
    q.field("ID").setValue(Value(4));
    q.field("SEQ").setValue(Value(4));
    q.field("DATA").setValue(Value(when));
    q.post();
    q.locate("ID", Value(1));
    q.edit();
    q.field("ID").setValue(Value(10));  // a changed key is found by its old value
    q.post();
    q.locate("ID", Value(3));
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();

    EXPECT_EQ(table(), "2:2:dois 4:4:- 10:1:um");
    EXPECT_NEAR(std::stod(test::scalar(host.get(), "select DATA from LOTE where ID = 4")),
                when.toSerial(), 1e-9);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].sql, "delete from LOTE where ID = :OLD_ID") << "deletions go first";
    EXPECT_EQ(trace[0].params, (Bindings{{"OLD_ID", Value(3)}}));
    EXPECT_EQ(trace[1].sql, "update LOTE set OBS = :OBS, SEQ = :SEQ, ID = :ID\nwhere ID = :OLD_ID");
    EXPECT_EQ(
        trace[1].params,
        (Bindings{
            {"OBS", Value("um")}, {"SEQ", Value(1)}, {"ID", Value(10)}, {"OLD_ID", Value(1)}}));
    EXPECT_EQ(trace[2].params.back(), (std::pair<std::string, Value>{"DATA", Value(when)}));
}

// Applying first posts the row left in insert. The modify runs, then the insert fails on NOT NULL,
// and the error carries the insert's lines joined by a newline. The modify is undone, no
// transaction is left, and the row is back in Insert with its values. Once SEQ is supplied, both
// changes apply.
TEST_F(CachedUpdatesTest, AFailedApplyRestoresRowsStateAndTable) {
    q.locate("ID", Value(1));
    q.edit();
    q.field("OBS").setValue(Value("primeiro"));
    q.post();
    q.append();
    q.field("ID").setValue(Value(5));
    q.field("OBS").setValue(Value("sem sequência"));  // SEQ is required: the insert fails
    // left in insert: applying posts it first

    try {
        q.applyUpdates();
        FAIL() << "the insert without SEQ was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("NOT NULL"), std::string::npos) << e.what();
        EXPECT_EQ(e.statement(),
                  "insert into LOTE (ID, SEQ, OBS, DATA)\nvalues (:ID, :SEQ, :OBS, :DATA)");
    }
    EXPECT_EQ(table(), "1:1:um 2:2:dois 3:3:três") << "the modify applied first was undone";
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(q.state(), DataSet::State::Insert) << "the row is back as the user left it";
    EXPECT_EQ(q.field("OBS").asText(), "sem sequência");
    EXPECT_EQ(q.recordCount(), 3);

    q.field("SEQ").setValue(Value(5));
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_EQ(table(), "1:1:primeiro 2:2:dois 3:3:três 5:5:sem sequência");
}

// The delete targets a table that does not exist. After the failure the row stays hidden (count 2)
// and pending until cancelUpdates brings it back.
TEST_F(CachedUpdatesTest, AFailedDeleteKeepsTheRowDeletedInTheCacheUntilCancelled) {
    update->deleteSql() = {"delete from NAO_EXISTE where ID = :OLD_ID"};
    q.locate("ID", Value(2));
    q.deleteRecord();
    EXPECT_THROW(q.applyUpdates(), DatabaseError);
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_TRUE(q.updatesPending());
    q.cancelUpdates();
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_TRUE(q.locate("ID", Value(2)));
    EXPECT_EQ(table(), "1:1:um 2:2:dois 3:3:três");
}

// With a transaction already open, apply runs inside it and leaves it open, so the caller's
// rollback also undoes the delete.
TEST_F(CachedUpdatesTest, ApplyJoinsAnOpenTransactionAndIsUndoneWithIt) {
    db.startTransaction();
    q.locate("ID", Value(3));
    q.deleteRecord();
    q.applyUpdates();
    EXPECT_TRUE(db.inTransaction());
    EXPECT_EQ(table(), "1:1:um 2:2:dois");
    db.rollback();
    EXPECT_EQ(table(), "1:1:um 2:2:dois 3:3:três");
}

// Deleting the first row leaves the cursor on 'dois', which is then edited. Cancelling undoes that
// edit, the two deletes and the append, and restores the rows in ID order.
TEST_F(CachedUpdatesTest, CancelUpdatesBringsBackRowsInTheirOrder) {
    q.first();
    q.deleteRecord();
    q.edit();
    q.field("OBS").setValue(Value("mudado"));
    q.post();
    q.last();
    q.deleteRecord();
    q.append();
    q.field("ID").setValue(Value(9));
    q.post();
    q.cancelUpdates();
    std::vector<std::string> obs;
    for (q.first(); !q.eof(); q.next()) {
        obs.push_back(q.field("OBS").asText());
    }
    EXPECT_EQ(obs, (std::vector<std::string>{"um", "dois", "três"}));
    EXPECT_FALSE(q.updatesPending());
}

// With no delete statement, or with a parameter that names no field, apply throws and the table is
// left unchanged.
TEST_F(CachedUpdatesTest, MissingStatementsAndUnknownFieldsAreErrors) {
    auto partial = std::make_shared<UpdateSql>();
    partial->modifySql() = {"update LOTE set OBS = :OBSERVACAO where ID = :OLD_ID"};
    q.setUpdateSql(partial);
    q.first();
    q.deleteRecord();
    EXPECT_THROW(q.applyUpdates(), DatabaseError) << "no delete statement";
    q.cancelUpdates();
    q.edit();
    q.field("OBS").setValue(Value("x"));
    q.post();
    EXPECT_THROW(q.applyUpdates(), DatabaseError) << ":OBSERVACAO names no field";
    EXPECT_EQ(table(), "1:1:um 2:2:dois 3:3:três");
}

// Without update statements, each editing call throws and the query stays in Browse.
TEST_F(CachedUpdatesTest, AQueryWithoutUpdateStatementsIsReadOnly) {
    Query plain(db);
    plain.setText("select * from LOTE");
    plain.open();
    EXPECT_THROW(plain.edit(), DatabaseError);
    EXPECT_THROW(plain.append(), DatabaseError);
    EXPECT_THROW(plain.deleteRecord(), DatabaseError);
    EXPECT_EQ(plain.state(), DataSet::State::Browse);
}

// An insert statement made only of a comment lets rows be appended and applied without writing to
// LOTE. Field lookup also finds CAMPO by the lower-case "campo".
TEST_F(CachedUpdatesTest, CommentOnlyStatementsMakeRowsEditableWithoutTouchingTheDatabase) {
    auto comments = std::make_shared<UpdateSql>();
    comments->insertSql() = {"/* inserido para permitir inserir */"};
    Query criteria(db);
    criteria.setSql({"select  rpad(' ',2) conector, ", "           rpad(' ',30) campo",
                     "    from LOTE", "where 1 = 0"});
    criteria.declareField("CONECTOR", FieldType::Text, 2);
    criteria.declareField("CAMPO", FieldType::Text, 30);
    criteria.setUpdateSql(comments);
    // SQLite has no rpad: the statement fails at open, as the engine would say.
    EXPECT_THROW(criteria.open(), DatabaseError);
    criteria.setSql({"select '  ' conector, '' campo from LOTE where 1 = 0"});
    criteria.open();
    criteria.append();
    criteria.field("campo").setValue(Value("NUMERO_LOTE"));
    criteria.post();
    criteria.applyUpdates();
    criteria.commitUpdates();
    EXPECT_EQ(criteria.recordCount(), 1);
    EXPECT_EQ(criteria.field("CAMPO").asText(), "NUMERO_LOTE");
}

}  // namespace
}  // namespace zentro::db
