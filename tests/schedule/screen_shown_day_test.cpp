// The day on screen is the day every command acts on: a step of the date edit is searched
// once the planner rests on it, and a command started before that searches it first.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "closing_doubles.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/U_AlteraEscalaAbateDetalhe.h"
#include "schedule/U_SelTipoEscalaAbate.h"
#include "screen_fixture.h"
#include "suite/SessionState.h"

namespace zentro::schedule::testing {
namespace {

// Together with kShownFirst and kNextDate: the screen opens on 15/12/2026, and one Up step moves
// the edit to 16/12/2026.
const db::DateTime kNextDay = db::DateTime::date(2026, 12, 16);
const QDate kShownFirst(2026, 12, 15);
const QDate kNextDate(2026, 12, 16);

// Company 1 closes its schedules; the slaughter day has two lots, the next day three.
class ScreenShownDay : public ScreenTest {
  protected:
    // The corvane factory keeps a pointer to each double it makes, so tests can read its calls.
    // The pointer stays null until the screen asks for a client.
    ScreenShownDay() {
        options.corvaneAPI = [this](db::Database& database, http::TransferRunner&) {
            auto made = std::make_unique<RecordingIntegracao>(database);
            corvane = made.get();
            return made;
        };
        options.ecoTrace = [](db::Database& database, http::TransferRunner&) {
            return std::make_unique<RecordingEcoTrace>(database);
        };
        suite::sessionState(world.handle()).user = "PLANEJADOR";
        world.addCompany({.code = 1, .forma = "L"});
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
        addLot(1, 10, 1);
        addLot(1, 10, 2);
        const long long order = world.addOrder({.company = 1, .line = 10});
        // Sequences 1 to 3 on the next day. With the two slaughter-day lots there are 5 in all,
        // the count the commands are checked against.
        for (long long sequencia = 1; sequencia <= 3; ++sequencia) {
            nextDayLots.push_back(world.addLot({order, sequencia, 10 + sequencia, kNextDay}));
        }
    }

    // The planner steps the date one day on with Up, and does nothing else yet.
    ui::MaskedDateEdit* stepToNextDay() {
        // Up on the day section changes only the edit: the searched selection still reads
        // 15/12/2026. takeSearches empties the count, so each test sees only the searches that
        // come after.
        showScreen();
        QApplication::setActiveWindow(screen.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        ui::MaskedDateEdit* date = screen->AdrockDateTimeEdit1();
        date->setFocus(Qt::TabFocusReason);
        date->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(date, Qt::Key_Up);
        EXPECT_EQ(date->date(), kNextDate);
        EXPECT_EQ(screen->selecaoPesquisada().date.toDateText(), "15/12/2026");
        takeSearches();
        return date;
    }
    // The schedule on screen is the next day's.
    void expectNextDayShown() {
        EXPECT_EQ(screen->selecaoPesquisada().date.toDateText(), "16/12/2026");
        EXPECT_EQ(screen->MainTable().recordCount(), 3);
    }
    // Counts the lots with a closing date whose DATA, as text, equals the given day.
    long long closedOn(const std::string& day) {
        return world
            .scalar(
                "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS NOT NULL"
                " AND TO_CHAR(DATA, 'DD/MM/YYYY') = '" +
                day + "'")
            .asInteger();
    }
    // No WHERE: all five lots on both days become closed, by OUTRO.
    void closeBothDays() {
        world.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.5,"
            " USUARIO_FECHAMENTO = 'OUTRO'");
    }
    // Reads SEQUENCIA for each lot id, in the order given, so order changes can be compared before
    // and after.
    std::vector<long long> sequences(const std::vector<long long>& lots) {
        std::vector<long long> found;
        for (long long lot : lots) {
            found.push_back(world
                                .scalar("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE"
                                        " ID_LOTE_ABATE = " +
                                        std::to_string(lot))
                                .asInteger());
        }
        return found;
    }
    // Runs `steps` on the first modal window the command opens, then closes it.
    void whileModal(std::function<void(QWidget*)> steps) {
        // The zero-delay timer fires once the command's modal loop is running. steps sees whatever
        // modal is active, and a QDialog is then rejected so the command returns.
        QTimer::singleShot(0, screen.get(), [steps = std::move(steps)] {
            QWidget* modal = QApplication::activeModalWidget();
            steps(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Rejected);
            }
        });
    }

