// Moving lots, the sequence of a new lot and the totals under the grid.
#include <sqlite3.h>
#include <QLabel>

#include <algorithm>
#include <chrono>

#include "OtherWritesAfterCommit.h"
#include "PlantFolder.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/EscalaTotalsPanel.h"
#include "screen_fixture.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {
namespace {

// Every test starts with company 1, whose forma is "E", and three lots on one day with sequences
// 1, 2 and 3. Their ids sit in lots in that order.
class ScreenMoves : public ScreenTest {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1, .forma = "E"});
        for (long long sequencia = 1; sequencia <= 3; ++sequencia) {
            lots.push_back(addLot(1, 10, sequencia));
        }
    }
    void makeCurrent(long long lot) {
        // locate moves the grid's cursor. If the lot is not in the grid, the test fails.
        ASSERT_TRUE(screen->MainTable().locate("ID_LOTE_ABATE", db::Value(lot)));
    }
    // A move is recognised by the package names ADIANTA_ABATE or RETARDA_ABATE in any statement
    // run. An empty list gives false.
    bool ranMove(const std::vector<std::string>& statements) {
        return std::any_of(statements.begin(), statements.end(), [](const std::string& sql) {
            return sql.find("ADIANTA_ABATE") != std::string::npos ||
                   sql.find("RETARDA_ABATE") != std::string::npos;
        });
    }

    std::vector<long long> lots;
};

TEST_F(ScreenMoves, EarlierAndLaterKeepTheSameLotCurrent) {
    auto& screen = showScreen();
    // lots[1] is the middle lot, record 2.
    makeCurrent(lots[1]);

    // SpeedButton3 moves the current lot one place earlier, to record 1. Two clicks on
    // SpeedButton1 then take it to record 3. recNo counts from 1 and currentRow from 0, so record
    // 3 is row 2.
    screen.SpeedButton3()->click();
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(currentLot(), lots[1]);
    EXPECT_EQ(screen.MainTable().recNo(), 1);

    screen.SpeedButton1()->click();
    screen.SpeedButton1()->click();
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(currentLot(), lots[1]);
    EXPECT_EQ(screen.MainTable().recNo(), 3);
    EXPECT_EQ(screen.DS_MainTable()->currentRow(), 2);
}

TEST_F(ScreenMoves, ADisabledMoveRunsNoStatement) {
    // With the closing setting on and every lot given a closing date, the move buttons are
    // disabled.
    setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371");
    auto& screen = showScreen();
    makeCurrent(lots[1]);
    ASSERT_FALSE(screen.SpeedButton3()->isEnabled());
    // The statements logged while the screen opened are dropped, so only those run afterwards are
    // counted.
    takeStatements();

    // Calling the click handlers directly gets past the disabled button, so the handlers must
    // check on their own.
    screen.SpeedButton3Click();
    screen.SpeedButton1Click();
    screen.SpeedButton3()->click();

    EXPECT_TRUE(takeStatements().empty());
    EXPECT_EQ(currentLot(), lots[1]);
}

