// The selection panel: the lines a company offers and the decisions taken at show.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QTest>
#include <functional>

#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/EscalaBandedHeader.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

// Returns the texts of every entry of the combo box, in list order.
QStringList items(QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->itemText(i);
    }
    return texts;
}

class ScreenSelection : public ScreenTest {};

TEST_F(ScreenSelection, WholePlantScheduleListsEveryLineUnderAll) {
    world.addCompany({.code = 1, .forma = "E"});
    world.addLine(1, 11);
    addLot(1, 10, 1);
    addLot(1, 11, 2);
    auto& screen = showScreen();

    QComboBox* lines = screen.DBLookupComboBoxLinha();
    EXPECT_FALSE(lines->isEnabled());
    EXPECT_EQ(lines->currentText(), "<Todas>");
    EXPECT_EQ(screen.selecao().line, 0);
    EXPECT_EQ(screen.MainTable().recordCount(), 2);
    EXPECT_EQ(screen.UltimaSequencia(), 2);
}

TEST_F(ScreenSelection, LineByLineScheduleStartsOnTheFirstActiveLine) {
    world.addCompany({.code = 1, .forma = "L"});
    world.addLine(1, 11);
    world.addLine(1, 5, false);
    addLot(1, 10, 1);
    addLot(1, 11, 1);
    auto& screen = showScreen();

    QComboBox* lines = screen.DBLookupComboBoxLinha();
    EXPECT_TRUE(lines->isEnabled());
    EXPECT_EQ(items(lines), QStringList({"Linha 10", "Linha 11"}));
    EXPECT_EQ(lines->currentText(), "Linha 10");
    EXPECT_EQ(screen.selecao().line, 10);
    EXPECT_EQ(screen.MainTable().recordCount(), 1);
}

// Company 1 has no lots, so the first search shows 0 rows. Index 1 of the company box selects
// company 2, whose form "E" disables the line box.
TEST_F(ScreenSelection, ChoosingAnotherCompanyReloadsItsLinesAndSearches) {
    world.addCompany({.code = 1, .forma = "L"});
    world.addCompany({.code = 2, .forma = "E"});
    addLot(2, 20, 1);
    addLot(2, 20, 2);
    auto& screen = showScreen();
    EXPECT_EQ(screen.MainTable().recordCount(), 0);

    screen.DBLookupComboBox1()->activated(1);

    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(screen.selecao().company, 2);
    EXPECT_FALSE(screen.DBLookupComboBoxLinha()->isEnabled());
    // The line chosen before is not one of the new company's: the first row stands in.
    EXPECT_EQ(screen.DBLookupComboBoxLinha()->currentIndex(), -1);
    EXPECT_EQ(screen.selecao().line, 0);
    EXPECT_EQ(screen.MainTable().recordCount(), 2);
    EXPECT_EQ(screen.UltimaSequencia(), 2);
}

// Columns, the close button and the monitoring band follow the company of the show.
TEST_F(ScreenSelection, ShowDecisionsAreTakenOnceForTheCompanyOfTheShow) {
    world.addCompany({.code = 1, .forma = "L"});
    world.addCompany({.code = 2, .forma = "L"});
    setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
    setParameter(1, "IMPRIME_PROCEDENCIA", 1);
    setParameter(1, "LOCAL_RECEBIMENTO_ANIMAIS", "Curral");
    world.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                 {{"CODIGO_EMPRESA", 1}, {"UTILIZA_INTEGRACAO_NICEPLANET", 1}});
    addLot(1, 10, 1);
    auto& screen = showScreen();

    // The pens column takes its header from the LOCAL_RECEBIMENTO_ANIMAIS value "Curral". The
    // monitoring column is visible, and band 1 has a non-empty rectangle.
    const auto check = [&] {
        EXPECT_FALSE(screen.SpeedButton4()->isHidden());
        EXPECT_FALSE(screen.btnSolicitarMonitoramento()->isHidden());
        EXPECT_TRUE(screen.gridLayout().monitoringBandShown());
        EXPECT_TRUE(screen.gridLayout().isShown("ESPECIE"));
        EXPECT_FALSE(screen.gridLayout().isShown("PROCEDENCIA"));
        auto* model = screen.grdEscala()->model();
        const int pens = screen.DS_MainTable()->column("CURRAL");
        ASSERT_GE(pens, 0);
        EXPECT_EQ(model->headerData(pens, Qt::Horizontal).toString(), "Curral");
        const int tac = screen.DS_MainTable()->column("ID_MONITORAMENTO");
        EXPECT_FALSE(screen.grdEscala()->isColumnHidden(tac));
        EXPECT_FALSE(screen.grdEscalaDBBandedTableView1()->bandRect(1).isEmpty());
    };
    check();

    screen.DBLookupComboBox1()->activated(1);
    ASSERT_TRUE(errors.texts.empty());
    ASSERT_EQ(screen.selecao().company, 2);
    check();
}