    RecordingIntegracao* corvane = nullptr;
    std::vector<long long> nextDayLots;
};

// The close command first searches 16/12/2026 and only then asks. It closes that day's three lots,
// leaves 15/12/2026 untouched, and calls the client once, for 16/12/2026.
TEST_F(ScreenShownDay, CloseAfterAnUpClosesTheDayNowShown) {
    stepToNextDay();

    dialogs->answer(ui::DialogButton::Yes);
    screen->SpeedButton4()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    expectNextDayShown();
    EXPECT_EQ(dialogs->last().text,
              QStringLiteral("Deseja fechar a escala de abate de 16/12/2026 ?"));
    EXPECT_EQ(closedOn("16/12/2026"), 3);
    EXPECT_EQ(closedOn("15/12/2026"), 0);
    ASSERT_EQ(corvane->calls.size(), 1u);
    EXPECT_EQ(corvane->calls[0].first.toDateText(), "16/12/2026");
    EXPECT_EQ(screen->SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
    EXPECT_EQ(screen->situacao(), QStringLiteral("Escala de abate de 16/12/2026 fechada."));
}

// Both days start closed. Reopening acts on the searched day only, so 16/12/2026 ends with 0
// closed lots and 15/12/2026 keeps its 2.
TEST_F(ScreenShownDay, ReopenAfterAnUpReopensTheDayNowShown) {
    closeBothDays();
    stepToNextDay();
    ASSERT_EQ(screen->SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);

    dialogs->answer(ui::DialogButton::Yes);
    screen->SpeedButton4()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    expectNextDayShown();
    EXPECT_EQ(dialogs->last().text,
              QStringLiteral("Deseja desfazer o fechamento da escala de abate de 16/12/2026 ?"));
    EXPECT_EQ(closedOn("16/12/2026"), 0);
    EXPECT_EQ(closedOn("15/12/2026"), 2);
    EXPECT_EQ(screen->situacao(), QStringLiteral("Escala de abate de 16/12/2026 reaberta."));
}

// The button read "Fechar" for the day shown before; on the day searched it means the
// other command, which the planner did not ask for.
TEST_F(ScreenShownDay, ACloseClickOnADayFoundClosedOnlyShowsIt) {
    // Only the next day is closed, so the click that followed the Up finds a closed day.
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.5 WHERE"
        " TO_CHAR(DATA, 'DD/MM/YYYY') = '16/12/2026'");
    stepToNextDay();

    // The search turns the button into kDesfazerFechar, and the click asks nothing and changes
    // nothing.
    screen->SpeedButton4()->click();

    EXPECT_TRUE(errors.texts.empty());
    EXPECT_TRUE(dialogs->shown().empty());
    expectNextDayShown();
    EXPECT_EQ(closedOn("16/12/2026"), 3);
    EXPECT_EQ(screen->SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
}

TEST_F(ScreenShownDay, NewAfterAnUpGivesTheNewLotTheDayNowShown) {
    stepToNextDay();
    db::Value date;
    long long sequencia = 0;
    int rowsUnder = 0;
    // While the detail form is open, the table holds the three lots of 16/12/2026. The new record
    // takes date 16/12/2026 and sequence 4, one past the last sequence 3.
    whileModal([&](QWidget* modal) {
        ASSERT_NE(qobject_cast<TF_AlteraEscalaAbateDetalhe*>(modal), nullptr);
        date = screen->MainTable().field("DATA").value();
        sequencia = screen->MainTable().field("SEQUENCIA").asInteger();
        rowsUnder = screen->MainTable().recordCount();
    });

    screen->B_Novo()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    ASSERT_FALSE(date.isNull());
    EXPECT_EQ(date.asDateTime().toDateText(), "16/12/2026");
    EXPECT_EQ(sequencia, 4);
    EXPECT_EQ(rowsUnder, 3) << "the new lot stands among the next day's lots";
    expectNextDayShown();
}

// A command on the current lot points at a lot of the day shown before: once the other
// day is searched, that lot is no longer on screen, and nothing is done to another one.
TEST_F(ScreenShownDay, ALotCommandAfterAnUpOnlyShowsTheDay) {
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"later", [&] { screen->SpeedButton1()->click(); }},
        {"earlier", [&] { screen->SpeedButton3()->click(); }},
        {"alter", [&] { screen->B_Altera()->click(); }},
        {"delete", [&] { screen->B_Exclui()->click(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // Each command starts on a screen shown anew, with its row 1 selected on the 15/12/2026
        // schedule.
        screen.reset();
        dialogs->clear();
        stepToNextDay();
        screen->grdEscala()->selectRow(1);
        const auto before = sequences(nextDayLots);

        // After the search, the selected lot is not on screen. No dialog or detail form opens, the
        // next day's sequences are unchanged, and still 5 lots exist.
        command();

        EXPECT_TRUE(errors.texts.empty());
        EXPECT_TRUE(dialogs->shown().empty());
        EXPECT_EQ(screen->F_AlteraEscalaAbateDetalhe(), nullptr);
        expectNextDayShown();
        EXPECT_EQ(sequences(nextDayLots), before);
        EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 5);
    }
}

TEST_F(ScreenShownDay, PrintAfterAnUpPrintsTheDayNowShown) {
    world.exec(
        "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE) VALUES (1, 'A')");
    setParameter(1, "IMPRIME_SOMENTE_LOTE_INTEGRAL", 0);
    // Only the next day's lots have cattle received: the slaughter day prints no row.
    for (long long lot : nextDayLots) {
        // Only the next day's lots receive cattle, so any printed detail row shows that 16/12/2026
        // was printed.
        world.allocate(lot, kBoi, 10);
    }
    stepToNextDay();
    int printedRows = -1;
    screen->setPreviewer([&](report::Report& report, QWidget*) {
        const report::PageModel pages = report::layoutReport(report);
        printedRows = static_cast<int>(pages.pages.at(0).itemsOf("ppDetailBand1").size());
    });
    // Clicks SpeedButton2 of the print-type choice while it is modal, then closes the dialog so
    // B_Print's click returns.
    QTimer::singleShot(0, screen.get(), [] {
        auto* choice = qobject_cast<TF_SelTipoEscalaAbate*>(QApplication::activeModalWidget());
        ASSERT_NE(choice, nullptr);
        choice->SpeedButton2()->click();
        choice->done(QDialog::Rejected);
    });

    screen->B_Print()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    expectNextDayShown();
    EXPECT_GT(printedRows, 0);
}

TEST_F(ScreenShownDay, ExportAfterAnUpExportsTheDayNowShown) {
    stepToNextDay();
    ASSERT_FALSE(screen->b_Exportar()->isHidden());

    dialogs->answer(ui::DialogButton::Yes);
    screen->b_Exportar()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    expectNextDayShown();
    EXPECT_EQ(dialogs->last().text,
              QStringLiteral("Deseja exportar a escala de abate de 16/12/2026 ?"));
    // The single history row carries the day now shown, 16/12/2026, not the one shown before.
    EXPECT_EQ(world
                  .scalar("SELECT TO_CHAR(DATA_ABATE, 'DD/MM/YYYY') FROM"
                          " INAC.HISTORICO_EXPORTACAO_ESCALA")
                  .asText(),
              "16/12/2026");
    EXPECT_EQ(screen->situacao(), QStringLiteral("Escala de abate de 16/12/2026 exportada."));
}

// Steps on the way are not searched; the day the planner rests on is, once.
TEST_F(ScreenShownDay, APauseAfterStepsSearchesTheDayRestedOn) {
    // With a zero pause, the search is due as soon as events are processed. Up then Down leaves
    // the edit on 16/12/2026, and neither step searches.
    options.pausaData = std::chrono::milliseconds(0);
    ui::MaskedDateEdit* date = stepToNextDay();
    QTest::keyClick(date, Qt::Key_Up);
    QTest::keyClick(date, Qt::Key_Down);
    EXPECT_EQ(takeSearches(), 0);

    // Waits at most 50 turns of 10 ms for the searched date to reach 16/12/2026.
    for (int turn = 0; turn < 50 && screen->selecaoPesquisada().date.toDateText() != "16/12/2026";
         ++turn) {
        QTest::qWait(10);
    }

    expectNextDayShown();
    EXPECT_EQ(takeSearches(), 1);
    EXPECT_TRUE(date->hasFocus()) << "the planner goes on typing where he was";
    // A further 20 ms wait shows that the pause fires only once.
    QTest::qWait(20);
    EXPECT_EQ(takeSearches(), 0);
}

// Questions whose Yes deletes, closes, reopens or sends something are answered No by
// Enter.
TEST_F(ScreenShownDay, DestructiveQuestionsDefaultToNo) {
    // Close, export and delete each show one question whose Enter button is No. Answering No
    // leaves 15/12/2026 open and all 5 lots in place.
    auto& shown = showScreen();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"close", [&] { shown.SpeedButton4()->click(); }},
        {"export", [&] { shown.b_Exportar()->click(); }},
        {"delete", [&] { shown.B_Exclui()->click(); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        dialogs->clear();
        dialogs->answer(ui::DialogButton::No);
        command();
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->last().enterButton(), ui::DialogButton::No);
    }
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(closedOn("15/12/2026"), 0);
    EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 5);