TEST_F(ScreenMoves, AnEnabledMoveRunsThePackageWithTheScreensChoice) {
    auto& screen = showScreen();
    makeCurrent(lots[2]);
    takeStatements();
    // lots[2] holds sequence 3. Moving it earlier must run the package and leave it at 2.
    screen.SpeedButton3Click();
    EXPECT_TRUE(ranMove(takeStatements()));
    EXPECT_EQ(world
                  .scalar("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                          std::to_string(lots[2]))
                  .asInteger(),
              2);
}

// The grid shows the day as it was read; a lot another workstation moved or deleted since
// is not moved from it: the planner reads why and sees the day read again.
TEST_F(ScreenMoves, ALotMovedOrDeletedElsewhereIsNotMovedAgain) {
    auto& screen = showScreen();
    // Reads the lot's sequence from the database, not from the grid.
    const auto sequencia = [&](long long lot) {
        return world
            .scalar("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                    std::to_string(lot))
            .asInteger();
    };
    makeCurrent(lots[2]);
    // 4 - SEQUENCIA maps 1, 2, 3 to 3, 2, 1. lots[2] is now first in the database while the grid
    // still shows it last, so the move is refused and the re-read grid shows it at record 1.
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET SEQUENCIA = 4 - SEQUENCIA");  // day reversed
    dialogs->clear();
    screen.SpeedButton3()->click();
    EXPECT_TRUE(errors.texts.empty());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->last().text.contains(QStringLiteral("alterado em outra estação")));
    EXPECT_EQ(sequencia(lots[2]), 1) << "moved no further";
    EXPECT_EQ(screen.MainTable().recNo(), 1) << "the grid shows the day as it is";

    makeCurrent(lots[1]);
    // lots[1] is removed while the grid still lists it. The later move reports the deletion, the
    // re-read day has 2 lots, and the two left keep their reversed sequences 3 and 1.
    world.exec("DELETE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
               std::to_string(lots[1]));
    dialogs->clear();
    screen.SpeedButton1()->click();
    EXPECT_TRUE(errors.texts.empty());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->last().text.contains(QStringLiteral("excluído em outra estação")));
    EXPECT_EQ(screen.MainTable().recordCount(), 2);
    EXPECT_EQ(sequencia(lots[0]), 3);
    EXPECT_EQ(sequencia(lots[2]), 1);
}