// With none of those settings, the pens header falls back to "Local", the monitoring column is
// hidden, and band 1 collapses to an empty rectangle.
TEST_F(ScreenSelection, WithoutClosingOrMonitoringTheirControlsAreHidden) {
    world.addCompany({.code = 1, .forma = "L"});
    addLot(1, 10, 1);
    auto& screen = showScreen();

    EXPECT_TRUE(screen.SpeedButton4()->isHidden());
    EXPECT_TRUE(screen.btnSolicitarMonitoramento()->isHidden());
    EXPECT_TRUE(screen.gridLayout().isShown("OBSERVACAO_RECEBIMENTO"));
    EXPECT_FALSE(screen.gridLayout().isShown("PROCEDENCIA"));
    const int tac = screen.DS_MainTable()->column("ID_MONITORAMENTO");
    EXPECT_TRUE(screen.grdEscala()->isColumnHidden(tac));
    EXPECT_TRUE(screen.grdEscalaDBBandedTableView1()->bandRect(1).isEmpty());
    EXPECT_EQ(screen.grdEscala()->model()->headerData(screen.DS_MainTable()->column("CURRAL"),
                                                      Qt::Horizontal),
              "Local");
}

// How a planner commits another date in the date edit.
struct DateCommit {
    const char* name;
    std::function<void(QDateEdit*, const QDate&)> commit;
};

// gtest prints this parameter by its name instead of its raw bytes.
void PrintTo(const DateCommit& c, std::ostream* os) {
    *os << c.name;
}

class ScreenDateCommit : public ScreenTest, public ::testing::WithParamInterface<DateCommit> {};

// The rows, totals and closing box always belong to the date shown: a committed date is
// searched at once, once, and leaving the edit afterwards does not search it again.
TEST_P(ScreenDateCommit, ShowsTheNewDaysRowsAtOnceAndOnlyOnce) {
    const DateCommit& c = GetParam();
    world.addCompany({.code = 1, .forma = "E"});
    addLot(1, 10, 1);
    const long long order = world.addOrder({.company = 1, .line = 10});
    const db::DateTime nextDay = db::DateTime::date(2026, 12, 16);
    const long long nextDayLot = world.addLot({order, 1, 7, nextDay});
    world.addLot({order, 2, 8, nextDay});
    showScreen();
    // Key presses and focus changes reach the edit only in an active window.
    QApplication::setActiveWindow(screen.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QDateEdit* date = screen->AdrockDateTimeEdit1();
    date->setFocus(Qt::TabFocusReason);
    // Discards the statements recorded so far, so the search count that follows covers only the
    // commit and the focus leaving.
    takeStatements();

    c.commit(date, QDate(2026, 12, 16));

    EXPECT_EQ(date->date(), QDate(2026, 12, 16));
    EXPECT_EQ(screen->MainTable().recordCount(), 2);
    EXPECT_EQ(currentLot(), nextDayLot);
    // Moving focus to the grid after the commit must not search again, so exactly one search is
    // counted.
    screen->grdEscala()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(takeSearches(), 1);
    EXPECT_TRUE(errors.texts.empty());
}

// Three ways to commit a date. The calendar emits its click. "16" is typed over the day section of
// 15/12/2026 and then either Return is pressed or focus moves to the grid.
INSTANTIATE_TEST_SUITE_P(
    AdrockDateTimeEdit1, ScreenDateCommit,
    ::testing::Values(DateCommit{"CalendarPick",
                                 [](QDateEdit* edit, const QDate& day) {
                                     emit edit->calendarWidget()->clicked(day);
                                 }},
                      DateCommit{"TypedAndEnter",
                                 [](QDateEdit* edit, const QDate&) {
                                     edit->setSelectedSection(QDateTimeEdit::DaySection);
                                     QTest::keyClicks(edit, QStringLiteral("16"));
                                     QTest::keyClick(edit, Qt::Key_Return);
                                 }},
                      DateCommit{"TypedAndLeft",
                                 [](QDateEdit* edit, const QDate&) {
                                     edit->setSelectedSection(QDateTimeEdit::DaySection);
                                     QTest::keyClicks(edit, QStringLiteral("16"));
                                     edit->window()
                                         ->findChild<QTableView*>(QStringLiteral("grdEscala"))
                                         ->setFocus(Qt::TabFocusReason);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zentro::schedule::testing
