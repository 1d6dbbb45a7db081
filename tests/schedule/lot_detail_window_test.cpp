/*
 * Tests the TF_AlteraEscalaAbateDetalhe window over lot A: controls frozen by the lot's state, tab
 * order, the date and its sequence, a new lot dropped for lack of free pens, pen buttons and
 * grids, focus after a refused save, F3 search and date checks. alter reopens the schedule on lot
 * A, builds the window with FormServices and ScreenStandIn, queues the steps on a zero-delay timer
 * and then calls AlteraRegistro, which runs the modal loop; the timer fires inside it and the
 * window closes as Rejected after the steps. Errors go to RecordingErrors and dialogs to the
 * scripted dialogs, so tests check both.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/DetailDataEdit.h"
#include "framework/FormServices.h"
#include "lot_detail_fixture.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/U_AlteraEscalaAbateDetalhe.h"
#include "suite/SessionState.h"

namespace zentro::schedule::testing {
namespace {

class RecordingErrors : public ui::ErrorHandler {
  public:
    // Keeps only what() of each error, so a test can require the list to stay empty.
    void handleError(const std::exception& error) override { messages.emplace_back(error.what()); }
    std::vector<std::string> messages;
};

// The schedule screen as the window reads it: company 1, line 10, the day's sequences.
class ScreenStandIn : public LoteDetalheTela {
  public:
    explicit ScreenStandIn(EscalaAbateQueries& queries) : queries_(queries) {}
    db::DataSet& parametros() override { return queries_.Q_Parametros(); }
    long long codigoEmpresa() override { return 1; }
    long long linhaProducao() override { return 10; }
    db::Value sequenciaDoDia(const db::DateTime& data) override {
        queries_.reopenSequencia({data, 1, 10});
        return queries_.Q_Sequencia().field("sequencia").value();
    }

  private:
    EscalaAbateQueries& queries_;
};

// Runs `steps` once the window's modal loop runs, then ends the window.
void whileShown(QDialog& window, std::function<void()> steps) {
    // The window is the timer's context, so the call is dropped if the window is gone; a zero
    // delay makes it run on the first pass of the modal loop the window opens next.
    QTimer::singleShot(0, &window, [&window, steps = std::move(steps)] {
        steps();
        // Rejecting ends the modal loop, so whatever the steps saved stays and anything unsaved is
        // abandoned.
        window.done(QDialog::Rejected);
    });
}

class LotDetailWindowTest : public LotDetailFixture {
  public:
    framework::FormServices services() {
        // Database, language dispatcher, dialogs and error handler, in the order FormServices
        // takes them.
        return {&world_.database(), &languages_, &dialogs_, &errors_};
    }
    // Opens lot A for alteration and runs the steps while the window is shown.
    void alter(std::function<void(TF_AlteraEscalaAbateDetalhe&)> steps) {
        // The steps are queued before AlteraRegistro because that call blocks in the modal loop
        // until the window closes.
        queries_.reopenMainTable(screen_);
        ASSERT_TRUE(lot().locate("ID_LOTE_ABATE", db::Value(lotA_)));
        TF_AlteraEscalaAbateDetalhe window(services(), screen);
        whileShown(window, [&] { steps(window); });
        window.AlteraRegistro(lot());
    }
    void releaseForInvoicing() {
        world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 46000");
        world_.exec(
            "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE)"
            " VALUES (1, " +
            std::to_string(lotA_) + ")");
    }

    ui::LanguageDispatcher languages_;
    RecordingErrors errors_;
    ScreenStandIn screen{queries_};
};

// One flag per control; ordemFixa and destinoFixo are true when the edit is read-only, the others
// when the control can be used.
struct Frozen {
    bool ordemFixa, ordemBusca, rastreado, destinoFixo, destinoBusca, data, numero, periodo, novo,
        grava, sair;
    friend bool operator==(const Frozen&, const Frozen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Frozen& f) {
    return out << "ordemFixa " << f.ordemFixa << " ordemBusca " << f.ordemBusca << " rastreado "
               << f.rastreado << " destinoFixo " << f.destinoFixo << " destinoBusca "
               << f.destinoBusca << " data " << f.data << " numero " << f.numero << " periodo "
               << f.periodo << " novo " << f.novo << " grava " << f.grava << " sair " << f.sair;
}

// An edit is usable when it is enabled and not read-only.
bool usable(const framework::DetailDataEdit* edit) {
    return edit->isEnabled() && !edit->isReadOnly();
}

// The fields are read in the order Frozen declares them.
Frozen frozenOf(TF_AlteraEscalaAbateDetalhe& w) {
    return {w.DBEdit1->isReadOnly(),  w.SpeedButton2->isEnabled(),     w.DBCheckBox1->isEnabled(),
            w.DBEdit2->isReadOnly(),  w.b_destino_abate->isEnabled(),  usable(w.edtDataAbate),
            usable(w.edtNumeroLote),  usable(w.AdrockDBDateTimeEdit1), w.B_Novo()->isEnabled(),
            w.B_Grava()->isEnabled(), w.B_Sair()->isEnabled()};
}

TEST_F(LotDetailWindowTest, ShowFreezesControlsByTheLotsState) {
    struct Case {
        std::string name;
        std::function<void(LotDetailWindowTest&)> prepare;
        Frozen expected;
        std::size_t warnings;
    };
    const std::vector<Case> cases = {
        {"existing lot",
         [](LotDetailWindowTest&) {},
         {true, false, true, false, true, true, true, false, true, true, true},
         0},
        {"released for invoicing",
         [](LotDetailWindowTest& t) { t.releaseForInvoicing(); },
         {true, false, false, true, false, true, true, false, true, true, true},
         1},
        {"order settled",
         [](LotDetailWindowTest& t) {
             // A closed, not cancelled settlement of order A that includes lot A.
             t.world_.exec(
                 "INSERT INTO ZENTRO_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ENCERRADO,"
                 " CANCELADO) VALUES (1, " +
                 std::to_string(t.orderA_) + ", 1, 0)");
             t.world_.exec(
                 "INSERT INTO ZENTRO_PEC.ACERTO_LOTE (ID_ACERTO_LOTE, ID_ACERTO, ID_LOTE_ABATE)"
                 " VALUES (1, 1, " +
                 std::to_string(t.lotA_) + ")");
         },
         {true, false, false, true, false, false, false, false, false, true, true},
         0},
        {"carcass weighing begun",
         [](LotDetailWindowTest& t) {
             t.world_.exec(
                 "INSERT INTO ZENTRO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE)"
                 " VALUES (1, " +
                 std::to_string(t.lotA_) + ")");
         },
         {true, false, true, false, true, false, false, true, true, true, true},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        struct Fresh : LotDetailWindowTest {
            void TestBody() override {}
        } t;
        c.prepare(t);
        std::optional<Frozen> seen;
        t.alter([&](TF_AlteraEscalaAbateDetalhe& window) { seen = frozenOf(window); });
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(*seen, c.expected);
        // Only the released lot warns; each case must also end without an error.
        EXPECT_EQ(t.dialogs_.shown().size(), c.warnings);
        EXPECT_TRUE(t.errors_.messages.empty());
    }
}

// Tab and Shift+Tab walk every field of the lot in reading order; Tab is never typed into
// the observations, and a tab pasted there is not stored.
TEST_F(LotDetailWindowTest, TabWalksEveryFieldInReadingOrderAndStoresNoTab) {
    // DBEdit1 is where the walk starts, so it is not in the list: each key press records the focus
    // it leads to.
    const std::vector<QString> readingOrder{"edtNumeroLote", "edtDataAbate", "DBEdit2",
                                            "DBCheckBox1",   "DBCheckBox2",  "DBMemo1",
                                            "DBGrid1",       "DBGrid2"};
    std::vector<QString> forward;
    std::vector<QString> backward;
    QString typed;
    alter([&](TF_AlteraEscalaAbateDetalhe& window) {
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers,
                              std::vector<QString>& seen) {
            // One press per field, recording the focused widget's name after each.
            for (std::size_t i = 0; i < readingOrder.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                seen.push_back(QApplication::focusWidget()->objectName());
            }
        };
        window.DBEdit1->setFocus(Qt::TabFocusReason);
        walk(Qt::Key_Tab, Qt::NoModifier, forward);
        window.DBGrid2->setFocus(Qt::TabFocusReason);
        walk(Qt::Key_Backtab, Qt::ShiftModifier, backward);

        window.DBMemo1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(window.DBMemo1, QStringLiteral("obs"));
        // Five Tabs from the memo leave its text as "obs": Tab moves the focus instead of being
        // typed.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        typed = window.DBMemo1->toPlainText();
        // A tab inside the text, as a paste would leave it; the save stores it as a space, "obs
        // colada".
        window.DBMemo1->setPlainText(QStringLiteral("obs\tcolada"));  // as a paste leaves it
        window.B_Grava()->click();
    });
    EXPECT_EQ(forward, readingOrder);
    // Backtab from DBGrid2 visits the list in reverse without DBGrid2 itself and ends on DBEdit1,
    // eight presses in all.
    std::vector<QString> expectedBack(readingOrder.rbegin() + 1, readingOrder.rend());
    expectedBack.emplace_back("DBEdit1");
    EXPECT_EQ(backward, expectedBack);
    EXPECT_EQ(typed, QStringLiteral("obs"));
    EXPECT_EQ(world_
                  .scalar("SELECT OBSERVACOES FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                          std::to_string(lotA_))
                  .asText(),
              "obs colada");
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(LotDetailWindowTest, DateChangeOfAnExistingLotTakesTheNewDaysNextSequence) {
    // Another order's lot on 16/12/2026 with sequence 4, so that day's next sequence is 5.
    const long long other = world_.addOrder({.company = 1, .line = 10, .owner = bia_});
    world_.addLot({.order = other,
                   .sequencia = 4,
                   .numeroLote = 9,
                   .date = db::DateTime::date(2026, 12, 16)});
    std::vector<long long> sequences;
    alter([&](TF_AlteraEscalaAbateDetalhe& window) {
        const auto typeDate = [&](const char* text) {
            window.edtDataAbate->setText(QString::fromUtf8(text));
            window.edtDataAbate->commitText();
            window.edtDataAbateExit();
            sequences.push_back(lot().field("SEQUENCIA").asInteger());
        };
        typeDate("15/12/2026");  // unchanged: the sequence stays
        typeDate("16/12/2026");  // a day with sequence 4
        typeDate("16/12/2026");  // left again unchanged
        typeDate("20/12/2026");  // an empty day
        EXPECT_EQ(window.old_data().toStdString(), "20/12/2026");
    });
    // The lot's own day keeps sequence 1, 16/12 takes 4 + 1 = 5, the same day typed again keeps 5,
    // and the empty 20/12 gives 1; old_data follows the last date taken.
    EXPECT_EQ(sequences, (std::vector<long long>{1, 5, 5, 1}));
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(LotDetailWindowTest, NewLotWhoseOrderHasNoFreePenIsDroppedAndNoOtherLotChanges) {
    world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_DESTINO_ABATE = 1");
    queries_.reopenMainTable(screen_);
    ASSERT_TRUE(lot().locate("ID_LOTE_ABATE", db::Value(lotA_)));
    // Counted before the window so the test can show the dropped row leaves no trace.
    const int rowsBefore = lot().recordCount();
    TF_AlteraEscalaAbateDetalhe window(services(), screen);
    bool aborted = false;
    db::DataSet::State stateAfter = db::DataSet::State::Inactive;
    db::Value orderAfter;
    whileShown(window, [&] {
        // A new row for order A, which has no pen at all, so the order check refuses it.
        lot().field("ID_LOTE_ABATE").setValue(db::Value(7777));
        lot().field("DATA").setValue(db::Value(kSlaughterDay));
        lot().field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(orderA_));
        try {
            window.DBEdit1Exit();
        } catch (const ui::EAbort&) {
            aborted = true;
        }
        stateAfter = lot().state();
        orderAfter = lot().field("ID_ORDEM_COMPRA_GADO").value();
    });
    // NovoRegistro opens the window for a new row; the steps then run inside its modal loop.
    window.NovoRegistro(lot());

    EXPECT_TRUE(aborted);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().caption.toStdString(), "Atenção");
    EXPECT_EQ(dialogs_.last().text.toStdString(),
              "Não é possível incluir um novo Lote.\nTodos os Currais Disponíveis para esta "
              "Ordem Compra já foram alocados ou esta Ordem de Compra ainda não foi recebida.");
    // After the refusal the window is back in Insert with a fresh row whose order is null.
    EXPECT_EQ(stateAfter, db::DataSet::State::Insert) << "a fresh new row takes its place";
    EXPECT_TRUE(orderAfter.isNull());
    // Once the window closes the schedule is back in Browse with nothing pending and lot A as it
    // was, with its destination and flag.
    EXPECT_EQ(lot().state(), db::DataSet::State::Browse);
    EXPECT_FALSE(lot().updatesPending());
    EXPECT_EQ(lot().recordCount(), rowsBefore);
    ASSERT_TRUE(lot().locate("ID_LOTE_ABATE", db::Value(lotA_)));
    EXPECT_EQ(lot().field("SIGLA").asText(), "UE");
    EXPECT_EQ(lot().field("RASTREADO").asInteger(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 1);
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(LotDetailWindowTest, PenButtonsFollowTheListsAndStayOffForAUserWhoMayNotAlter) {
    for (const bool mayAlter : {true, false}) {
        SCOPED_TRACE(mayAlter ? "may alter" : "may not alter");
        struct Fresh : LotDetailWindowTest {
            void TestBody() override {}
        } t;
        t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
        const long long allocated =
            t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
        t.world_.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = " + std::to_string(t.lotA_) +
            " WHERE ID_LOTE_ABATE_CURRAL = " + std::to_string(allocated));
        if (!mayAlter) {
            // With the package variable NO_UPDATE at "1" the session may not alter, and both pen
            // buttons stay off.
            suite::sessionState(t.world_.handle()).packageVariables["PKG_ZENTRO.NO_UPDATE"] = "1";
        }
        // Started at the opposite of the expectation, so steps that never ran would fail the
        // checks.
        bool add = !mayAlter;
        bool remove = !mayAlter;
        std::string total;
        t.alter([&](TF_AlteraEscalaAbateDetalhe& window) {
            window.AtivaQuery();
            add = window.SpeedButton1->isEnabled();
            remove = window.SpeedButton3->isEnabled();
            total = window.TotalGeral->text().toStdString();
        });
        EXPECT_EQ(add, mayAlter);
        EXPECT_EQ(remove, mayAlter);
        // Only the allocated pen of 10 heads counts in the total.
        EXPECT_EQ(total, "10");
    }
}

// The titles of the grid's visible columns in the order the planner sees them.
std::vector<std::string> shownTitles(const QTableView& grid) {
    // Same walk as in the grid tests, reading titles straight from the model without a cast.
    const QHeaderView& header = *grid.horizontalHeader();
    std::vector<std::string> titles;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int logical = header.logicalIndex(visual);
        if (!header.isSectionHidden(logical)) {
            titles.push_back(
                grid.model()->headerData(logical, Qt::Horizontal).toString().toStdString());
        }
    }
    return titles;
}

TEST_F(LotDetailWindowTest, PenGridsShowTheirColumnsWithThePenTitleOfTheCompany) {
    struct Case {
        std::string local;
        std::string penTitle;
    };
    // The parameter is written as an SQL literal: NULL leaves the title "Local", 'Curral' makes it
    // "Curral".
    for (const Case& c : {Case{"NULL", "Local"}, Case{"'Curral'", "Curral"}}) {
        SCOPED_TRACE(c.local);
        struct Fresh : LotDetailWindowTest {
            void TestBody() override {}
        } t;
        t.setParametro("LOCAL_RECEBIMENTO_ANIMAIS", c.local);
        t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
        std::vector<std::string> disponiveis;
        std::vector<std::string> alocados;
        t.alter([&](TF_AlteraEscalaAbateDetalhe& window) {
            window.AtivaQuery();
            disponiveis = shownTitles(*window.DBGrid1);
            alocados = shownTitles(*window.DBGrid2);
        });
        const auto expected = [&](const std::string& farm) {
            return std::vector<std::string>{
                "Recebimento", c.penTitle,      "Quantidade",
                "Espécie",     "Pecuarista OC", "Pecuarista Recebimento",
                farm,          "Observação",    "Rastreado"};
        };
        // The two grids differ only in the title of the farm column.
        EXPECT_EQ(disponiveis, expected("Propriedade Rual"));
        EXPECT_EQ(alocados, expected("Propriedade Rural"));
        EXPECT_TRUE(t.errors_.messages.empty());
    }
}

TEST_F(LotDetailWindowTest, RefusedSaveSendsThePlannerBackToTheNamedEdit) {
    std::vector<QWidget*> focused;
    alter([&](TF_AlteraEscalaAbateDetalhe& window) {
        QApplication::setActiveWindow(&window);
        // The window is used through its LotDetailFocus interface, as a refused save would call
        // it.
        LotDetailFocus& focus = window;
        focus.focusDestino();
        focused.push_back(QApplication::focusWidget());
        focus.focusNumeroLote();
        focused.push_back(QApplication::focusWidget());
        // A frozen edit keeps the focus where it is.
        window.edtNumeroLote->setEnabled(false);
        focus.focusDestino();
        focus.focusNumeroLote();
        focused.push_back(QApplication::focusWidget());
        focused.push_back(window.DBEdit2);
        focused.push_back(window.edtNumeroLote);
    });
    ASSERT_EQ(focused.size(), 5u);
    // focusDestino puts the focus on DBEdit2 and focusNumeroLote on edtNumeroLote; with the number
    // edit disabled the focus stays on DBEdit2.
    EXPECT_EQ(focused[0], focused[3]);
    EXPECT_EQ(focused[1], focused[4]);
    EXPECT_EQ(focused[2], focused[3]);
}

// The search still answers on an existing lot, but the lot keeps its order and pens.
TEST_F(LotDetailWindowTest, F3OnAnExistingLotLeavesItsOrderAndPens) {
    const long long mine = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = " + std::to_string(lotA_) +
                " WHERE ID_LOTE_ABATE_CURRAL = " + std::to_string(mine));
    const long long orderB = world_.addOrder({.company = 1, .line = 10, .owner = bia_});
    const long long theirs = addPen({.order = orderB, .owner = bia_, .farm = beta_});
    long long answered = 0;
    db::Value orderAfter;
    std::vector<long long> offeredPens;
    alter([&](TF_AlteraEscalaAbateDetalhe& window) {
        // F3 opens the search as a modal dialog; the timer, queued first, fires in its loop and
        // accepts the current row, which is order B, since only B has a free pen.
        QTimer::singleShot(0, &window, [&] {
            auto* search = window.findChild<framework::TF_PesquisaGlobal5*>();
            ASSERT_NE(search, nullptr);
            answered = search->Query()->field("Número Ordem Compra").asInteger();
            search->B_OK()->click();
        });
        QTest::keyClick(window.DBEdit1, Qt::Key_F3);
        // Read after the search has closed: the lot still has order A.
        orderAfter = lot().field("ID_ORDEM_COMPRA_GADO").value();
        db::Query& free = window.pens()->Q_CurralDisponivel();
        for (free.first(); !free.eof(); free.next()) {
            offeredPens.push_back(free.field("ID_LOTE_ABATE_CURRAL").asInteger());
        }
    });
    EXPECT_EQ(answered, orderB) << "the search ran and answered another order";
    EXPECT_EQ(orderAfter.asInteger(), orderA_);
    EXPECT_TRUE(offeredPens.empty()) << "no pen of the other order is offered";
    EXPECT_EQ(penLot(mine), lotA_);
    EXPECT_EQ(penLot(theirs), 0);
    EXPECT_EQ(
        count("SELECT ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
              std::to_string(lotA_)),
        orderA_);
}

// A lot's day is a date: a time or any other text would take it out of every schedule.
TEST_F(LotDetailWindowTest, TheSlaughterDateTakesADateOnly) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // A time, an impossible day, a word, an empty text and an ISO date are all refused; only
    // dd/mm/aaaa is taken.
    for (const Case& c :
         {Case{"15/12/2026 10:00", false}, Case{"31/02/2026", false}, Case{"amanhã", false},
          Case{"", false}, Case{"2026-12-16", false}, Case{"16/12/2026", true}}) {
        SCOPED_TRACE(c.typed);
        struct Fresh : LotDetailWindowTest {
            void TestBody() override {}
        } t;
        bool stayedOpen = false;
        t.alter([&](TF_AlteraEscalaAbateDetalhe& window) {
            QApplication::setActiveWindow(&window);
            window.edtDataAbate->setFocus(Qt::OtherFocusReason);
            window.edtDataAbate->setText(QString::fromUtf8(c.typed));
            window.B_Grava()->click();
            // A refused save keeps the window open, so visibility tells whether the date was
            // taken.
            stayedOpen = window.isVisible();
        });
        EXPECT_EQ(stayedOpen, !c.accepted);
        EXPECT_TRUE(t.errors_.messages.empty());
        // An accepted date moves the lot to 16/12/2026; a refused one leaves it on its old day.
        const db::DateTime day = c.accepted ? db::DateTime::date(2026, 12, 16) : kSlaughterDay;
        t.queries_.reopenMainTable({day, 1, 10});
        EXPECT_TRUE(t.lot().locate("ID_LOTE_ABATE", db::Value(t.lotA_)))
            << "the lot is on the schedule of its day";
        if (c.accepted) {
            EXPECT_TRUE(t.dialogs_.shown().empty());
            continue;
        }
        ASSERT_EQ(t.dialogs_.shown().size(), 1u);
        EXPECT_EQ(t.dialogs_.last().kind, ui::DialogKind::Warning);
        EXPECT_EQ(t.dialogs_.last().text.toStdString(),
                  "Data do abate inválida: informe somente a data, no formato dd/mm/aaaa.");
    }
}

// The allocate and release buttons act on the pen the planner sees selected, and a
// refresh leaves the selection on a pen that exists.
TEST_F(LotDetailWindowTest, PenButtonsActOnTheSelectedPenOfEachGrid) {
    std::vector<long long> free;
    // Three free pens; free[0] is never touched and stays free.
    for (int i = 0; i < 3; ++i) {
        free.push_back(addPen({.order = orderA_, .owner = ana_, .farm = alfa_}));
    }
    std::vector<int> selectedAfterRefresh;
    alter([&](TF_AlteraEscalaAbateDetalhe& window) {
        const auto selectRow = [](QTableView* grid, long long pen) {
            auto* model = grid->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                // Selecting a row moves the dataset's current record, so the field read next is
                // the selected pen.
                grid->selectRow(row);
                auto& pens = dynamic_cast<ui::DatasetTableModel*>(model)->dataSet();
                if (pens.field("ID_LOTE_ABATE_CURRAL").asInteger() == pen) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(selectRow(window.DBGrid1, free[1]));
        window.SpeedButton1->click();
        ASSERT_TRUE(selectRow(window.DBGrid1, free[2]));
        window.SpeedButton1->click();
        // After the lists refresh, each grid has exactly one selected row.
        for (QTableView* grid : {window.DBGrid1, window.DBGrid2}) {
            selectedAfterRefresh.push_back(grid->selectionModel()->selectedRows().size());
        }
        ASSERT_TRUE(selectRow(window.DBGrid2, free[2]));
        window.SpeedButton3->click();
        const QModelIndexList shown = window.DBGrid2->selectionModel()->selectedRows();
        ASSERT_EQ(shown.size(), 1);
        // recNo counts from 1, so the selected row must be recNo - 1.
        EXPECT_EQ(shown.front().row(), window.pens()->Q_CurralAlocado().recNo() - 1);
    });
    EXPECT_EQ(penLot(free[0]), 0);
    EXPECT_EQ(penLot(free[1]), lotA_);
    EXPECT_EQ(penLot(free[2]), 0) << "released again";
    EXPECT_EQ(selectedAfterRefresh, (std::vector<int>{1, 1}));
    EXPECT_TRUE(errors_.messages.empty()) << errors_.messages.front();
}

}  // namespace
}  // namespace zentro::schedule::testing
