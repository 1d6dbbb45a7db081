/*
 * Runs lot saves, checks and deletes against a second SQLite connection on the same plant folder,
 * which stands for another workstation, and pins down waits, conflicts and messages. PlantFolder
 * is listed first among the bases so its `path` exists before LotChecksFixture and `other_` open
 * the folder. Tests drive the other connection with raw SQL through otherRuns, often leaving a
 * BEGIN IMMEDIATE transaction open. They then either commit it from this connection's busy-wait
 * callback or leave it open to force a conflict. Each case checks the stored rows, the row's
 * dataset state and the message shown.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

#include <chrono>
#include <string>

#include "PlantFolder.h"
#include "framework/C_DetailGrid5.h"
#include "framework/SaveConflicts.h"
#include "lot_checks_fixture.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/RowConflictError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/ErrorHandler.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {
namespace {

using namespace std::chrono_literals;
using State = db::DataSet::State;

// Two planners on one plant: this fixture's connection saves lots through the checks,
// `other_` is the second workstation on the same folder.
class TwoPlanners : private PlantFolder, public LotChecksFixture {
  protected:
    TwoPlanners() : LotChecksFixture(path.string()), other_({path.string()}) {
        // A zero timeout makes the other connection fail at once instead of waiting. This matters
        // because the test runs on one thread, and nothing could release a wait on this
        // connection.
        sqlite3_busy_timeout(other_.handle(), 0);
    }

    // sqlite3_exec runs each statement in turn and stops at the first failure. The message is
    // copied before sqlite3_free releases it, and is then raised with the SQL and the extended
    // error code.
    void otherRuns(const std::string& sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(other_.handle(), sql.c_str(), nullptr, nullptr, &message);
        const std::string text = message != nullptr ? message : "";
        sqlite3_free(message);
        if (rc != SQLITE_OK) {
            throw db::DatabaseError(text, sql, sqlite3_extended_errcode(other_.handle()));
        }
    }
    // The other workstation is in the middle of a save of its own.
    void otherHoldsAWrite() {
        // BEGIN IMMEDIATE takes the write lock at once and keeps it until a test sends COMMIT or
        // ROLLBACK, so this connection's writes meet a busy database.
        otherRuns("BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0");
    }
    // As the detail window saves: a busy or changed database ends in a message.
    void saveAsTheWindowDoes() {
        framework::withConflictMessages(dialogs_, [this] { save(); });
    }
    // The other workstation is storing a lot of its own on lot A's day, with the sequence
    // this connection's checks also see as the next one.
    void otherAddsALotTo(const std::string& day, long long sequencia) {
        // The new lot has id 6000, number 6 and situation C, and copies lot A's order. `day` is
        // spliced in as SQL: DATA means lot A's own day, and a subquery picks another day.
        otherRuns(
            "BEGIN IMMEDIATE; INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA,"
            " ID_ORDEM_COMPRA_GADO, SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE) SELECT 6000, " +
            day + ", ID_ORDEM_COMPRA_GADO, " + std::to_string(sequencia) +
            ", 6, 'C' FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + std::to_string(lotA_));
    }
    // The other workstation commits as soon as this one waits for it.
    void otherCommitsWhenWaitedFor(int& waits) {
        // The callback runs COMMIT on every wait, and after the first there is no transaction left
        // to commit, so tests expect exactly one wait. `waits` is captured by reference and must
        // outlive the callback.
        world_.database().setBusyTimeout(60s);
        world_.database().setOnBusyWait([&] {
            ++waits;
            otherRuns("COMMIT");
        });
    }
    // count() reads the first column of the single row as an integer, here the lot's stored value.
    long long storedSequence(long long lot) {
        return count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                     std::to_string(lot));
    }
    long long storedNumber(long long lot) {
        return count("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                     std::to_string(lot));
    }

    suite::SuiteConnection other_;
};

TEST_F(TwoPlanners, ASaveWithChecksWaitsForTheOtherWriteAndThenSucceeds) {
    setParametro("TIPO_LOTE_ABATE", db::Value("M"));
    world_.database().setBusyTimeout(60s);
    int waits = 0;
    world_.database().setOnBusyWait([&] {
        ++waits;
        otherRuns("COMMIT");
    });
    otherHoldsAWrite();

    newLot(db::Value(orderA_), db::Value("UE"), 42);
    // The save meets the held write, waits once while the callback commits it, and then completes.
    save();

    EXPECT_EQ(waits, 1);
    EXPECT_EQ(queries_.MainTable().state(), State::Browse);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE NUMERO_LOTE = 42"), 2)
        << "the lot and the order's hand-entered number were stored";
}

// Both planners' checks see sequence 2 as the day's next one; the second to store takes
// the one after, read again once the first has stored its lot.
TEST_F(TwoPlanners, TwoNewLotsOfOneDayStoredAtOneMomentTakeTwoSequences) {
    int waits = 0;
    otherCommitsWhenWaitedFor(waits);
    // The other's lot with sequence 2 is left uncommitted on lot A's day.
    otherAddsALotTo("DATA", 2);

    newLot(db::Value(orderA_), db::Value("UE"), 42);
    save();

    EXPECT_EQ(waits, 1);
    EXPECT_EQ(storedSequence(6000), 2);
    // Worked through: the other stores sequence 2, and this save reads again after waiting and
    // takes 2+1 = 3.
    EXPECT_EQ(storedSequence(5000), 3);
    EXPECT_EQ(queries_.MainTable().field("SEQUENCIA").asInteger(), 3) << "the row shows it";
    // The checks read the day's last sequence twice: 1 before the wait and 2 after the other's
    // commit.
    EXPECT_EQ(ultimaSequencia_, (std::vector<long long>{1, 2}));
}

TEST_F(TwoPlanners, ALotMovedToADayWhereTheOtherAddsALotAtThatMomentTakesTheNextSequence) {
    const db::DateTime nextDay = db::DateTime::date(2026, 12, 16);
    world_.addLot({.order = orderA_, .sequencia = 4, .numeroLote = 8, .date = nextDay});
    int waits = 0;
    otherCommitsWhenWaitedFor(waits);
    // The subquery picks the day of the sequence-4 lot, where the other adds sequence 5, so lot A
    // moving there gets 5+1 = 6.
    otherAddsALotTo("(SELECT DATA FROM ZENTRO_PEC.LOTE_ABATE WHERE SEQUENCIA = 4)", 5);

    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot.edit();
    lot.field("DATA").setValue(db::Value(nextDay));
    save();

    EXPECT_EQ(waits, 1);
    EXPECT_EQ(storedSequence(lotA_), 6);
}

// The new day's sequence is written with the lot: a save refused because the other
// workstation changed the lot leaves its sequence as it was.
TEST_F(TwoPlanners, ALotMovedToAnotherDayButChangedElsewhereKeepsItsSequence) {
    const db::DateTime nextDay = db::DateTime::date(2026, 12, 16);
    world_.addLot({.order = orderA_, .sequencia = 4, .numeroLote = 8, .date = nextDay});
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot.edit();
    lot.field("DATA").setValue(db::Value(nextDay));
    // Outside a transaction, so the other's change commits at once and lot A is already changed
    // when this save reads it.
    otherRuns("UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 9 WHERE ID_LOTE_ABATE = " +
              std::to_string(lotA_));

    EXPECT_THROW(save(), db::RowConflictError);
    // The lot keeps sequence 1, its stored value, because the new day's sequence is not written
    // without the lot.
    EXPECT_EQ(storedSequence(lotA_), 1);
    EXPECT_EQ(lot.state(), State::Edit);
    EXPECT_EQ(lot.field("DATA").asDateTime(), nextDay) << "the typed date is kept";
}

TEST_F(TwoPlanners, AWriteHeldPastTheWaitGivesTheMessageAndKeepsTheTypedValues) {
    // With no wait allowed, the held write makes the save fail at once.
    world_.database().setBusyTimeout(0ms);
    otherHoldsAWrite();

    newLot(db::Value(orderA_), db::Value("UE"), 42);
    EXPECT_THROW(saveAsTheWindowDoes(), ui::EAbort);

    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_TRUE(dialogs_.last().text.contains("outra estação de trabalho"))
        << dialogs_.last().text.toStdString();
    db::Query& lot = queries_.MainTable();
    // The failed save leaves the row in Insert with everything typed, so the planner can retry
    // without typing it again.
    EXPECT_EQ(lot.state(), State::Insert);
    EXPECT_EQ(lot.field("NUMERO_LOTE").asInteger(), 42);
    EXPECT_EQ(lot.field("SIGLA").asText(), "UE");
    otherRuns("COMMIT");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 1) << "nothing half written";

    // Once the other has committed and a wait is allowed again, the same pending row saves.
    world_.database().setBusyTimeout(60s);
    dialogs_.clear();
    save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 2) << "saved again";
}

TEST_F(TwoPlanners, AMessageOfTheChecksHoldsUpNoOtherWorkstation) {
    setParametro("TIPO_LOTE_ABATE", db::Value("M"));
    bool otherSaved = false;
    // other_ has no busy timeout, so this update would fail at once if this connection still held
    // a write while the box was up.
    dialogs_.setWhileShown([&](const ui::DialogRequest&) {
        otherRuns(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'da outra' WHERE ID_LOTE_ABATE = " +
            std::to_string(lotA_));
        otherSaved = true;
    });
    newLot(db::Value(orderA_), db::Value("XX"), 42);  // an unknown destination: a message
    EXPECT_THROW(save(), ui::EAbort);
    EXPECT_TRUE(otherSaved);
    EXPECT_EQ(storedNumber(lotA_), 5) << "the refused lot wrote nothing";
}

TEST_F(TwoPlanners, ALotChangedOrDeletedAtTheOtherWorkstationIsNotOverwritten) {
    struct Case {
        const char* what;
        const char* otherDoes;
        const char* message;
        db::RowConflictError::Kind kind;
    };
    for (const Case& c : {Case{"changed", "UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 9",
                               "alterado em outra estação", db::RowConflictError::Kind::Changed},
                          Case{"deleted", "DELETE FROM ZENTRO_PEC.LOTE_ABATE",
                               "excluído em outra estação", db::RowConflictError::Kind::Deleted}}) {
        SCOPED_TRACE(c.what);
        // Each case reads the lot afresh, so it starts from the row as stored after the previous
        // case.
        queries_.reopenMainTable(screen_);
        db::Query& lot = queries_.MainTable();
        ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
        lot.edit();
        lot.field("OBSERVACOES").setValue(db::Value("digitada aqui"));
        otherRuns(std::string(c.otherDoes) + " WHERE ID_LOTE_ABATE = " + std::to_string(lotA_));

        try {
            save();
            // A non-fatal failure, so the loop still runs the next case.
            ADD_FAILURE() << "the save overwrote the other workstation's work";
        } catch (const db::RowConflictError& conflict) {
            EXPECT_EQ(conflict.kind(), c.kind);
        }
        EXPECT_EQ(lot.state(), State::Edit);
        EXPECT_EQ(lot.field("OBSERVACOES").asText(), "digitada aqui");
        dialogs_.clear();
        // The same conflict, taken through the window's path, ends in a box that names what
        // happened.
        EXPECT_THROW(saveAsTheWindowDoes(), ui::EAbort);
        EXPECT_TRUE(dialogs_.last().text.contains(c.message)) << dialogs_.last().text.toStdString();
        // Drops the edit so the next case can put the lot into edit again.
        lot.cancelUpdates();
    }
    // Only the deleted case remains at the end, so no lot is left.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 0);
}

TEST_F(TwoPlanners, SavingTheSameLotAgainIsNoConflict) {
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    for (const char* situacao : {"A", "B"}) {
        lot.edit();
        lot.field("SITUACAO_LOTE").setValue(db::Value(situacao));
        lot.field("OBSERVACOES").setValue(db::Value(std::string("revisado ") + situacao));
        // The second pass compares with what the first pass stored, so its own earlier save is not
        // taken for another workstation's change.
        save();
        EXPECT_EQ(lot.state(), State::Browse);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE SITUACAO_LOTE = 'B'"), 1);
}

// The engine keeps an emptied text as NULL: the next save reads NULL back where the lot
// wrote an empty text, and that is the lot's own value, not another workstation's.
TEST_F(TwoPlanners, AnEmptiedTextSavedAgainIsNoConflict) {
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    for (const char* situacao : {"A", "B"}) {
        lot.edit();
        lot.field("OBSERVACOES").setValue(db::Value(std::string()));
        lot.field("SITUACAO_LOTE").setValue(db::Value(situacao));
        save();
        EXPECT_EQ(lot.state(), State::Browse);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE SITUACAO_LOTE = 'B'"
                    " AND OBSERVACOES IS NULL"),
              1);

    lot.edit();
    lot.field("SITUACAO_LOTE").setValue(db::Value("C"));
    otherRuns("UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'da outra' WHERE ID_LOTE_ABATE = " +
              std::to_string(lotA_));
    EXPECT_THROW(save(), db::RowConflictError) << "a text written elsewhere is still a change";
    lot.cancelUpdates();
}

// The delete of the detail base meets the other workstation: a lot it keeps busy,
// changed or already deleted is not deleted here, and the planner reads why.
TEST_F(TwoPlanners, ADeleteThatMeetsTheOtherWorkstationSaysWhyAndDeletesNothing) {
    struct Case {
        const char* what;
        const char* otherDoes;
        const char* message;
        long long lotsLeft;
    };
    // Fails the test if anything reaches the window's error handler: conflicts here must end only
    // as a box and EAbort.
    struct NoErrors : ui::ErrorHandler {
        void handleError(const std::exception& error) override { ADD_FAILURE() << error.what(); }
    } errors;
    framework::TF_DetailGrid5 window({&world_.database(), nullptr, &dialogs_, &errors}, nullptr);
    // With no wait allowed, the busy case fails at once.
    world_.database().setBusyTimeout(0ms);
    const std::string lotClause = " WHERE ID_LOTE_ABATE = " + std::to_string(lotA_);
    for (const Case& c :
         {Case{"busy", "BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0",
               "Nada foi excluído; tente novamente em instantes", 1},
          Case{"changed", "UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 9",
               "alterado em outra estação de trabalho depois de lido aqui. Nada foi excluído", 1},
          Case{"deleted", "DELETE FROM ZENTRO_PEC.LOTE_ABATE", "já foi excluído em outra estação",
               0}}) {
        SCOPED_TRACE(c.what);
        queries_.reopenMainTable(screen_);
        db::Query& lot = queries_.MainTable();
        ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
        // In the busy case the WHERE clause lands on the UPDATE inside the still-open BEGIN
        // IMMEDIATE.
        otherRuns(c.otherDoes + lotClause);
        dialogs_.clear();

        EXPECT_THROW(window.ExcluiRegistro(lot, false, ui::DialogButton::Yes), ui::EAbort);

        ASSERT_EQ(dialogs_.shown().size(), 1u);
        EXPECT_TRUE(dialogs_.last().text.contains(QString::fromUtf8(c.message)))
            << dialogs_.last().text.toStdString();
        EXPECT_EQ(lot.recordCount(), 1) << "the lot is back in the schedule until it is read";
        EXPECT_FALSE(world_.database().inTransaction());
        // Autocommit is 0 only while the other still has a transaction open, that is only in the
        // busy case, which commits before the count.
        if (sqlite3_get_autocommit(other_.handle()) == 0) {
            otherRuns("COMMIT");
        }
        // The busy and changed cases keep the lot, while the deleted case finds it already gone.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE" + lotClause), c.lotsLeft);
    }
}

// The schedule reads the first 200 characters of the observations: a longer text kept
// whole by the row would read back shorter and look changed elsewhere at the next save.
TEST_F(TwoPlanners, ALongObservationSavedAgainIsNoConflict) {
    std::string typed;
    for (int i = 0; i < 30; ++i) {
        // 30 times 11 characters gives 330 characters, but the field keeps 200.
        typed += "Observação ";  // 11 characters, one of them two bytes long
    }
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot.edit();
    lot.field("OBSERVACOES").setValue(db::Value(typed));
    // Measured as a QString, so the count is in characters rather than UTF-8 bytes.
    EXPECT_EQ(QString::fromStdString(lot.field("OBSERVACOES").asText()).size(), 200);
    for (const char* situacao : {"A", "B"}) {
        lot.edit();
        lot.field("SITUACAO_LOTE").setValue(db::Value(situacao));
        save();
        EXPECT_EQ(lot.state(), State::Browse);
    }
    const std::string lotClause = " WHERE ID_LOTE_ABATE = " + std::to_string(lotA_);
    // SQLite's LENGTH counts characters of a text value, so the stored observation is also 200.
    EXPECT_EQ(count("SELECT LENGTH(OBSERVACOES) FROM ZENTRO_PEC.LOTE_ABATE" + lotClause), 200);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE" + lotClause +
                    " AND SITUACAO_LOTE = 'B'"),
              1);

    queries_.reopenMainTable(screen_);
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    EXPECT_EQ(lot.field("OBSERVACOES").asText(),
              QString::fromStdString(typed).left(200).toStdString())
        << "the schedule reads what the lot stored";
}

// A command whose block commits part of its work on the way: a busy database met after
// that commit says what was kept, one met before it that nothing was saved.
TEST_F(TwoPlanners, ABusyDatabaseAfterACommittedPartSaysItWasKept) {
    world_.database().setBusyTimeout(0ms);
    const auto& texts = framework::commandConflictTexts();
    // The case with no commit runs first. In the committed case the first block commits EMERGENCIA
    // = 1 before the other takes the write.
    for (const bool committedFirst : {false, true}) {
        SCOPED_TRACE(committedFirst ? "after a commit" : "before any commit");
        dialogs_.clear();
        const auto command = [&] {
            if (committedFirst) {
                db::TransactionGuard part(world_.database());
                world_.database().execute("UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 1");
                part.commit();
            }
            otherHoldsAWrite();
            db::TransactionGuard rest(world_.database());
            world_.database().execute("UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 2");
            rest.commit();
        };
        EXPECT_THROW(framework::withConflictMessages(dialogs_, world_.database(), command, texts),
                     ui::EAbort);
        // Rolls back the other's held write and its EMERGENCIA = 0 update, so the maximum below
        // shows only this connection's committed work.
        otherRuns("ROLLBACK");
        ASSERT_EQ(dialogs_.shown().size(), 1U);
        EXPECT_EQ(dialogs_.last().text, committedFirst ? texts.busyAfterCommit : texts.busy);
        // Expected maximum: 1 once the first block has committed, and 0 when nothing was saved.
        // COALESCE turns an all-NULL column into 0.
        EXPECT_EQ(count("SELECT COALESCE(MAX(EMERGENCIA), 0) FROM ZENTRO_PEC.LOTE_ABATE"),
                  committedFirst ? 1 : 0);
        // The failed block must not leave a transaction open on this connection.
        EXPECT_FALSE(world_.database().inTransaction());
    }
}

}  // namespace
}  // namespace zentro::schedule::testing
