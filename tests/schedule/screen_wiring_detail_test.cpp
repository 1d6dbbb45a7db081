// New, alter and delete of a lot from the schedule screen through the lot detail window.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <ostream>
#include <string>

#include "framework/DetailDataEdit.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/U_AlteraEscalaAbateDetalhe.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

using Window = TF_AlteraEscalaAbateDetalhe;

// Each test starts from companies 1 and 2 and three lots of company 1 with sequences 1 to 3, kept
// in `lots` in that order. The screen is shown and dialogs from its opening are cleared.
class ScreenDetailCommands : public ScreenTest {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1, .forma = "E"});
        world.addCompany({.code = 2, .forma = "E"});
        for (long long sequencia = 1; sequencia <= 3; ++sequencia) {
            lots.push_back(addLot(1, 10, sequencia));
        }
        showScreen();
        dialogs->clear();
    }

    // An order of company 1 with one received pen not yet in a lot.
    long long orderWithFreePen() {
        // Builds a receipt, its received item and a pen row for a new order. The pen row points at
        // both the item and the order and holds the item's 10 head of kBoi, so the pen is free for
        // a new lot.
        const long long order = world.addOrder({.company = 1, .line = 10});
        world.insert("ZENTRO_PEC.RECEBIMENTO_GADO", {{"ID_RECEBIMENTO_GADO", 7001},
                                                     {"ID_ORDEM_COMPRA_GADO", order},
                                                     {"DATA_FECHAMENTO", kSlaughterDay}});
        world.insert("ZENTRO_PEC.ITEM_RECEBIMENTO_GADO", {{"ID_ITEM_RECEBIMENTO_GADO", 7002},
                                                          {"ID_RECEBIMENTO_GADO", 7001},
                                                          {"ID_ESPECIE_GADO", kBoi},
                                                          {"QUANTIDADE", 10}});
        world.insert("ZENTRO_PEC.LOTE_ABATE_CURRAL", {{"ID_LOTE_ABATE_CURRAL", 7003},
                                                      {"ID_ITEM_RECEBIMENTO_GADO", 7002},
                                                      {"ID_ORDEM_COMPRA_GADO", order},
                                                      {"NUMERO_CURRAL", "3"},
                                                      {"QUANTIDADE", 10}});
        return order;
    }

    // An ASSERT inside this void helper ends only the helper, not the calling test, which goes on
    // after a failed locate.
    void makeCurrent(long long lot) {
        ASSERT_TRUE(screen->MainTable().locate("ID_LOTE_ABATE", db::Value(lot)));
    }

    // Runs `steps` in the lot detail window once it is shown, then ends it if still open.
    void whileDetailShown(std::function<void(Window&)> steps) {
        // The counter restarts so each call counts only the window it waits for.
        shownWindows = 0;
        // The zero-delay timer fires on the next turn of an event loop. The command started right
        // after this call opens the window, so the steps run while it is shown, and the command's
        // call returns only after the window ends.
        QTimer::singleShot(0, screen.get(), [this, steps = std::move(steps)] {
            Window* window = screen->F_AlteraEscalaAbateDetalhe();
            ASSERT_NE(window, nullptr);
            ++shownWindows;
            steps(*window);
            // After a refused save the window is still open; rejecting it lets the opening command
            // return so the test can check what was left.
            if (window->isVisible()) {
                window->done(QDialog::Rejected);
            }
        });
    }

    long long count(const std::string& sql) { return world.scalar(sql).asInteger(); }
    long long lotCount() { return count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"); }
    db::Value lotColumn(long long lot, const std::string& column) {
        return world.scalar(
            "SELECT " + column +
            " FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + std::to_string(lot));
    }
    // The window is gone and no error reached the error window.
    void expectReleasedWithoutErrors() {
        // Both the screen's pointer and every child of the window type must be gone: the window
        // was released, not just hidden.
        EXPECT_EQ(screen->F_AlteraEscalaAbateDetalhe(), nullptr);
        EXPECT_TRUE(screen->findChildren<Window*>().empty());
        // gtest evaluates the streamed message only when the expectation fails, so front() is read
        // only on a non-empty list.
        EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
    }

    std::vector<long long> lots;
    int shownWindows = 0;
};

// All three commands start enabled without the unavailable tooltip. The session then refuses
// insert and delete, and hiding and showing the screen re-reads the rights, leaving only alter
// enabled.
TEST_F(ScreenDetailCommands, NewAlterAndDeleteAreOfferedByRightsAndRows) {
    for (auto* command : {screen->B_Novo(), screen->B_Altera(), screen->B_Exclui()}) {
        EXPECT_TRUE(screen->commandAvailable(command)) << command->objectName().toStdString();
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
        EXPECT_NE(command->toolTip(), TF_AlteraEscalaAbate::kComandoIndisponivel);
    }
    // The rights are read when the screen is shown.
    setSession(1, /*noInsert=*/1, 0, /*noDelete=*/1);
    screen->hide();
    screen->show();
    EXPECT_FALSE(screen->B_Novo()->isEnabled());
    EXPECT_FALSE(screen->B_Exclui()->isEnabled());
    EXPECT_TRUE(screen->B_Altera()->isEnabled());
}

// With three lots on the day, the new row shows sequence 4. After the store the grid is read again
// (4 rows) and the new lot becomes current. recNo counts from 1 and the view's rows from 0, hence
// the minus one.
TEST_F(ScreenDetailCommands, ANewLotIsStoredAndBecomesCurrent) {
    const long long order = orderWithFreePen();
    whileDetailShown([&](Window& window) {
        db::Query& row = screen->MainTable();
        EXPECT_EQ(row.state(), db::DataSet::State::Insert);
        EXPECT_EQ(row.field("SEQUENCIA").asInteger(), 4);
        row.field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(order));
        window.B_Grava()->click();
    });

    screen->B_Novo()->click();

    EXPECT_EQ(shownWindows, 1);
    expectReleasedWithoutErrors();
    ASSERT_EQ(lotCount(), 4);
    const long long created =
        count("SELECT ID_LOTE_ABATE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = " +
              std::to_string(order));
    EXPECT_EQ(lotColumn(created, "SEQUENCIA").asInteger(), 4);
    EXPECT_EQ(screen->MainTable().recordCount(), 4) << "the grid was read again";
    EXPECT_EQ(currentLot(), created);
    EXPECT_EQ(screen->DS_MainTable()->currentRow(), screen->MainTable().recNo() - 1);
}

