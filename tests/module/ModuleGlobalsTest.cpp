/*
 * Exercises ModuleGlobals, which builds the module's data module, search windows and error window
 * from an injected environment, adopts the host's connection through DBSync, opens the schedule
 * screen behind a clock check through Ex_F_AlteraEscalaAbate, and tears everything down through
 * LibExit. Each test gets a fresh ModuleGlobals whose environment reads no variables, registers
 * the suite driver under "ORACLE", builds counted TestScreen instances and pairs a movable server
 * clock with a fixed local one. Scripted dialogs replace the library's dialog service so warnings
 * are captured instead of shown. DBSync consumes the rows the host writes into ZENTRO_SESSION, and
 * the tests check the parameters, the language and what is left behind.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <map>

#include "HostSqlite.h"
#include "module/ExibeEscala.h"
#include "module/ModuleGlobals.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/TestApplication.h"
#include "session/ModuleContext.h"
#include "session/ModuleError.h"
#include "session/ShortDateFormat.h"
#include "session/U_Erro.h"
#include "session/UnhandledErrors.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::module {
namespace {

using db::DateTime;

// Stands in for the schedule screen: records that it was shown and, when modal,
// closes itself as soon as its event loop runs.
class TestScreen : public QDialog {
  public:
    // The counter lives in the fixture and is held by reference, so it keeps its count after the
    // dialog is deleted.
    explicit TestScreen(int& shown) : shown_(shown) {}

  protected:
    // Counting here covers both show() and exec(). For a modal screen the zero-delay timer fires
    // only once exec's own event loop runs, so exec returns instead of blocking the test.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        ++shown_;
        if (isModal()) {
            QTimer::singleShot(0, this, &QDialog::accept);
        }
    }

  private:
    int& shown_;
};

// The local clock always returns 2024-06-03 09:00:00. The server clock starts equal to it, so each
// test moves only the server side.
const DateTime kLocal{2024, 6, 3, 9, 0, 0};

class ModuleGlobalsTest : public ::testing::Test {
  protected:
    // Widgets need a QApplication before any ModuleGlobals is built, so one is made for the whole
    // suite.
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void SetUp() override {
        ModuleEnvironment environment;
        // Returning nullopt for every name keeps the test process's environment variables out of
        // the module.
        environment.environment = [](const char*) { return std::nullopt; };
        environment.drivers.add("ORACLE", std::make_shared<suite::SuiteDriver>());
        // Each screen is recorded in created_ as a QPointer, so a test can later tell whether
        // ModuleGlobals deleted it.
        environment.createScheduleScreen = [this] {
            auto screen = std::make_unique<TestScreen>(screensShown_);
            created_.push_back(screen.get());
            return screen;
        };
        // The server clock reads serverClock_ at call time, so a test can set it after SetUp and
        // before it opens the screen.
        environment.clocks = Clocks{[this] { return serverClock_; }, [] { return kLocal; }};
        globals_ = std::make_unique<ModuleGlobals>(std::move(environment));
        // The scripted dialogs are bound to the library's language dispatcher. dialogs_ keeps only
        // a raw pointer, since the dialog service takes ownership.
        auto scripted = std::make_unique<ui::testing::ScriptedDialogs>(
            &globals_->DataModule_Library()->siLangDispatcher_Main());
        dialogs_ = scripted.get();
        globals_->DataModule_Library()->dialogs().replace(std::move(scripted));
    }

    // Destroys the module while host_ is still open.
    void TearDown() override { globals_.reset(); }

    void hostExec(const std::string& sql) { module::testing::hostExec(host_.handle(), sql); }
    // Number of rows still in the host's session table.
    long long sessionRows() { return module::testing::sessionRows(host_.handle()); }
    db::Database& database() { return globals_->DataModule_Library()->Database1(); }
    ui::Language language() {
        return globals_->DataModule_Library()->siLangDispatcher_Main().active();
    }

    // Declared before globals_, so during member destruction the host connection outlives the
    // module that adopted it.
    suite::SuiteConnection host_;
    std::unique_ptr<ModuleGlobals> globals_;
    ui::testing::ScriptedDialogs* dialogs_ = nullptr;
    int screensShown_ = 0;
    std::vector<QPointer<QDialog>> created_;
    DateTime serverClock_ = kLocal;
};

// Construction alone makes the data module current, creates the windows and sets a day-first
// format. For example, 7 March 2024 becomes 07/03/2024. Nothing is connected yet.
TEST_F(ModuleGlobalsTest, StartUpMakesTheDataModuleCurrentAndSetsTheDateFormat) {
    EXPECT_EQ(session::DataModule_Library(), globals_->DataModule_Library());
    EXPECT_NE(globals_->F_PesquisaGlobal(), nullptr);
    EXPECT_NE(globals_->F_PesquisaGlobal2(), nullptr);
    EXPECT_NE(globals_->F_PesquisaGlobal5(), nullptr);
    EXPECT_NE(globals_->F_PesquisaGlobal5Report(), nullptr);
    EXPECT_NE(globals_->F_Erro(), nullptr);
    EXPECT_EQ(session::shortDateFormat(), "dd/mm/yyyy");
    EXPECT_EQ(session::formatShortDate(QDate(2024, 3, 7)), "07/03/2024");
    EXPECT_FALSE(database().connected());
}

// The host's session rows, as the host writes them, and what the module makes of them.
struct SessionRowsCase {
    const char* name;
    std::string rows;  // VALUES list of (name, c_value, n_value); empty: no rows
    // The parameter lines DBSync should leave, in order, with the marker stripped from each name.
    std::vector<std::string> expectedLines;
    // The language after the sync; it is Portuguese whenever no LANGUAGE value maps to another
    // language.
    ui::Language expectedLanguage;
};

// Makes gtest print the case name rather than the raw bytes of the struct.
void PrintTo(const SessionRowsCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionRowsTest : public ModuleGlobalsTest,
                        public ::testing::WithParamInterface<SessionRowsCase> {};

// Every case also inserts an unmarked 'OUTRO' row. DBSync must take the marked rows into the
// parameters, delete them, leave OUTRO, and use the host's handle without owning it.
TEST_P(SessionRowsTest, DBSyncTakesOverTheSessionRows) {
    const auto& c = GetParam();
    if (!c.rows.empty()) {
        hostExec("INSERT INTO ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE) VALUES " + c.rows);
    }
    hostExec(
        "INSERT INTO ZENTRO.ZENTRO_SESSION (NAME, C_VALUE, N_VALUE) VALUES "
        "('OUTRO', 'fica', 0)");

    globals_->DBSync(host_.handle());

    EXPECT_EQ(database().params().lines(), c.expectedLines);
    EXPECT_EQ(language(), c.expectedLanguage);
    EXPECT_EQ(sessionRows(), 1);  // only the row without the marker stays
    EXPECT_EQ(database().handle(), host_.handle());
    EXPECT_FALSE(database().ownsConnection());
}

// Traced: an n_value of 1 sorts DEFAULT COMPANY before LANGUAGE. Code 2 is Spanish and 3 is
// English. 'x' keeps its line but leaves Portuguese. Both duplicates are kept and the first
// decides the language. Every marker is removed from a name. A NULL c_value becomes empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRowsTest,
    ::testing::Values(
        SessionRowsCase{"NoRows", "", {}, ui::Language::Portuguese},
        SessionRowsCase{
            "English", "('*BDE*LANGUAGE', '3', 1)", {"LANGUAGE=3"}, ui::Language::English},
        SessionRowsCase{
            "NotANumber", "('*BDE*LANGUAGE', 'x', 1)", {"LANGUAGE=x"}, ui::Language::Portuguese},
        SessionRowsCase{"OrderedByNValue",
                        "('*BDE*LANGUAGE', '2', 2), ('*BDE*DEFAULT COMPANY', '7', 1)",
                        {"DEFAULT COMPANY=7", "LANGUAGE=2"},
                        ui::Language::Spanish},
        SessionRowsCase{"DuplicateNamesFirstWins",
                        "('*BDE*LANGUAGE', '3', 1), ('*BDE*LANGUAGE', '2', 2)",
                        {"LANGUAGE=3", "LANGUAGE=2"},
                        ui::Language::English},
        SessionRowsCase{
            "MarkerTwice", "('*BDE*LANGUAGE*BDE*', '2', 1)", {"LANGUAGE=2"}, ui::Language::Spanish},
        SessionRowsCase{
            "NullValue", "('*BDE*USER NAME', NULL, 1)", {"USER NAME="}, ui::Language::Portuguese}),
    [](const auto& info) { return std::string(info.param.name); });

// The first sync deleted its rows, so the second one reads only the row inserted after it. Spanish
// replaces English, the open query is closed and the table ends empty.
TEST_F(ModuleGlobalsTest, SecondDBSyncClosesOpenDatasetsAndConsumesFreshRows) {
    hostExec("INSERT INTO ZENTRO.ZENTRO_SESSION VALUES ('*BDE*LANGUAGE', '3', 1)");
    globals_->DBSync(host_.handle());
    db::Query open(database());
    open.setSql({"select * from dual"});
    open.open();
    ASSERT_TRUE(open.active());

    hostExec("INSERT INTO ZENTRO.ZENTRO_SESSION VALUES ('*BDE*LANGUAGE', '2', 1)");
    globals_->DBSync(host_.handle());

    EXPECT_FALSE(open.active());
    EXPECT_EQ(database().params().lines(), std::vector<std::string>{"LANGUAGE=2"});
    EXPECT_EQ(language(), ui::Language::Spanish);
    EXPECT_EQ(sessionRows(), 0);
}

// The trigger aborts the DELETE of the session rows, so DBSync throws after the handle was
// adopted. The parameters and language keep their earlier values and the row stays.
TEST_F(ModuleGlobalsTest, FailureReadingTheRowsLeavesTheHandleAdoptedAndTheListUnchanged) {
    hostExec("INSERT INTO ZENTRO.ZENTRO_SESSION VALUES ('*BDE*LANGUAGE', '3', 1)");
    hostExec(
        "CREATE TRIGGER ZENTRO.KEEP_SESSION BEFORE DELETE ON ZENTRO_SESSION "
        "BEGIN SELECT RAISE(ABORT, 'sessão bloqueada'); END");
    const auto before = database().params().lines();

    EXPECT_ANY_THROW(globals_->DBSync(host_.handle()));

    EXPECT_EQ(database().handle(), host_.handle());
    EXPECT_FALSE(database().ownsConnection());
    EXPECT_EQ(database().params().lines(), before);
    EXPECT_EQ(language(), ui::Language::Portuguese);
    EXPECT_EQ(sessionRows(), 1);
    // The error presenter was installed before the failure.
    EXPECT_EQ(session::moduleErrors().installed(), globals_->F_Erro());
}

// A null handle throws ModuleError and leaves the database disconnected, with its default DEFAULT
// COMPANY=1 untouched.
TEST_F(ModuleGlobalsTest, DBSyncWithoutAConnectionChangesNothing) {
    EXPECT_THROW(globals_->DBSync(nullptr), session::ModuleError);
    EXPECT_FALSE(database().connected());
    EXPECT_EQ(database().params().valueOr("DEFAULT COMPANY"), "1");
}

// One opening of the schedule screen: the modal flag, the server time, and whether the screen is
// expected to be shown, a warning raised and the screen kept.
struct OpeningCase {
    const char* name;
    bool modal;
    DateTime server;
    bool shown;
    bool warned;
    bool kept;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class OpeningTest : public ModuleGlobalsTest, public ::testing::WithParamInterface<OpeningCase> {};

// The guard compares the server clock with the fixed local 09:00 and, when it refuses, warns
// through the scripted dialogs instead of showing the screen.
TEST_P(OpeningTest, ClockGuardDecidesWhetherTheScreenIsShown) {
    const auto& c = GetParam();
    serverClock_ = c.server;

    globals_->Ex_F_AlteraEscalaAbate(c.modal);

    EXPECT_EQ(screensShown_, c.shown ? 1 : 0);
    ASSERT_EQ(dialogs_->shown().size(), c.warned ? 1u : 0u);
    if (c.warned) {
        EXPECT_EQ(dialogs_->last().kind, ui::DialogKind::Warning);
        EXPECT_EQ(dialogs_->last().text,
                  "Data/hora do servidor é muito diferente do computador local.");
    }
    ASSERT_EQ(created_.size(), 1u);
    EXPECT_EQ(!created_[0].isNull(), c.kept);
    EXPECT_EQ(globals_->F_AlteraEscalaAbate() != nullptr, c.kept);
}

// Traced: 11:59 is 2h59 ahead and the screen shows. 12:00 is exactly 3h ahead and still shows, so
// the limit is inclusive. 05:59 is 3h01 behind and warns instead. A non-modal screen a full day
// apart shows with no warning and is kept, whereas modal screens are deleted after exec.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTest,
    ::testing::Values(
        OpeningCase{"ModalServer2h59Ahead", true, {2024, 6, 3, 11, 59, 0}, true, false, false},
        OpeningCase{"ModalServerExactly3hAhead", true, {2024, 6, 3, 12, 0, 0}, true, false, false},
        OpeningCase{"ModalServer3h01Behind", true, {2024, 6, 3, 5, 59, 0}, false, true, false},
        OpeningCase{"NonModalDayApart", false, {2024, 6, 4, 9, 0, 0}, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each non-modal call builds a new screen, and the accessor points at the latest. Closing one only
// hides it; both stay counted until LibExit deletes them.
TEST_F(ModuleGlobalsTest, NonModalScreensStayAliveUntilLibExit) {
    globals_->Ex_F_AlteraEscalaAbate(false);
    globals_->Ex_F_AlteraEscalaAbate(false);
    ASSERT_EQ(created_.size(), 2u);
    EXPECT_EQ(globals_->F_AlteraEscalaAbate(), created_[1].data());
    created_[0]->close();
    EXPECT_FALSE(created_[0].isNull());  // closing only hides it
    EXPECT_EQ(globals_->keptScreens(), 2u);

    globals_->LibExit();
    EXPECT_TRUE(created_[0].isNull());
    EXPECT_TRUE(created_[1].isNull());
}

// LibExit deletes the windows, the data module and its dispatcher, clears the pointers and
// uninstalls the error handler. The report search survives it. A second LibExit does nothing,
// while DBSync and opening the screen then throw ModuleError.
TEST_F(ModuleGlobalsTest, LibExitFreesOnceAndLeavesNothingBehind) {
    hostExec("INSERT INTO ZENTRO.ZENTRO_SESSION VALUES ('*BDE*LANGUAGE', '3', 1)");
    globals_->DBSync(host_.handle());
    QPointer<QObject> dispatcher(&globals_->DataModule_Library()->siLangDispatcher_Main());
    std::vector<QPointer<QWidget>> freed{globals_->F_PesquisaGlobal(),
                                         globals_->F_PesquisaGlobal2(),
                                         globals_->F_PesquisaGlobal5(), globals_->F_Erro()};
    QPointer<QWidget> reportSearch(globals_->F_PesquisaGlobal5Report());

    globals_->LibExit();
    for (const auto& window : freed) {
        EXPECT_TRUE(window.isNull());
    }
    EXPECT_EQ(globals_->F_PesquisaGlobal(), nullptr);
    EXPECT_EQ(globals_->F_PesquisaGlobal2(), nullptr);
    EXPECT_EQ(globals_->F_PesquisaGlobal5(), nullptr);
    // The report search goes with the globals, not with LibExit.
    EXPECT_FALSE(reportSearch.isNull());
    EXPECT_EQ(globals_->DataModule_Library(), nullptr);
    EXPECT_EQ(globals_->F_Erro(), nullptr);
    EXPECT_EQ(session::DataModule_Library(), nullptr);
    EXPECT_EQ(session::moduleErrors().installed(), nullptr);
    EXPECT_TRUE(dispatcher.isNull());

    EXPECT_NO_THROW(globals_->LibExit());
    EXPECT_THROW(globals_->DBSync(host_.handle()), session::ModuleError);
    EXPECT_THROW(globals_->Ex_F_AlteraEscalaAbate(true), session::ModuleError);

    // The host's connection was only dropped, never closed.
    hostExec("SELECT 1 FROM DUAL");
    // Destroying the globals is what deletes the report search.
    globals_.reset();
    EXPECT_TRUE(reportSearch.isNull());
}

// Only DBSync installs the error window. handleError runs an event loop while the window is up, so
// the queued lambda sees it visible and closes it through SpeedButton1Click. The message is kept
// as the technical text.
TEST_F(ModuleGlobalsTest, UnhandledErrorsReachTheErrorWindowOnceInstalled) {
    session::TF_Erro* window = globals_->F_Erro();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "F_Erro");
    EXPECT_EQ(session::moduleErrors().installed(), nullptr);

    globals_->DBSync(host_.handle());
    EXPECT_EQ(session::moduleErrors().installed(), window);

    bool wasShown = false;
    QTimer::singleShot(0, window, [&] {
        wasShown = window->isVisible();
        window->SpeedButton1Click();
    });
    session::moduleErrors().handleError(session::ModuleError("Falhou a gravação."));
    EXPECT_TRUE(wasShown);
    EXPECT_EQ(window->sMensagemTecnica(), "Falhou a gravação.");
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zentro::module
