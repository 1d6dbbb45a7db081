// The search: the slaughter-rate check, the export state, the weighing state and the
// closing rule, with the user's rights in force after every step.
#include <sqlite3.h>
#include <QLabel>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "PlantFolder.h"
#include "closing_doubles.h"

#include "platform/ui/SpeedButton.h"
#include "screen_fixture.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {
namespace {

// One row of the rate check. An empty rate means the company is added without one, heads is the
// head count of its single lot, and expected is the rate read back after the screen is shown.
struct RateCase {
    const char* name;
    std::optional<long long> rate;
    long long heads;
    long long expected;
};

class ScreenRateCheck : public ScreenTest, public ::testing::WithParamInterface<RateCase> {};

// Showing the screen alone runs the check. At rate 90, 2300 heads would need about 25.6 hours, so
// the rate ends at 101. Rates of 101 or 150 are kept as they are. With no rate and no heads the
// stored rate becomes 1.
TEST_P(ScreenRateCheck, RaisesTheRateSoTheDayFitsIn23Hours) {
    const RateCase& c = GetParam();
    world.addCompany({.code = 1, .rate = c.rate, .forma = "E"});
    addLot(1, 10, 1, c.heads);
    showScreen();
    EXPECT_EQ(world
                  .scalar("SELECT QUANTIDADE_CABECA_ABATE_HORA FROM ZENTRO_PEC.PARAMETROS"
                          " WHERE CODIGO_EMPRESA = 1")
                  .asInteger(),
              c.expected);
}

// The last argument names each instance after its name field, for example
// ScreenRateCheck/Cases.Raised.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenRateCheck,
                         ::testing::Values(RateCase{"Raised", 90, 2300, 101},
                                           RateCase{"AlreadyEnough", 101, 2300, 101},
                                           RateCase{"NeverLowered", 150, 2300, 150},
                                           RateCase{"NoRateNoPens", std::nullopt, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another workstation is saving while this one searches: the search shows the day and
// leaves the raise for a search that finds the database free.
class SearchWhileAnotherWrites : private PlantFolder, public ScreenTest {
  protected:
    // PlantFolder is the first base, so its path exists before ScreenTest and other_ open that
    // same file. Writes made through other_ therefore lock the database that the screen uses.
    SearchWhileAnotherWrites() : ScreenTest(path.string()), other_({path.string()}) {}
    // Runs SQL on the second connection and stops the test, printing that connection's error,
    // unless the call returns SQLITE_OK.
    void otherRuns(const char* sql) {
        ASSERT_EQ(sqlite3_exec(other_.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other_.handle());
    }
    long long rate() {
        return world
            .scalar(
                "SELECT QUANTIDADE_CABECA_ABATE_HORA FROM ZENTRO_PEC.PARAMETROS"
                " WHERE CODIGO_EMPRESA = 1")
            .asInteger();
    }
    // Second connection to the same file, playing the other workstation.
    suite::SuiteConnection other_;
};

TEST_F(SearchWhileAnotherWrites, SkipsTheRateRaiseAndRaisesItAtTheNextSearch) {
    world.addCompany({.code = 1, .rate = 90, .forma = "E"});
    const long long lot = addLot(1, 10, 1, 2300);
    // With a one-minute timeout, a raise that waited for the lock would stall the test. The hook
    // counts every busy wait, so the count at the check shows how often the lock was met.
    world.database().setBusyTimeout(std::chrono::minutes(1));
    int waits = 0;
    world.database().setOnBusyWait([&] { ++waits; });
    // BEGIN IMMEDIATE takes the write lock and holds it, transaction open, until the COMMIT that
    // follows the first checks.
    otherRuns("BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0");

    showScreen();
    EXPECT_EQ(waits, 1) << "the raise met the other write and did not wait for it";
    EXPECT_EQ(currentLot(), lot) << "the day is shown";
    otherRuns("COMMIT");
    // The skipped raise leaves 90 after the commit. Only the later search, with the database free,
    // stores 101.
    EXPECT_EQ(rate(), 90);

    screen->B_LocalizaClick();
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(rate(), 101);
}

// Each command of the screen that writes meets the other workstation's write the way a
// save does: the planner reads that the schedule is being changed elsewhere, nothing is
// written, and no error reaches the error window.
TEST_F(SearchWhileAnotherWrites, EveryWriteCommandOfTheScreenSaysTheScheduleIsBusy) {
    world.addCompany({.code = 1, .forma = "E"});
    setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
    suite::sessionState(world.handle()).user = "PLANEJADOR";
    // Both client factories return recording doubles. Without them the close command stays
    // unavailable (see CloseWithoutItsClientsStaysOffAndSaysSo), and this test must reach its
    // write.
    options.corvaneAPI = [](db::Database& database, http::TransferRunner&) {
        return std::make_unique<RecordingIntegracao>(database);
    };
    options.ecoTrace = [](db::Database& database, http::TransferRunner&) {
        return std::make_unique<RecordingEcoTrace>(database);
    };
    const long long first = addLot(1, 10, 1);
    addLot(1, 10, 2);
    auto& screen = showScreen();
    // A zero timeout makes each command meet the held lock at once instead of waiting.
    world.database().setBusyTimeout(std::chrono::milliseconds(0));
    otherRuns("BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0");

    // confirmations is the number of Yes answers queued before the command runs, one for each
    // command that asks first.
    struct Command {
        const char* name;
        std::function<void()> run;
        int confirmations;
    };
    for (const Command& command : {Command{"new", [&] { screen.B_Novo()->click(); }, 0},
                                   Command{"later", [&] { screen.SpeedButton1()->click(); }, 0},
                                   Command{"delete", [&] { screen.B_Exclui()->click(); }, 1},
                                   Command{"close", [&] { screen.SpeedButton4()->click(); }, 1},
                                   Command{"export", [&] { screen.b_Exportar()->click(); }, 1}}) {
        SCOPED_TRACE(command.name);
        // Every command starts on the first lot, since an earlier command may have moved the
        // cursor.
        ASSERT_TRUE(screen.MainTable().locate("ID_LOTE_ABATE", db::Value(first)));
        dialogs->clear();
        for (int i = 0; i < command.confirmations; ++i) {
            dialogs->answer(ui::DialogButton::Yes);
        }
        command.run();
        EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
        // The planner must have been told. The last dialog shown has to carry the busy message,
        // not an error.
        ASSERT_FALSE(dialogs->shown().empty());
        EXPECT_TRUE(dialogs->last().text.contains(
            QStringLiteral("A escala está sendo alterada em outra estação de trabalho")))
            << dialogs->last().text.toStdString();
        errors.texts.clear();
    }
    otherRuns("COMMIT");
    // After the commit the first lot is still open and at sequence 1, and there are still two
    // lots. So none of the five commands wrote anything.
    EXPECT_EQ(world
                  .scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS "
                          "NULL AND SEQUENCIA = 1 AND ID_LOTE_ABATE = " +
                          std::to_string(first))
                  .asInteger(),
              1)
        << "the lot was neither moved, deleted nor closed";
    EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 2)
        << "no lot was added";
}

class ScreenSearch : public ScreenTest {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1, .forma = "E"});
        lot = addLot(1, 10, 1);
        addLot(1, 10, 2);
    }
    // Deleting the INAC row from main.ALL_USERS is what hides the export button in
    // WithoutTheInacUserTheExportIsHidden.
    void withoutInacUser() { world.exec("DELETE FROM main.ALL_USERS WHERE USERNAME = 'INAC'"); }
    void exportedDay() {
        // A history row for kSlaughterDay and company 1 marks the shown day as exported.
        world.insert("INAC.HISTORICO_EXPORTACAO_ESCALA", {{"ID_HISTORICO_EXPORTACAO_ESCALA", 1},
                                                          {"DATA_ABATE", kSlaughterDay},
                                                          {"CODIGO_EMPRESA", 1}});
    }
    void closingCompany() { setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1); }
    // The UPDATE has no WHERE, so every lot gets a closing date and PLANEJADOR as closing user.
    void closeSchedule() {
        world.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.5,"
            " USUARIO_FECHAMENTO = 'PLANEJADOR'");
    }
    // True only when both move buttons, later and earlier, are allowed.
    bool moveAllowed() {
        return screen->commandAllowed(screen->SpeedButton1()) &&
               screen->commandAllowed(screen->SpeedButton3());
    }

    long long lot = 0;
};