// The double-click on grid row 1 opens the window in edit on the current lot. The save stores the
// memo and leaves that lot current in browse.
TEST_F(ScreenDetailCommands, AlteringByDoubleClickStoresAndKeepsTheLotCurrent) {
    makeCurrent(lots[1]);
    whileDetailShown([&](Window& window) {
        EXPECT_EQ(screen->MainTable().state(), db::DataSet::State::Edit);
        window.DBMemo1->setPlainText(QStringLiteral("conferido"));
        window.B_Grava()->click();
    });

    const QModelIndex cell = screen->DS_MainTable()->index(1, 0);
    emit screen->grdEscala()->doubleClicked(cell);

    EXPECT_EQ(shownWindows, 1);
    expectReleasedWithoutErrors();
    EXPECT_EQ(lotColumn(lots[1], "OBSERVACOES").asText(), "conferido");
    EXPECT_EQ(currentLot(), lots[1]);
    EXPECT_EQ(screen->MainTable().state(), db::DataSet::State::Browse);
}

// The schedule shows the first 200 characters of the observations; the memo takes no
// more, so a lot saved again reads back what it stored and is no conflict.
TEST_F(ScreenDetailCommands, TheObservationMemoTakesWhatTheScheduleShowsAndSavesAgain) {
    // "Observação " has 11 characters, so 30 repeats give 330, of which the memo keeps the first
    // 200.
    const QString pasted = QStringLiteral("Observação ").repeated(30);
    makeCurrent(lots[1]);
    const QModelIndex cell = screen->DS_MainTable()->index(1, 0);
    whileDetailShown([&](Window& window) {
        window.DBMemo1->setPlainText(pasted);
        EXPECT_EQ(window.DBMemo1->toPlainText(), pasted.left(200));
        QTextCursor cursor = window.DBMemo1->textCursor();
        cursor.setPosition(10);
        window.DBMemo1->setTextCursor(cursor);
        // Typing into the full memo at position 10 inserts the X and keeps the text at 200
        // characters by dropping the last one, and the cursor moves to 11 instead of jumping to
        // the end.
        QTest::keyClicks(window.DBMemo1, QStringLiteral("X"));
        EXPECT_EQ(window.DBMemo1->toPlainText(),
                  (pasted.left(10) + "X" + pasted.mid(10)).left(200));
        EXPECT_EQ(window.DBMemo1->textCursor().position(), 11) << "typing goes on where it was";
        window.B_Grava()->click();
    });
    emit screen->grdEscala()->doubleClicked(cell);
    expectReleasedWithoutErrors();
    const QString stored = QString::fromStdString(lotColumn(lots[1], "OBSERVACOES").asText());
    EXPECT_EQ(stored, (pasted.left(10) + "X" + pasted.mid(10)).left(200));

    // The second save changes only the EMERGENCIA check box. It must show no dialog, because the
    // 200-character text read back equals what was stored.
    whileDetailShown([&](Window& window) {
        window.DBCheckBox2->click();
        window.B_Grava()->click();
    });
    emit screen->grdEscala()->doubleClicked(cell);
    expectReleasedWithoutErrors();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->last().text.toStdString();
    EXPECT_EQ(lotColumn(lots[1], "EMERGENCIA").asInteger(), 1) << "saved again";
}