    // Once both days are closed and searched again, the button asks about reopening, and that
    // question defaults to No as well.
    closeBothDays();
    shown.B_LocalizaClick();
    dialogs->clear();
    dialogs->answer(ui::DialogButton::No);
    shown.SpeedButton4()->click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().enterButton(), ui::DialogButton::No);
    // Other questions keep Yes as the button Enter presses.
    dialogs->clear();
    dialogs->answer(ui::DialogButton::Yes);
    EXPECT_TRUE(dialogs->confirm(QStringLiteral("Deseja exportar a escala de abate de %1 ?")
                                     .arg(QStringLiteral("15/12/2026"))));
    EXPECT_EQ(dialogs->last().enterButton(), ui::DialogButton::Yes);
}

// ---------------------------------------------------------------- typing a date

struct TypedDate {
    const char* name;
    std::function<void(ui::MaskedDateEdit*)> type;
    // Also the text the searched selection must match, formatted dd/MM/yyyy.
    QDate shown;  // what the edit shows after Enter
};

void PrintTo(const TypedDate& c, std::ostream* os) {
    *os << c.name;
}

class ScreenTypedDate : public ScreenShownDay, public ::testing::WithParamInterface<TypedDate> {};

// Ctrl+A selects the whole text, so the typing replaces the date.
void selectAll(ui::MaskedDateEdit* date) {
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
}

