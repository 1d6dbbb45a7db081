/*
 * Checks that saveDetailRow and deleteDetailRow either finish completely or leave everything as it
 * was. A save either stores the typed row together with what the commit hook wrote, or, when the
 * apply, the hook or a beforePost check fails, rethrows and leaves the stored rows, the query
 * state and the typed values untouched. A transaction opened by someone else around the call stays
 * open with its own work. A delete either removes the row with the hook told deleted=true, or puts
 * it back at the same record number, including rows that a beforeDelete handler removed.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <ostream>

#include <algorithm>

#include "detail_fixture.h"
#include "framework/DetailSave.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"

namespace zentro::framework::testing {
namespace {

using State = db::DataSet::State;

// The state the row is in when the save is called.
enum class Start { Insert, Edit };
// Where the save fails: Apply means the CHECK refuses the statement, OnCommit means the hook
// throws, and BeforePostAbort means the beforePost handler aborts.
enum class Failure { None, Apply, OnCommit, BeforePostAbort };

struct SaveCase {
    const char* name;
    Start start;
    Failure failure;
    bool transactionOpen;  // a transaction of someone else is open around the save
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailSaveTest : public DetailFixture, public ::testing::WithParamInterface<SaveCase> {
  protected:
    // Puts the row into the case's state with the typed values; a failing apply gets a
    // weight the table refuses.
    StoredItem prepareRow(const SaveCase& c) {
        // Both starts work on record 2. The insert takes ID 9, which is free among 1, 2, 3 and 20,
        // while the edit turns row 2 ("Vaca") into "Novilha".
        if (c.start == Start::Insert) {
            table_.setRecNo(2);
            table_.insert();
            table_.field("ID").setValue(db::Value(9));
        } else {
            table_.setRecNo(2);
            table_.edit();
        }
        table_.field("NOME").setValue(db::Value("Novilha"));
        // A weight of -1.0 violates CHECK (PESO >= 0), while 350.0 passes.
        table_.field("PESO").setValue(db::Value(c.failure == Failure::Apply ? -1.0 : 350.0));
        return current();
    }

    // The hook writes PESO = 1 on row 1 through database_. That write then shows up after a
    // success and must be gone after a failure, proving it shared the save's transaction.
    CommitHook hookFor(const SaveCase& c) {
        return [this, c](bool deleted) {
            EXPECT_FALSE(deleted);
            // Related rows written by the hook go with the save.
            database_.execute("UPDATE ZENTRO_PEC.ITEM_DETALHE SET PESO = 1 WHERE ID = 1");
            if (c.failure == Failure::OnCommit) {
                throw zentro::Error("falha ao gravar os itens");
            }
        };
    }
};

TEST_P(DetailSaveTest, StoresOrLeavesEverythingAsItWas) {
    const SaveCase& c = GetParam();
    // The handler is installed before the transaction below is opened, so the inTransaction check
    // compares against the case's own flag.
    if (c.failure == Failure::BeforePostAbort) {
        table_.events().beforePost = [this, c](db::DataSet&) {
            // The checks (and the messages they show) run before the save starts its
            // transaction: a user reading one holds up no other workstation.
            EXPECT_EQ(database_.inTransaction(), c.transactionOpen);
            // The test expects this to surface from the save as ui::EAbort.
            ui::silentAbort();
        };
    }
    // Row 20 is written before 'before' is captured, so the later comparison also shows that a
    // failed save did not roll back the opener's work.
    if (c.transactionOpen) {
        database_.startTransaction();
        database_.execute("INSERT INTO ZENTRO_PEC.ITEM_DETALHE VALUES (20, 'Antes', 1)");
    }
    // This is taken before prepareRow, so it holds only rows that are already stored.
    const auto before = stored();
    const StoredItem typed = prepareRow(c);
    // The state is either Insert or Edit; after a failure the query must return to it.
    const State typedState = table_.state();

    // Each catch counts only the exception type that the case's failure should raise. A mismatched
    // type leaves raised false, and an uncaught type fails the test.
    bool raised = false;
    try {
        saveDetailRow(table_, hookFor(c));
    } catch (const ui::EAbort&) {
        raised = c.failure == Failure::BeforePostAbort;
    } catch (const db::DatabaseError&) {
        raised = c.failure == Failure::Apply;
    } catch (const zentro::Error& e) {
        // The message must match exactly, showing the hook's error is rethrown unchanged.
        raised =
            c.failure == Failure::OnCommit && std::string(e.what()) == "falha ao gravar os itens";
    }

    if (c.failure == Failure::None) {
        EXPECT_FALSE(raised);
        EXPECT_EQ(table_.state(), State::Browse);
        EXPECT_FALSE(table_.updatesPending());
        // After posting, the current record still holds the typed values.
        EXPECT_EQ(current(), typed);
        const auto after = stored();
        // The comparison uses all three fields of StoredItem.
        EXPECT_NE(std::find(after.begin(), after.end(), typed), after.end());
        // front() is ID 1 because stored() orders by ID, and 1.0 is the hook's write.
        EXPECT_EQ(after.front().peso, 1.0);  // the hook's row went with it
    } else {
        EXPECT_TRUE(raised) << "the failure must be raised again, as it was";
        EXPECT_EQ(stored(), before) << "nothing of the save may stay";
        // For example, a failed Edit leaves the query in State::Edit.
        EXPECT_EQ(table_.state(), typedState);
        EXPECT_EQ(current(), typed) << "the user's values stay for correction";
    }
    // A joined transaction stays open for its opener, with the opener's own work.
    EXPECT_EQ(database_.inTransaction(), c.transactionOpen);
    if (c.transactionOpen) {
        const auto rows = stored();
        EXPECT_TRUE(
            std::any_of(rows.begin(), rows.end(), [](const StoredItem& r) { return r.id == 20; }));
        // The opener's rollback removes row 20 and anything the save left in its transaction.
        database_.rollback();
    }
}

// The first eight cases pair each Failure with both starts; the last three repeat some of them
// inside an already open transaction.
INSTANTIATE_TEST_SUITE_P(
    Grava, DetailSaveTest,
    ::testing::Values(SaveCase{"InsertSucceeds", Start::Insert, Failure::None, false},
                      SaveCase{"EditSucceeds", Start::Edit, Failure::None, false},
                      SaveCase{"InsertApplyFails", Start::Insert, Failure::Apply, false},
                      SaveCase{"EditApplyFails", Start::Edit, Failure::Apply, false},
                      SaveCase{"InsertOnCommitFails", Start::Insert, Failure::OnCommit, false},
                      SaveCase{"EditOnCommitFails", Start::Edit, Failure::OnCommit, false},
                      SaveCase{"EditCheckAborts", Start::Edit, Failure::BeforePostAbort, false},
                      SaveCase{"InsertCheckAborts", Start::Insert, Failure::BeforePostAbort, false},
                      SaveCase{"JoinedInsertSucceeds", Start::Insert, Failure::None, true},
                      SaveCase{"JoinedEditApplyFails", Start::Edit, Failure::Apply, true},
                      SaveCase{"JoinedInsertOnCommitFails", Start::Insert, Failure::OnCommit,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

// A new row inserted at record 2 fails on weight -5.0. It is restored still in Insert state with
// recordCount 3, and the second save stores it with the count at 4 and the cursor back at record
// 2.
TEST_F(DetailSaveTest, AFailedNewRowComesBackAtItsPlaceAndSavesOnTheSecondTry) {
    table_.setRecNo(2);
    table_.insert();
    table_.field("ID").setValue(db::Value(9));
    table_.field("NOME").setValue(db::Value("Novilha"));
    table_.field("PESO").setValue(db::Value(-5.0));
    EXPECT_THROW(saveDetailRow(table_, {}), db::DatabaseError);
    ASSERT_EQ(table_.state(), State::Insert);
    EXPECT_EQ(table_.recordCount(), 3);

    table_.field("PESO").setValue(db::Value(5.0));
    saveDetailRow(table_, {});
    EXPECT_EQ(table_.recordCount(), 4);
    EXPECT_EQ(table_.recNo(), 2);
    EXPECT_EQ(stored().size(), 4u);
}

// Restoring the failed new row must not fire afterInsert a second time, and the handler must still
// be installed afterwards.
TEST_F(DetailSaveTest, RestoringANewRowDoesNotRunTheInsertHandlersAgain) {
    int inserts = 0;
    table_.events().afterInsert = [&inserts](db::DataSet&) { ++inserts; };
    table_.insert();
    table_.field("ID").setValue(db::Value(9));
    table_.field("NOME").setValue(db::Value("Novilha"));
    table_.field("PESO").setValue(db::Value(-5.0));
    EXPECT_THROW(saveDetailRow(table_, {}), db::DatabaseError);
    EXPECT_EQ(inserts, 1);
    EXPECT_TRUE(static_cast<bool>(table_.events().afterInsert)) << "handlers come back";
}

// Describes one delete case: the record to remove, whether the commit hook throws, and whether the
// row is expected to be gone afterwards.
struct DeleteCase {
    const char* name;
    int recNo;          // the row to delete
    bool failOnCommit;  // the hook fails
    bool deleted;       // expected outcome
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class DetailDeleteTest : public DetailFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DetailDeleteTest, DeletesOrPutsTheRowBack) {
    const DeleteCase& c = GetParam();
    table_.setRecNo(c.recNo);
    const StoredItem row = current();
    const auto before = stored();
    bool hookSawDelete = false;
    // The hook records the flag it was given and throws only in the OnCommitFails case.
    const CommitHook hook = [&](bool deleted) {
        hookSawDelete = deleted;
        if (c.failOnCommit) {
            throw zentro::Error("falha");
        }
    };

    if (c.deleted) {
        deleteDetailRow(table_, hook);
        EXPECT_TRUE(hookSawDelete);
        // The table drops from three rows to two.
        EXPECT_EQ(table_.recordCount(), 2);
        EXPECT_EQ(stored().size(), 2u);
        EXPECT_FALSE(table_.updatesPending());
    } else {
        // StatementFails hits the trigger on ID 3, and OnCommitFails throws from the hook after
        // deleting ID 1. Either way, the stored rows, the count and the record number stay as they
        // were.
        EXPECT_ANY_THROW(deleteDetailRow(table_, hook));
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(table_.recordCount(), 3);
        EXPECT_EQ(table_.recNo(), c.recNo) << "the browse screen keeps its row";
        EXPECT_EQ(current(), row);
        EXPECT_FALSE(table_.updatesPending());
        EXPECT_EQ(table_.state(), State::Browse);
    }
    // In both outcomes the delete leaves no transaction of its own open.
    EXPECT_FALSE(database_.inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Exclui, DetailDeleteTest,
                         ::testing::Values(DeleteCase{"Succeeds", 2, false, true},
                                           DeleteCase{"StatementFails", 3, false, false},
                                           DeleteCase{"OnCommitFails", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// beforeDelete removes ID 3's two price rows before the delete statement hits the trigger. A count
// of 2 afterwards shows those deletes were undone together with the failed delete.
TEST_F(DetailDeleteTest, RowsDeletedBeforeTheLotGoBackWithAFailedDelete) {
    hostExec("CREATE TABLE ZENTRO_PEC.ITEM_PRECO (ID_ITEM INTEGER, VALOR REAL)");
    hostExec("INSERT INTO ZENTRO_PEC.ITEM_PRECO VALUES (3, 10), (3, 20)");
    table_.events().beforeDelete = [this](db::DataSet& row) {
        database_.execute("DELETE FROM ZENTRO_PEC.ITEM_PRECO WHERE ID_ITEM = :ID",
                          {{"ID", row.field("ID").value()}});
    };
    table_.setRecNo(3);
    EXPECT_THROW(deleteDetailRow(table_, {}), db::DatabaseError);
    // The count is read on the raw handle, independently of the query.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(host_.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.ITEM_PRECO", -1, &statement,
                       nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 2);
    sqlite3_finalize(statement);
}

}  // namespace
}  // namespace zentro::framework::testing