// Searching a day with no lots empties the grid and disables alter. Calling the handler directly
// with the alter button still opens no window.
TEST_F(ScreenDetailCommands, AlterWithoutARowOpensNoWindow) {
    screen->setDataAbate(QDate(2026, 12, 16));
    screen->B_LocalizaClick();
    ASSERT_FALSE(screen->B_Altera()->isEnabled());

    screen->B_NovoClick(screen->B_Altera());

    EXPECT_EQ(shownWindows, 0);
    expectReleasedWithoutErrors();
    EXPECT_EQ(screen->MainTable().recordCount(), 0);
}

// `novo` picks the new command over alter. A null message means the expected text is built from
// the other company's order, which exists only once the test runs.
struct RefusedSave {
    const char* name;
    bool novo;
    std::function<void(long long otherCompanyOrder, db::Query& row)> change;
    const char* message;  // null: the order's own refusal
};

void PrintTo(const RefusedSave& c, std::ostream* os) {
    *os << c.name;
}

class ScreenDetailRefusal : public ScreenDetailCommands,
                            public ::testing::WithParamInterface<RefusedSave> {
  public:
    // Created inside the test body and passed into the case's lambda, since the parameter values
    // are built before any order exists.
    long long otherCompanyOrder = 0;
};

// The check refuses inside the window, which stays open for correction; closing it
// drops the change, and the screen re-reads the schedule on the same lot.
TEST_P(ScreenDetailRefusal, LeavesNothingStored) {
    const RefusedSave& c = GetParam();
    otherCompanyOrder = world.addOrder({.company = 2, .line = 20});
    makeCurrent(lots[2]);
    bool stayedOpen = false;
    whileDetailShown([&](Window& window) {
        db::Query& row = screen->MainTable();
        window.DBMemo1->setPlainText(QStringLiteral("não deve ficar"));
        c.change(otherCompanyOrder, row);
        window.B_Grava()->click();
        // Read here, before the helper rejects the window, to prove the refusal kept it open.
        stayedOpen = window.isVisible();
    });

    if (c.novo) {
        screen->B_Novo()->click();
    } else {
        screen->B_Altera()->click();
    }

    EXPECT_EQ(shownWindows, 1);
    EXPECT_TRUE(stayedOpen);
    expectReleasedWithoutErrors();
    const std::string expected = c.message != nullptr
                                     ? std::string(c.message)
                                     : "Ordem de Compra " + std::to_string(otherCompanyOrder) +
                                           " não encontrada na empresa 1!";
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->last().text.toStdString(), expected);
    // Still three lots, no observations stored, no open transaction, the row in browse and lots[2]
    // current: closing the window dropped the change and the schedule was re-read on the same lot.
    EXPECT_EQ(lotCount(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE OBSERVACOES IS NOT NULL"), 0);
    EXPECT_FALSE(world.database().inTransaction());
    EXPECT_EQ(screen->MainTable().state(), db::DataSet::State::Browse);
    EXPECT_EQ(currentLot(), lots[2]);
}

INSTANTIATE_TEST_SUITE_P(
    B_NovoClick, ScreenDetailRefusal,
    ::testing::Values(
        RefusedSave{"NewLotWithoutOrder", true, [](long long, db::Query&) {},
                    "É necessário selecionar a Ordem de Compra!"},
        RefusedSave{"AlteredLotOfAnotherCompany", false,
                    [](long long otherCompanyOrder, db::Query& row) {
                        row.field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(otherCompanyOrder));
                    },
                    nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// What a planner does to open the lot detail window while the date edit has the focus.
struct OpeningTrigger {
    const char* name;
    bool novo;
    std::function<void(TF_AlteraEscalaAbate&)> open;
    // Done first; a click on the grid leaves the date edit, which searches then.
    std::function<void(TF_AlteraEscalaAbate&)> prepare = [](TF_AlteraEscalaAbate&) {};
};

void PrintTo(const OpeningTrigger& c, std::ostream* os) {
    *os << c.name;
}

class ScreenDetailFromDateEdit : public ScreenDetailCommands,
                                 public ::testing::WithParamInterface<OpeningTrigger> {};

// The date edit loses the focus to the modal window; that is no leaving of the date, so
// the schedule under the window is not searched again and the window keeps its row.
TEST_P(ScreenDetailFromDateEdit, OpensOnItsRowAndStoresIt) {
    const OpeningTrigger& c = GetParam();
    const long long order = orderWithFreePen();
    makeCurrent(lots[1]);
    // setFocus gives real keyboard focus only inside the active window, so the screen is activated
    // and awaited before the date edit takes the focus.
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    screen->AdrockDateTimeEdit1()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(screen->AdrockDateTimeEdit1()->hasFocus());
    c.prepare(*screen);
    // Searches so far, including one the prepare click may cause, are taken and dropped. What is
    // taken inside the window then counts only searches between the command and the window.
    takeSearches();
    // These start values fail the checks below if the window never runs its steps.
    int searchesBeforeWindow = -1;
    db::DataSet::State state = db::DataSet::State::Inactive;
    long long sequencia = 0;
    long long rowLot = 0;
    bool stayedOpen = true;
    whileDetailShown([&](Window& window) {
        searchesBeforeWindow = takeSearches();
        db::Query& row = screen->MainTable();
        state = row.state();
        sequencia = row.field("SEQUENCIA").asInteger();
        rowLot = row.field("ID_LOTE_ABATE").asInteger();
        if (c.novo) {
            row.field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(order));
        }
        window.DBMemo1->setPlainText(QStringLiteral("conferido"));
        window.B_Grava()->click();
        stayedOpen = window.isVisible();
    });

    c.open(*screen);

    EXPECT_EQ(shownWindows, 1);
    expectReleasedWithoutErrors();
    // Zero searches: the focus moving to the window did not count as leaving the date.
    EXPECT_EQ(searchesBeforeWindow, 0);
    EXPECT_FALSE(stayedOpen);
    if (c.novo) {
        EXPECT_EQ(state, db::DataSet::State::Insert);
        EXPECT_EQ(sequencia, 4);
        ASSERT_EQ(lotCount(), 4);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = " +
                        std::to_string(order) + " AND OBSERVACOES = 'conferido'"),
                  1);
    } else {
        EXPECT_EQ(state, db::DataSet::State::Edit);
        EXPECT_EQ(rowLot, lots[1]);
        EXPECT_EQ(lotColumn(lots[1], "OBSERVACOES").asText(), "conferido");
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE OBSERVACOES IS NOT NULL"),
                  1);
    }
}