TEST_F(ScreenSearch, WithoutTheInacUserTheExportIsHidden) {
    withoutInacUser();
    auto& screen = showScreen();
    EXPECT_TRUE(screen.b_Exportar()->isHidden());
    EXPECT_TRUE(moveAllowed());
    EXPECT_TRUE(screen.commandAllowed(screen.B_Novo()));
}

TEST_F(ScreenSearch, AnOpenDayMayBeExportedAndEdited) {
    auto& screen = showScreen();
    EXPECT_FALSE(screen.b_Exportar()->isHidden());
    EXPECT_TRUE(screen.commandAllowed(screen.b_Exportar()));
    EXPECT_TRUE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_TRUE(screen.commandAllowed(screen.B_Altera()));
    EXPECT_TRUE(moveAllowed());
    EXPECT_TRUE(screen.SpeedButton1()->isEnabled());
}

// On an exported day all six commands are both refused and disabled. The export button stays
// visible, only disabled.
TEST_F(ScreenSearch, AnExportedDayIsNotEdited) {
    exportedDay();
    auto& screen = showScreen();
    EXPECT_FALSE(screen.b_Exportar()->isHidden());
    for (auto* command : {screen.B_Novo(), screen.B_Altera(), screen.B_Exclui(),
                          screen.SpeedButton1(), screen.SpeedButton3(), screen.b_Exportar()}) {
        EXPECT_FALSE(screen.commandAllowed(command)) << command->objectName().toStdString();
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
}

// A closing company with an open schedule: the export history no longer blocks anything, and the
// close button reads kFechar.
TEST_F(ScreenSearch, AnOpenScheduleOfAClosingCompanyOverridesTheExport) {
    exportedDay();
    closingCompany();
    auto& screen = showScreen();
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);
    EXPECT_TRUE(moveAllowed());
    EXPECT_TRUE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_TRUE(screen.commandAllowed(screen.b_Exportar()));
    EXPECT_TRUE(screen.commandAllowed(screen.SpeedButton4()));
}