// A second workstation on the same plant, which never waits.
class LotMoveBetweenPlanners : private PlantFolder, public ScreenTest {
  protected:
    // PlantFolder is the first base, so path is ready before ScreenTest is built. The screen and
    // other_ open the same database file through it.
    LotMoveBetweenPlanners() : ScreenTest(path.string()), other_({path.string()}) {
        // With a zero busy timeout, the second connection fails at once rather than waiting while
        // the screen holds the lock.
        sqlite3_busy_timeout(other_.handle(), 0);
        world.addCompany({.code = 1, .forma = "E"});
        for (long long sequencia = 1; sequencia <= 3; ++sequencia) {
            lots.push_back(addLot(1, 10, sequencia));
        }
    }
    void otherRuns(const std::string& sql) {
        // Any result other than SQLITE_OK fails the test and prints SQLite's message for the
        // second connection.
        ASSERT_EQ(sqlite3_exec(other_.handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other_.handle());
    }

    suite::SuiteConnection other_;
    std::vector<long long> lots;
};

// The move's block commits; another workstation takes the write lock in that instant.
// Before, the command then started its transaction again, failed busy and said that
// nothing was saved although the lot had moved.
TEST_F(LotMoveBetweenPlanners, AMoveKeptByItsBlockIsNotReportedAsFailed) {
    auto& screen = showScreen();
    ASSERT_TRUE(screen.MainTable().locate("ID_LOTE_ABATE", db::Value(lots[2])));
    // The screen's connection also waits zero time, so the other workstation's lock shows up at
    // once as busy.
    world.database().setBusyTimeout(std::chrono::milliseconds(0));
    bool moveRan = false;
    // The trace records whether any statement naming ADIANTA_ABATE has run.
    world.database().setTrace([&](const db::TraceEntry& entry) {
        moveRan = moveRan || entry.sql.find("ADIANTA_ABATE") != std::string::npos;
    });
    // The callback returns false until the move has run, so earlier commits are left alone. After
    // the move it opens an immediate transaction on the other connection, taking the write lock,
    // and reports that it fired.
    const auto driver = OtherWritesAfterCommit::install(world.database(), world.handle(), [&] {
        if (!moveRan) {
            return false;
        }
        otherRuns("BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0");
        return true;
    });
    dialogs->clear();

    screen.SpeedButton3()->click();

    ASSERT_TRUE(driver->fired()) << "the other workstation wrote right after the block's commit";
    EXPECT_TRUE(errors.texts.empty()) << (errors.texts.empty() ? "" : errors.texts.front());
    EXPECT_TRUE(dialogs->shown().empty())
        << (dialogs->shown().empty() ? "" : dialogs->last().text.toStdString());
    EXPECT_EQ(world
                  .scalar("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                          std::to_string(lots[2]))
                  .asInteger(),
              2)
        << "the lot moved";
    EXPECT_EQ(currentLot(), lots[2]) << "the grid shows the day as it is now";
    EXPECT_EQ(screen.MainTable().recNo(), 2);
    // The screen's connection must not be left inside a transaction.
    EXPECT_FALSE(world.database().inTransaction());
    // The other connection's transaction is still open and holds the lock. COMMIT releases it.
    otherRuns("COMMIT");
}

TEST_F(ScreenMoves, ANewLotTakesTheNextSequenceOfTheDay) {
    // The sequences become 1, 2 and 7. The highest of the day, 7, not the count of lots, sets the
    // next number.
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET SEQUENCIA = 7 WHERE ID_LOTE_ABATE = " +
               std::to_string(lots[2]));
    auto& screen = showScreen();
    EXPECT_EQ(screen.UltimaSequencia(), 7);

    screen.MainTable().insert();
    // A new record takes the highest sequence plus one: 7 + 1 = 8.
    EXPECT_EQ(screen.MainTable().field("SEQUENCIA").asInteger(), 8);
    EXPECT_EQ(screen.MainTable().field("SITUACAO_LOTE").asText(), "C");
    EXPECT_EQ(screen.MainTable().field("RASTREADO").asInteger(), 0);
    EXPECT_EQ(screen.MainTable().field("EMERGENCIA").asInteger(), 0);
    EXPECT_FALSE(screen.MainTable().field("ID_LOTE_ABATE").isNull());
    const db::DateTime date = screen.MainTable().field("DATA").asDateTime();
    EXPECT_EQ(date.toDateText(), kSlaughterDay.toDateText());
    // cancel drops the inserted record, so nothing is written.
    screen.MainTable().cancel();
}

TEST_F(ScreenMoves, ANewLotOnAnEmptyDayIsTheFirst) {
    auto& screen = showScreen();
    screen.setDataAbate(QDate(2026, 12, 20));
    screen.B_LocalizaClick();
    ASSERT_TRUE(screen.MainTable().isEmpty());

    screen.MainTable().insert();
    // On an empty day the highest sequence is 0, so the first lot gets 1.
    EXPECT_EQ(screen.UltimaSequencia(), 0);
    EXPECT_EQ(screen.MainTable().field("SEQUENCIA").asInteger(), 1);
    EXPECT_EQ(screen.MainTable().field("SITUACAO_LOTE").asText(), "C");
    screen.MainTable().cancel();
}

TEST_F(ScreenMoves, TotalsShowTheDaysHeadsByGroup) {
    // kBoi 1200 and kTouro 5 count as males: 1,205. kVaca 1100 counts as female. The total is
    // 2,305, shown with a dot as the thousands separator.
    world.allocate(lots[0], kBoi, 1200);
    world.allocate(lots[1], kVaca, 1100);
    world.allocate(lots[2], kTouro, 5);
    auto& screen = showScreen();
    EXPECT_EQ(screen.Panel5()->machos()->text(), "1.205");
    EXPECT_EQ(screen.Panel5()->femeas()->text(), "1.100");
    EXPECT_EQ(screen.Panel5()->total()->text(), "2.305");
    EXPECT_TRUE(screen.Panel5()->totalPrevisto()->isHidden());

    screen.setDataAbate(QDate(2026, 12, 20));
    screen.B_LocalizaClick();
    // On a day without lots the total is left blank, not zero.
    EXPECT_EQ(screen.Panel5()->total()->text(), "");
}

}  // namespace
}  // namespace zentro::schedule::testing