// The cursor inside the day, nothing selected: as a click there leaves it.
void cursorInDay(ui::MaskedDateEdit* date) {
    // Position 1 falls between the two digits of "15" in 15/12/2026.
    date->findChild<QLineEdit*>()->setCursorPosition(1);
}

// Each typing is followed by Return, which must search once and show no dialog.
TEST_P(ScreenTypedDate, EnterTakesTheTypedDay) {
    const TypedDate& c = GetParam();
    showScreen();
    ui::MaskedDateEdit* date = screen->AdrockDateTimeEdit1();
    date->setFocus(Qt::TabFocusReason);
    takeSearches();

    c.type(date);
    QTest::keyClick(date, Qt::Key_Return);

    EXPECT_TRUE(errors.texts.empty());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(date->date(), c.shown);
    EXPECT_EQ(date->text(), c.shown.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(screen->selecaoPesquisada().date.toDateText(),
              c.shown.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_EQ(takeSearches(), 1);
}

// "02012027" is read as 02/01/2027, and "3/1/2027" uses the slashes to end the short parts. "17"
// at the cursor gives 17/12/2026, and "0111" over the shown date gives day 01, month 11.
INSTANTIATE_TEST_SUITE_P(
    AdrockDateTimeEdit1, ScreenTypedDate,
    ::testing::Values(TypedDate{"WholeDateWithSeparators",
                                [](ui::MaskedDateEdit* d) {
                                    selectAll(d);
                                    QTest::keyClicks(d, QStringLiteral("19/12/2026"));
                                },
                                QDate(2026, 12, 19)},
                      TypedDate{"WholeDateDigitsOnly",
                                [](ui::MaskedDateEdit* d) {
                                    selectAll(d);
                                    QTest::keyClicks(d, QStringLiteral("02012027"));
                                },
                                QDate(2027, 1, 2)},
                      TypedDate{"ShortPartsEndedBySeparators",
                                [](ui::MaskedDateEdit* d) {
                                    selectAll(d);
                                    QTest::keyClicks(d, QStringLiteral("3/1/2027"));
                                },
                                QDate(2027, 1, 3)},
                      TypedDate{"DayTypedWhereTheCursorIs",
                                [](ui::MaskedDateEdit* d) {
                                    cursorInDay(d);
                                    QTest::keyClicks(d, QStringLiteral("17"));
                                },
                                QDate(2026, 12, 17)},
                      TypedDate{"DayThenMonthOverTheShownDate",
                                [](ui::MaskedDateEdit* d) {
                                    cursorInDay(d);
                                    QTest::keyClicks(d, QStringLiteral("0111"));
                                },
                                QDate(2026, 11, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenShownDay, AnImpossibleTypedDateIsRefusedInWordsAndTheDayKept) {
    // 31/02 and month 13 are impossible dates, and "1912" stops before the year.
    const std::pair<const char*, QString> typings[] = {
        {"no 31 February", "31022026"}, {"no month 13", "01132026"}, {"unfinished", "1912"}};
    showScreen();
    ui::MaskedDateEdit* date = screen->AdrockDateTimeEdit1();
    for (const auto& [name, typed] : typings) {
        SCOPED_TRACE(name);
        dialogs->clear();
        date->setFocus(Qt::TabFocusReason);
        takeSearches();
        selectAll(date);
        // Each typing is followed by Return, which must show one message beginning "Data inválida:
        // ", restore 15/12/2026 and search nothing.
        QTest::keyClicks(date, typed);

        QTest::keyClick(date, Qt::Key_Return);

        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_TRUE(dialogs->last().text.startsWith(QStringLiteral("Data inválida: ")))
            << dialogs->last().text.toStdString();
        EXPECT_EQ(date->date(), kShownFirst);
        EXPECT_EQ(date->text(), QStringLiteral("15/12/2026"));
        EXPECT_EQ(takeSearches(), 0);
    }
    EXPECT_TRUE(errors.texts.empty());
}

// Typed and not yet taken, the date is taken by the command: it acts on that day.
TEST_F(ScreenShownDay, ACommandTakesADateTypedButNotEntered) {
    showScreen();
    ui::MaskedDateEdit* date = screen->AdrockDateTimeEdit1();
    date->setFocus(Qt::TabFocusReason);
    selectAll(date);
    // The date is typed but Return is never pressed.
    QTest::keyClicks(date, QStringLiteral("16122026"));

    dialogs->answer(ui::DialogButton::Yes);
    // The close command takes the typed date first, searches it and closes that day's three lots.
    screen->SpeedButton4()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    expectNextDayShown();
    EXPECT_EQ(closedOn("16/12/2026"), 3);
}

}  // namespace
}  // namespace zentro::schedule::testing