// Centre of column 1 of the given row, in viewport coordinates, as the mouse helpers expect for
// events sent to the grid's viewport.
QPoint rowCentre(QTableView* grid, int row) {
    return grid->visualRect(grid->model()->index(row, 1)).center();
}

INSTANTIATE_TEST_SUITE_P(
    B_NovoClick, ScreenDetailFromDateEdit,
    ::testing::Values(
        OpeningTrigger{"NewButton", true, [](TF_AlteraEscalaAbate& s) { s.B_Novo()->click(); }},
        OpeningTrigger{"InsKey", true,
                       [](TF_AlteraEscalaAbate& s) {
                           QTest::keyClick(s.AdrockDateTimeEdit1(), Qt::Key_Insert);
                       }},
        OpeningTrigger{"AlterButton", false,
                       [](TF_AlteraEscalaAbate& s) { s.B_Altera()->click(); }},
        OpeningTrigger{"AltEnter", false,
                       [](TF_AlteraEscalaAbate& s) {
                           QTest::keyClick(s.AdrockDateTimeEdit1(), Qt::Key_Return,
                                           Qt::AltModifier);
                       }},
        OpeningTrigger{"DoubleClick", false,
                       [](TF_AlteraEscalaAbate& s) {
                           QTest::mouseDClick(s.grdEscala()->viewport(), Qt::LeftButton, {},
                                              rowCentre(s.grdEscala(), 1));
                       },
                       [](TF_AlteraEscalaAbate& s) {
                           // The single click moves the focus from the date edit to the grid
                           // before searches are taken. Only a search caused by the double-click
                           // itself would then be counted.
                           QTest::mouseClick(s.grdEscala()->viewport(), Qt::LeftButton, {},
                                             rowCentre(s.grdEscala(), 1));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// The day's next sequence shown when the date is left is the one stored with the date.
TEST_F(ScreenDetailCommands, MovingALotToAnotherDayStoresThatDaysNextSequence) {
    const long long order = world.addOrder({.company = 1, .line = 10});
    // The target day already holds a lot of another order. Leaving the date edit for the memo
    // shows that day's next sequence, 5, in DBText4, and the saved lot stores the same 5.
    world.addLot({order, 4, 9, db::DateTime::date(2026, 12, 16)});
    makeCurrent(lots[1]);
    long long shown = 0;
    whileDetailShown([&](Window& window) {
        QApplication::setActiveWindow(&window);
        window.edtDataAbate->setFocus(Qt::OtherFocusReason);
        window.edtDataAbate->setText(QStringLiteral("16/12/2026"));
        window.DBMemo1->setFocus(Qt::TabFocusReason);
        shown = window.DBText4->text().toLongLong();
        window.B_Grava()->click();
    });

    screen->B_Altera()->click();

    expectReleasedWithoutErrors();
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(lotColumn(lots[1], "SEQUENCIA").asInteger(), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE SEQUENCIA = 5"), 1);
    // The lot moved off the screen's day, so the re-read grid keeps two rows.
    EXPECT_EQ(screen->MainTable().recordCount(), 2) << "the lot left the screen's day";
}

// A window whose row is no longer being inserted or altered stores nothing and says so.
TEST_F(ScreenDetailCommands, SavingARowThatIsNotInEditIsRefused) {
    makeCurrent(lots[1]);
    bool stayedOpen = false;
    whileDetailShown([&](Window& window) {
        // Cancelling from inside the window puts the row back in browse, so the save that follows
        // finds nothing to store, warns and keeps the window open.
        screen->MainTable().cancel();
        window.B_Grava()->click();
        stayedOpen = window.isVisible();
    });

    screen->B_Altera()->click();

    EXPECT_TRUE(stayedOpen);
    expectReleasedWithoutErrors();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->last().kind, ui::DialogKind::Warning);
    EXPECT_EQ(dialogs->last().text.toStdString(),
              "O registro não está em inclusão nem em alteração. Nada foi gravado.");
}

// A lot with pens is not offered for deletion: the planner is told to release them.
TEST_F(ScreenDetailCommands, DeletingALotWithPensSaysToReleaseThemAndWritesNothing) {
    // The allocation gives the lot pens. The delete command must refuse with one warning and ask
    // no question first.
    world.allocate(lots[1], kBoi, 10);
    makeCurrent(lots[1]);
    // Statements issued so far are dropped, so the loop below checks only those of the delete
    // command, in either case of the keyword.
    takeStatements();

    screen->B_Exclui()->click();

    expectReleasedWithoutErrors();
    ASSERT_EQ(dialogs->shown().size(), 1u) << "no question before the refusal";
    EXPECT_EQ(dialogs->last().kind, ui::DialogKind::Warning);
    EXPECT_EQ(dialogs->last().text.toStdString(), "Libere os currais do lote antes de excluí-lo.");
    EXPECT_EQ(lotCount(), 3);
    EXPECT_EQ(currentLot(), lots[1]);
    for (const std::string& sql : takeStatements()) {
        EXPECT_EQ(sql.find("delete"), std::string::npos) << sql;
        EXPECT_EQ(sql.find("DELETE"), std::string::npos) << sql;
    }
}

TEST_F(ScreenDetailCommands, DeletingAsksThenRemovesTheLotAndItsPrices) {
    // A price row that depends on the lot, to check that a confirmed delete removes it with the
    // lot.
    world.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE) VALUES (1, " +
        std::to_string(lots[1]) + ")");
    makeCurrent(lots[1]);

    // The first question is answered No, which must leave every lot and the current row as they
    // were. The second is answered Yes, which removes the lot and its price and re-reads the grid.
    dialogs->answer(ui::DialogButton::No);
    screen->B_Exclui()->click();
    expectReleasedWithoutErrors();
    EXPECT_EQ(lotCount(), 3) << "nothing is deleted without a yes";
    EXPECT_EQ(currentLot(), lots[1]);

    dialogs->answer(ui::DialogButton::Yes);
    screen->B_Exclui()->click();
    expectReleasedWithoutErrors();
    EXPECT_EQ(dialogs->last().kind, ui::DialogKind::Confirmation);
    EXPECT_EQ(lotCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_PRECO"), 0);
    EXPECT_EQ(screen->MainTable().recordCount(), 2) << "the grid was read again";
    EXPECT_FALSE(screen->MainTable().locate("ID_LOTE_ABATE", db::Value(lots[1])));
}

}  // namespace
}  // namespace zentro::schedule::testing
