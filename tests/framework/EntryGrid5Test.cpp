/*
 * Tests the TF_EntryGrid5 browse screen through BrowseWindow over table GADO. The command buttons
 * and their menu items are enabled from the NO_INSERT, NO_UPDATE and NO_DELETE restrictions and
 * from whether the query has rows. Rights are read again at each show, texts follow the active
 * language, and menu shortcuts mirror the toolbar. Filter criteria are dropped when the window
 * closes, a click on a column title rewrites the sort section, and printing hands the grid to a
 * listing printer or a preview. Rows and restrictions are set through the fixture before the
 * window is built or shown. Errors are collected in errors_ and dialogs in dialogs_.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "BrowseWindow.h"
#include "FrameworkFixture.h"
#include "framework/U_Preview.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"

namespace zentro::framework {
namespace {

using testing::BrowseWindow;
using testing::ids;

// The codes are stored as "10", "20" and "5". The sort tests expect them in numeric order (5, 10,
// 20), that is ids 3, 1, 2, not in text order.
class Browse : public testing::FrameworkFixture {
  protected:
    void addRows() {
        addGado(1, "Boi", "10", "2026-03-01");
        addGado(2, "Vaca", "20", "2026-03-02");
        addGado(3, "Touro", "5", "2026-03-03");
    }
    // Builds a fresh, unshown window on the fixture's services.
    std::unique_ptr<BrowseWindow> window() { return std::make_unique<BrowseWindow>(services()); }
    // Finds a menu action by its object name; the result is null when no action has that name.
    static QAction* item(BrowseWindow& w, const char* name) { return w.findChild<QAction*>(name); }
};

struct Commands {
    bool novo, altera, exclui, print;
};

// The restrictions are raw strings as stored, so "", "2" and "x" can be tried as well as "0" and
// "1". rows says whether the three rows are added.
struct EnablingCase {
    const char* name;
    const char* noInsert;
    const char* noUpdate;
    const char* noDelete;
    bool rows;
    const char* hidden;  // a button hidden before the show, or ""
    bool presetEnabled;  // the hidden button's state before the show
    Commands expected;
};

// Makes gtest print a failing case by its name instead of a byte dump.
void PrintTo(const EnablingCase& c, std::ostream* os) {
    *os << c.name;
}

class Enabling : public Browse, public ::testing::WithParamInterface<EnablingCase> {};

// Each command's menu item must match its button. Filtro1 and Sair1 stay enabled in every case,
// and a NO_* flag is true only for the exact value "1".
TEST_P(Enabling, FollowsRightsRowsAndHiddenButtons) {
    const EnablingCase& c = GetParam();
    setRestriction("NO_INSERT", c.noInsert);
    setRestriction("NO_UPDATE", c.noUpdate);
    setRestriction("NO_DELETE", c.noDelete);
    if (c.rows) {
        addRows();
    }
    auto w = window();
    // An empty name leaves all buttons alone.
    if (*c.hidden != '\0') {
        auto* button = w->findChild<ui::SpeedButton*>(c.hidden);
        button->setVisible(false);
        button->setEnabled(c.presetEnabled);
    }
    w->show();
    ASSERT_TRUE(errors_.messages.empty()) << errors_.messages.front();

    const std::pair<const char*, bool> buttons[] = {{"B_Novo", c.expected.novo},
                                                    {"B_Altera", c.expected.altera},
                                                    {"B_Exclui", c.expected.exclui},
                                                    {"B_Print", c.expected.print}};
    const char* const menuItems[] = {"Novo1", "Altera1", "Exclui1", "Imprime1"};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* button = w->findChild<ui::SpeedButton*>(buttons[i].first);
        EXPECT_EQ(button->isEnabledTo(w.get()), buttons[i].second) << buttons[i].first;
        EXPECT_EQ(item(*w, menuItems[i])->isEnabled(), buttons[i].second) << menuItems[i];
    }
    EXPECT_TRUE(item(*w, "Filtro1")->isEnabled());
    EXPECT_TRUE(item(*w, "Sair1")->isEnabled());
    EXPECT_EQ(w->NO_Insert(), std::string(c.noInsert) == "1");
    EXPECT_EQ(w->NO_Update(), std::string(c.noUpdate) == "1");
    EXPECT_EQ(w->NO_Delete(), std::string(c.noDelete) == "1");
}

// Traced cases: Novo needs only the insert right, while Altera, Exclui and Print need rows.
// NO_UPDATE does not disable Altera. Any value other than "1" grants the right. A hidden button
// keeps its preset state whether or not there are rows, yet a hidden Exclui is still disabled when
// delete is withheld.
INSTANTIATE_TEST_SUITE_P(
    Matrix, Enabling,
    ::testing::Values(
        EnablingCase{"AllRightsWithRows", "0", "0", "0", true, "", false, {true, true, true, true}},
        EnablingCase{
            "AllRightsEmpty", "0", "0", "0", false, "", false, {true, false, false, false}},
        EnablingCase{
            "UnsetRightsCountAsGranted", "", "", "", true, "", false, {true, true, true, true}},
        EnablingCase{"NoInsert", "1", "0", "0", true, "", false, {false, true, true, true}},
        EnablingCase{
            "NoUpdateStillOpensTheRow", "0", "1", "0", true, "", false, {true, true, true, true}},
        EnablingCase{"NoDeleteWithRows", "0", "0", "1", true, "", false, {true, true, false, true}},
        EnablingCase{"NoDeleteEmpty", "0", "0", "1", false, "", false, {true, false, false, false}},
        EnablingCase{"NoRightsAtAll", "1", "1", "1", true, "", false, {false, true, false, true}},
        EnablingCase{
            "OnlyOneMeansWithheld", "2", "0", "0", true, "", false, {true, true, true, true}},
        EnablingCase{"HiddenPrintKeepsItsState",
                     "0",
                     "0",
                     "0",
                     false,
                     "B_Print",
                     true,
                     {true, false, false, true}},
        EnablingCase{"HiddenAlterKeepsItsState",
                     "0",
                     "0",
                     "0",
                     true,
                     "B_Altera",
                     false,
                     {true, false, true, true}},
        EnablingCase{"HiddenDeleteObeysTheRight",
                     "0",
                     "0",
                     "1",
                     true,
                     "B_Exclui",
                     true,
                     {true, true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening the query before the first show leaves the rights unread, so insert and delete count as
// withheld and Novo, Altera and Exclui stay disabled. Print, which needs only rows, is enabled.
TEST_F(Browse, RightsAreWithheldUntilRead) {
    addRows();
    auto w = window();
    w->MainTable().open();  // before any show
    EXPECT_TRUE(w->NO_Insert());
    EXPECT_TRUE(w->NO_Delete());
    EXPECT_FALSE(w->B_Novo()->isEnabled());
    EXPECT_FALSE(w->B_Altera()->isEnabled());
    EXPECT_FALSE(w->B_Exclui()->isEnabled());
    EXPECT_TRUE(w->B_Print()->isEnabled());
}

// The first show reads all rights as granted. After the value is changed to "x", the next show
// cannot read it: one error reaches the window, all three rights are withheld, and the commands
// and the Exclui1 item are disabled.
TEST_F(Browse, RightsThatCannotBeReadStayWithheldAndReachTheErrorWindow) {
    addRows();
    auto w = window();
    w->show();
    ASSERT_TRUE(w->B_Novo()->isEnabled());
    w->hide();
    setRestriction("NO_DELETE", "x");
    w->show();
    ASSERT_EQ(errors_.messages.size(), 1u);
    EXPECT_TRUE(w->NO_Insert() && w->NO_Update() && w->NO_Delete());
    EXPECT_FALSE(w->B_Novo()->isEnabled());
    EXPECT_FALSE(w->B_Altera()->isEnabled());
    EXPECT_FALSE(w->B_Exclui()->isEnabled());
    EXPECT_FALSE(item(*w, "Exclui1")->isEnabled());
}

// close and show again reread the restriction, so the new NO_DELETE value disables Exclui.
TEST_F(Browse, RightsAreReadAgainAtEveryShow) {
    addRows();
    auto w = window();
    w->show();
    EXPECT_TRUE(w->B_Exclui()->isEnabled());
    w->close();
    setRestriction("NO_DELETE", "1");
    w->show();
    EXPECT_FALSE(w->B_Exclui()->isEnabled());
}

// A delete statement is supplied so deleteRecord can remove the only row. The commands are checked
// again on the spot, and Altera and its menu item turn off without a new show.
TEST_F(Browse, PostAndDeleteReevaluateTheCommands) {
    addGado(1, "Boi", "10", "2026-03-01");
    auto w = window();
    w->UPD_MainTable().deleteSql() = {"DELETE FROM ZENTRO_PEC.GADO WHERE ID = :OLD_ID"};
    w->show();
    ASSERT_TRUE(w->B_Altera()->isEnabled());
    w->MainTable().deleteRecord();
    EXPECT_FALSE(w->B_Altera()->isEnabled());
    EXPECT_FALSE(item(*w, "Altera1")->isEnabled());
}

// Switching the language relabels an existing window straight away. listingTitle adds a prefix in
// each language and translates the window's own title too. The tooltip is checked after the loop,
// so English is active; B_Novo has no tooltip. B_Pesquisa_Principal is hidden but still
// relabelled.
TEST_F(Browse, TextsFollowTheLanguage) {
    auto w = window();
    w->setWindowTitle("Altera Escala Abate");
    struct Expect {
        ui::Language language;
        const char* novo;
        const char* localiza;
        const char* sair;
        const char* title;
        const char* pesquisa;
    };
    // The window's own title, written in Portuguese, follows the language too.
    const Expect table[] = {{ui::Language::Portuguese, "&Novo", "&Localiza", "&Sair",
                             "Listagem Altera Escala Abate", "&Pesquisa"},
                            {ui::Language::Spanish, "&Nuevo", "En&contra", "&Salir",
                             "Listado Modifica Escala de Faena", "Bús&queda"},
                            {ui::Language::English, "&New", "&Find", "E&xit",
                             "Report Edit Slaughter Schedule", "&Search"}};
    for (const auto& e : table) {
        languages_.setActive(e.language);
        EXPECT_EQ(w->B_Novo()->text(), e.novo);
        EXPECT_EQ(item(*w, "Novo1")->text(), e.novo);
        EXPECT_EQ(w->B_Localiza()->text(), e.localiza);
        EXPECT_EQ(w->B_Sair()->text(), e.sair);
        EXPECT_EQ(item(*w, "Sair1")->text(), e.sair);
        EXPECT_EQ(w->listingTitle(), e.title);
        EXPECT_EQ(w->B_Pesquisa_Principal()->text(), QString::fromUtf8(e.pesquisa));
    }
    EXPECT_TRUE(w->B_Pesquisa_Principal()->isHidden());
    EXPECT_EQ(w->B_Altera()->toolTip(), "Edits the current record");
    EXPECT_EQ(w->B_Novo()->toolTip(), "");
}

// The shortcuts are in place before the first show. Triggering a menu item does nothing while its
// button is disabled, and Sair1 closes the window.
TEST_F(Browse, MenuShortcutsMirrorTheToolbar) {
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"Novo1", QKeySequence(Qt::Key_Insert)},
        {"Altera1", QKeySequence(Qt::ALT | Qt::Key_Return)},
        {"Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"Sair1", QKeySequence(Qt::ALT | Qt::Key_F4)}};
    addRows();
    auto w = window();
    for (const auto& [name, keys] : shortcuts) {
        EXPECT_EQ(item(*w, name)->shortcut(), keys) << name;
    }
    w->show();
    item(*w, "Altera1")->trigger();
    EXPECT_EQ(w->alters, 1);
    w->B_Altera()->setEnabled(false);
    item(*w, "Altera1")->trigger();
    EXPECT_EQ(w->alters, 1);  // a disabled button ignores its menu item
    item(*w, "Sair1")->trigger();
    EXPECT_FALSE(w->isVisible());
}

// Here Sair1 is bound to Alt+F4, not Escape, so Esc leaves the browse window open.
TEST_F(Browse, EscDoesNotCloseTheBrowseWindow) {
    auto w = window();
    w->show();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
}

// Closing the window closes the criteria query, and the next show finds it empty.
TEST_F(Browse, CriteriaAreDroppedWhenTheWindowCloses) {
    auto w = window();
    w->show();
    w->Q_Criterio_Filtro2().append();
    w->Q_Criterio_Filtro2().field("CAMPO").setValue("NOME");
    w->Q_Criterio_Filtro2().post();
    w->close();
    EXPECT_FALSE(w->Q_Criterio_Filtro2().active());
    w->show();
    EXPECT_TRUE(w->Q_Criterio_Filtro2().isEmpty());
}

// A title click keeps the original lines, adds the two section markers and an ORDER BY line, and a
// later click replaces only that last line. MINIMO stays 2, so only ids 2 and 3 remain: by NOME,
// Touro before Vaca gives 3, 2; by CODIGO, 5 before 20 gives 3, 2 again.
TEST_F(Browse, SortingRewritesTheSortSectionAndKeepsParameters) {
    addRows();
    auto w = window();
    w->MainTable().param("MINIMO") = 2;
    w->show();
    const int nome = w->DS_MainTable()->column("NOME");
    const int codigo = w->DS_MainTable()->column("CODIGO");

    w->CliqueTitulo(w->grid, nome);
    auto expected = BrowseWindow::kSql;
    expected.insert(expected.end(),
                    {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""});
    EXPECT_EQ(w->MainTable().sql(), expected);
    EXPECT_EQ(ids(w->MainTable()), (std::vector<long long>{3, 2}));

    w->CliqueTitulo(w->grid, codigo);
    expected.back() = "ORDER BY \"CODIGO\"";
    EXPECT_EQ(w->MainTable().sql(), expected);
    EXPECT_EQ(ids(w->MainTable()), (std::vector<long long>{3, 2}));
    EXPECT_EQ(w->MainTable().param("MINIMO"), db::Value(2));
    EXPECT_TRUE(errors_.messages.empty());
}

// Each header click on the same column flips the direction, so codes 5, 10, 20 give ids 3, 1, 2
// ascending and 2, 1, 3 descending. The statement still ends with exactly three added lines after
// the second click.
TEST_F(Browse, SortByViewHeaderAlternatesTheDirection) {
    addRows();
    auto w = window();
    w->show();
    const int codigo = w->DS_MainTable()->column("CODIGO");
    w->CliqueTituloCxGrid(w->grid, codigo);
    EXPECT_EQ(w->MainTable().sql().back(), "ORDER BY \"CODIGO\" ASC");
    EXPECT_EQ(ids(w->MainTable()), (std::vector<long long>{3, 1, 2}));
    w->CliqueTituloCxGrid(w->grid, codigo);
    EXPECT_EQ(w->MainTable().sql().back(), "ORDER BY \"CODIGO\" DESC");
    EXPECT_EQ(ids(w->MainTable()), (std::vector<long long>{2, 1, 3}));
    EXPECT_EQ(w->MainTable().sql().size(), BrowseWindow::kSql.size() + 3);
}

// The table is dropped over the host connection, so reopening fails. One error reaches the window,
// the statement keeps the new ORDER BY on column 0, and the query is left closed.
TEST_F(Browse, SortFailureReachesTheErrorWindowAndKeepsTheNewSection) {
    addRows();
    auto w = window();
    w->show();
    hostExec("DROP TABLE ZENTRO_PEC.GADO");
    w->CliqueTitulo(w->grid, 0);
    ASSERT_EQ(errors_.messages.size(), 1u);
    EXPECT_EQ(w->MainTable().sql().back(), "ORDER BY \"ID\"");
    EXPECT_FALSE(w->MainTable().active());
}

// With no grid set, Print shows neither error nor dialog. Once a view grid and then a data grid
// are set, the printer receives the data grid with kind DataGrid; kind starts as BandedTableView,
// so the check shows the printer set it. The title is the window title with the listing prefix.
TEST_F(Browse, PrintListsTheFirstGridSetOrDoesNothing) {
    addRows();
    auto w = window();
    w->setWindowTitle("Gado");
    w->show();
    w->B_Print()->click();  // no grid reference: nothing happens
    EXPECT_TRUE(errors_.messages.empty());
    EXPECT_TRUE(dialogs_.shown().empty());

    QTableView other;
    w->setCxGridTV(&other);
    w->setGrid(w->grid);
    QTableView* printed = nullptr;
    QString title;
    ListingGridKind kind = ListingGridKind::BandedTableView;
    w->setListingPrinter([&](QTableView& grid, ListingGridKind gridKind, const QString& text) {
        printed = &grid;
        kind = gridKind;
        title = text;
    });
    w->B_Print()->click();
    EXPECT_EQ(printed, w->grid);
    EXPECT_EQ(kind, ListingGridKind::DataGrid);
    EXPECT_EQ(title, "Listagem Gado");
}

// With no printer set, Print opens the modal TF_Preview. The zero-delay timer runs inside its
// event loop, reads the first page's title label and detail rows, then closes the preview so that
// click returns.
TEST_F(Browse, PrintByDefaultPreviewsTheListingOfTheGrid) {
    addRows();
    auto w = window();
    w->setWindowTitle("Gado");
    w->show();
    w->setGrid(w->grid);
    QString shownTitle;
    int pages = 0;
    int rowsPrinted = 0;
    // The preview is modal: read it once its loop runs, then close it.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TF_Preview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        const auto& model = preview->ppViewer1()->pages();
        pages = model.pageCount();
        if (pages > 0) {
            shownTitle = model.pages[0].item("QRLabel1")->text();
            rowsPrinted = static_cast<int>(model.pages[0].itemsOf("DetailBand1").size());
        }
        preview->close();
    });
    w->B_Print()->click();
    EXPECT_TRUE(errors_.messages.empty());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(shownTitle, "Listagem Gado");
    EXPECT_GT(rowsPrinted, 0);
}

}  // namespace
}  // namespace zentro::framework

namespace zentro::framework {
namespace {

// Uses a window without the Browse helpers; the edit joins the layout the BrowseWindow constructor
// put on body().
class BrowseKeys : public testing::FrameworkFixture {};

// With key preview off, Return in the edit leaves the focus where it is; with it on, the focus
// moves on. In the grid, Return wraps from the last column to 0 and then goes to 1, and the focus
// stays on the grid.
TEST_F(BrowseKeys, EnterIsHandledOnlyWithKeyPreviewOn) {
    addGado(1, "Boi", "10", "2026-03-01");
    BrowseWindow w(services());
    auto* edit = new QLineEdit(w.body());
    w.body()->layout()->addWidget(edit);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    // Off: a key the control lets pass does not make the window move the focus.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), edit);

    w.setKeyPreview(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_NE(w.focusWidget(), edit);

    w.grid->setFocus();
    const int last = w.DS_MainTable()->columnCount() - 1;
    w.grid->setCurrentIndex(w.DS_MainTable()->index(0, last));
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex().column(), 0);
    QTest::keyClick(w.grid, Qt::Key_Return);
    EXPECT_EQ(w.grid->currentIndex().column(), 1);
    EXPECT_EQ(w.focusWidget(), w.grid);
}

}  // namespace
}  // namespace zentro::framework