// Once closed, the button reads kDesfazerFechar and DBText5 shows the closing user. Moves and new
// lots are refused, while the button stays allowed so the schedule can be reopened.
TEST_F(ScreenSearch, AClosedScheduleIsNotEditedEvenWhenNotExported) {
    closingCompany();
    closeSchedule();
    auto& screen = showScreen();
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
    EXPECT_EQ(screen.DBText5()->text(), "PLANEJADOR");
    EXPECT_FALSE(moveAllowed());
    EXPECT_FALSE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_TRUE(screen.commandAllowed(screen.SpeedButton4()));
}

// The session withholds insert and delete. Those two stay refused before and after a new search,
// while alter and the moves remain allowed.
TEST_F(ScreenSearch, RightsWithheldStayWithheldWhateverTheRules) {
    setSession(1, /*noInsert=*/1, 0, /*noDelete=*/1);
    closingCompany();
    auto& screen = showScreen();
    EXPECT_TRUE(moveAllowed());
    EXPECT_FALSE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_FALSE(screen.commandAllowed(screen.B_Exclui()));
    EXPECT_TRUE(screen.commandAllowed(screen.B_Altera()));
    screen.B_LocalizaClick();
    EXPECT_FALSE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_FALSE(screen.commandAllowed(screen.B_Exclui()));
}

// Without the outside-service clients closing cannot run: its button stays off and says why.
// Export and the monitoring request are commands of their own and are never marked so.
TEST_F(ScreenSearch, CloseWithoutItsClientsStaysOffAndSaysSo) {
    auto& screen = showScreen();
    EXPECT_FALSE(screen.SpeedButton4()->isEnabled());
    EXPECT_EQ(screen.SpeedButton4()->toolTip(), TF_AlteraEscalaAbate::kComandoIndisponivel);
    for (auto* command : {screen.b_Exportar(), screen.btnSolicitarMonitoramento()}) {
        EXPECT_TRUE(screen.commandAvailable(command)) << command->objectName().toStdString();
        EXPECT_NE(command->toolTip(), TF_AlteraEscalaAbate::kComandoIndisponivel);
    }
    EXPECT_EQ(screen.b_Exportar()->text(), "E&xportar");
    EXPECT_EQ(screen.btnSolicitarMonitoramento()->hint(), "Solicitar Monitoramento");
}

// The day after the lots has no rows, so neither move button is enabled.
TEST_F(ScreenSearch, AnEmptyDayOffersNoMove) {
    auto& screen = showScreen();
    screen.setDataAbate(QDate(2026, 12, 16));
    screen.B_LocalizaClick();
    EXPECT_EQ(screen.MainTable().recordCount(), 0);
    EXPECT_FALSE(screen.SpeedButton1()->isEnabled());
    EXPECT_FALSE(screen.SpeedButton3()->isEnabled());
}

}  // namespace
}  // namespace zentro::schedule::testing
