// The close button of the schedule screen: closing and reopening through it, and its
// caption and the closing rule following the current lot after searches and company
// changes.
#include <QAction>
#include <QComboBox>
#include <QLabel>

#include "closing_doubles.h"
#include "closing_services_fixture.h"
#include "platform/ui/Error.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/CorvaneEscala.h"
#include "schedule/EcoTraceEscala.h"
#include "schedule/FechamentoEscala.h"
#include "screen_fixture.h"
#include "suite/SessionState.h"

namespace zentro::schedule::testing {
namespace {

using Operacao = IntegracaoEscala::Operacao;

// Replaces the two integration clients with recording doubles through the screen's factory
// options, so each test can count calls or make one throw. The pointers stay null until the screen
// is created and calls the factories.
class ScreenClosing : public ScreenTest {
  protected:
    ScreenClosing() {
        // The factory gives ownership to the screen and keeps only a raw pointer. That pointer is
        // valid while `screen` lives, so tests read it after `showScreen`.
        options.corvaneAPI = [this](db::Database& database, http::TransferRunner&) {
            auto made = std::make_unique<RecordingIntegracao>(database);
            corvane = made.get();
            return made;
        };
        options.ecoTrace = [this](db::Database& database, http::TransferRunner&) {
            auto made = std::make_unique<RecordingEcoTrace>(database);
            ecotrace = made.get();
            return made;
        };
        // This session user is what a closing records. It shows in DBText5 while the day is
        // closed.
        suite::sessionState(world.handle()).user = "PLANEJADOR";
    }

    // A value of 1 in FECHAMENTO_ESCALA_ABATE turns closing on for that company. Without it the
    // close button stays hidden, which the company-change test relies on.
    void closingCompany(long long company) { setParameter(company, "FECHAMENTO_ESCALA_ABATE", 1); }
    // Marks every lot in the table as closed by another user without any integration call, so a
    // test can start from a day that is already closed.
    void closeDay() {
        world.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.5,"
            " USUARIO_FECHAMENTO = 'OUTRO'");
    }
    // Gives 2 after both lots of the first test close, and 0 after they reopen.
    long long closedLots() {
        return world
            .scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS NOT NULL")
            .asInteger();
    }
    // True when the screen still allows any one of the five edit commands. A closed day must block
    // all five, so a single allowed command fails the locked checks.
    bool editGroupAllowed() {
        bool any = false;
        for (auto* command : {screen->B_Novo(), screen->B_Altera(), screen->B_Exclui(),
                              screen->SpeedButton1(), screen->SpeedButton3()}) {
            any = any || screen->commandAllowed(command);
        }
        return any;
    }
    // A missing action counts as disabled, so a renamed menu item fails the enabled check instead
    // of dereferencing null.
    bool menuItemEnabled(const char* name) {
        auto* item = screen->findChild<QAction*>(QString::fromLatin1(name));
        return item != nullptr && item->isEnabled();
    }

    // Set by the factory when the screen is built; null before `showScreen`.
    RecordingIntegracao* corvane = nullptr;
    RecordingEcoTrace* ecotrace = nullptr;
};

// Two lots of company 1 on the slaughter day. One confirmed click closes both, flips the caption
// and sends one insert. A second confirmed click reverses each of those.
TEST_F(ScreenClosing, ClosingLocksTheEditGroupAndReopeningFreesIt) {
    world.addCompany({.code = 1, .forma = "L"});
    closingCompany(1);
    addLot(1, 10, 1);
    addLot(1, 10, 2);
    auto& screen = showScreen();
    ASSERT_TRUE(screen.SpeedButton4()->isEnabled());
    ASSERT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);

    // The answer is queued before the click, so it is already there when the screen asks for
    // confirmation.
    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    // `front()` is streamed only when the assertion fails, that is, only when there is at least
    // one error.
    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    EXPECT_EQ(closedLots(), 2);
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
    // The button stays enabled after closing because it now reopens the day.
    EXPECT_TRUE(screen.SpeedButton4()->isEnabled());
    EXPECT_FALSE(editGroupAllowed());
    // Adds b_Exportar to the five commands of editGroupAllowed, so exporting is disabled on a
    // closed day as well.
    for (auto* command : {screen.B_Novo(), screen.B_Altera(), screen.B_Exclui(),
                          screen.SpeedButton1(), screen.SpeedButton3(), screen.b_Exportar()}) {
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    }
    for (const char* item : {"Novo1", "Altera1", "Exclui1"}) {
        EXPECT_FALSE(menuItemEnabled(item)) << item;
    }
    EXPECT_EQ(screen.DBText5()->text(), "PLANEJADOR");
    // Two lots closed in one action give a single call. The second member of each pair is the
    // operation.
    ASSERT_EQ(corvane->calls.size(), 1u);
    EXPECT_EQ(corvane->calls[0].second, Operacao::tInsere);

    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);
    EXPECT_TRUE(editGroupAllowed());
    EXPECT_TRUE(screen.B_Novo()->isEnabled());
    EXPECT_TRUE(menuItemEnabled("Novo1"));
    // Reopening empties the closing user shown in DBText5.
    EXPECT_EQ(screen.DBText5()->text(), "");
    // The reopen appends exactly one delete to the same double, so the calls read insert, then
    // delete.
    ASSERT_EQ(corvane->calls.size(), 2u);
    EXPECT_EQ(corvane->calls[1].second, Operacao::tDelete);
}

// The double throws when the integration is called. The error text reaches the error window
// unchanged, and the lot is not left closed.
TEST_F(ScreenClosing, AFailedClosingReachesTheErrorWindowAndChangesNothing) {
    world.addCompany({.code = 1, .forma = "L"});
    closingCompany(1);
    addLot(1, 10, 1);
    auto& screen = showScreen();
    const std::string refusal =
        "A CorvaneAPI não confirmou o recebimento (enviarEscalaAbate (Data Abate)) e não "
        "informou o motivo.";
    // The hook throws on the double's next call. The fixture destructor checks that this text also
    // has its wording.
    corvane->failure = [refusal] { throw zentro::Error(refusal); };

    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    ASSERT_EQ(errors.texts, std::vector<std::string>{refusal});
    // Zero closed lots shows that the closing did not remain after the integration threw.
    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);
    EXPECT_TRUE(editGroupAllowed());
}

// The close button is shown or hidden for the company of the show; a company chosen
// later that closes its schedules still gets its closed days locked.
TEST_F(ScreenClosing, AClosedDayStaysLockedAfterChoosingItsCompany) {
    // Company 1, the session's company, has closing off. Company 2 has closing on and one closed
    // lot, and the screen opens on company 1.
    world.addCompany({.code = 1, .forma = "L"});
    world.addCompany({.code = 2, .forma = "L"});
    closingCompany(2);
    addLot(2, 20, 1);
    closeDay();
    auto& screen = showScreen();
    ASSERT_TRUE(screen.SpeedButton4()->isHidden());
    EXPECT_TRUE(editGroupAllowed());  // company 1: nothing to lock

    // Emitting activated(1) picks the lookup's second entry. The next assertion pins that entry to
    // company 2.
    screen.DBLookupComboBox1()->activated(1);

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    ASSERT_EQ(screen.selecao().company, 2);
    EXPECT_TRUE(screen.escalaFechada());
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
    EXPECT_FALSE(editGroupAllowed());
    EXPECT_FALSE(screen.B_Novo()->isEnabled());

    // After a re-read of the rows, the lock has to come back from the closed lots themselves.
    screen.Reposiciona_Registro();  // a re-read keeps the lock too
    EXPECT_FALSE(editGroupAllowed());
}

// Moving from a closed day to a day with no lots must clear the closed state and free the edit
// commands. The close button is disabled because there is nothing to close.
TEST_F(ScreenClosing, ADayWithoutLotsIsOpenAfterAClosedOne) {
    world.addCompany({.code = 1, .forma = "L"});
    closingCompany(1);
    addLot(1, 10, 1);
    closeDay();
    auto& screen = showScreen();
    ASSERT_TRUE(screen.escalaFechada());
    ASSERT_FALSE(screen.commandAllowed(screen.B_Novo()));

    // The lots were added on kSlaughterDay, the 15th, so the 16th has none.
    screen.setDataAbate(QDate(2026, 12, 16));
    screen.B_LocalizaClick();

    EXPECT_FALSE(screen.escalaFechada());
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);
    EXPECT_TRUE(screen.commandAllowed(screen.B_Novo()));
    EXPECT_FALSE(screen.SpeedButton4()->isEnabled());  // nothing to close
}

// A closed lot that carries an ID_LOTE_ABATE_INTEGRA value is not reopened. The refusal comes as a
// dialog, not an error, the lot stays closed and the integration double gets no call.
TEST_F(ScreenClosing, ReopeningAnIntegratedScheduleIsRefusedQuietly) {
    world.addCompany({.code = 1, .forma = "L"});
    closingCompany(1);
    const long long lot = addLot(1, 10, 1);
    closeDay();
    // Only this one lot gets the value.
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_LOTE_ABATE_INTEGRA = 5 WHERE ID_LOTE_ABATE = " +
               std::to_string(lot));
    auto& screen = showScreen();

    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    EXPECT_TRUE(errors.texts.empty());
    // The last dialog is the refusal, which comes after the Yes to the confirmation.
    EXPECT_EQ(dialogs->last().text, FechamentoEscala::kEscalaIntegrada);
    EXPECT_EQ(closedLots(), 1);
    EXPECT_TRUE(corvane->calls.empty());
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
}

// The screen as the module makes it: the real clients, their transfers through the
// screen's progress window, against the fakes.
class ScreenClosingWithServices : public ScreenTest {
  protected:
    // Real clients run their transfers through the screen's own runner against the fake servers
    // held by `outside`, and closing is turned on for company 1.
    ScreenClosingWithServices() {
        options.corvaneAPI = [](db::Database& database, http::TransferRunner& transfers) {
            return std::make_unique<CorvaneEscala>(database, transfers);
        };
        options.ecoTrace = [](db::Database& database, http::TransferRunner& transfers) {
            return std::make_unique<EcoTraceEscala>(database, transfers);
        };
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
    }

    ClosingServices outside{world};
};

// One confirmed click sends exactly one request to each fake path, closes the lots and disables
// editing.
TEST_F(ScreenClosingWithServices, AFullClosingFromTheButton) {
    auto& screen = showScreen();
    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    ASSERT_TRUE(errors.texts.empty()) << errors.texts.front();
    EXPECT_EQ(outside.closedLots(), 2);
    EXPECT_EQ(outside.requests("corvane", ClosingServices::kCaminhoEscala).size(), 1u);
    EXPECT_EQ(outside.requests("ecotrace", ClosingServices::kCaminhoEcoTrace).size(), 1u);
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kDesfazerFechar);
    EXPECT_FALSE(screen.B_Novo()->isEnabled());
    EXPECT_FALSE(screen.SpeedButton1()->isEnabled());
}

TEST_F(ScreenClosingWithServices, ATraceabilityFailureShowsItsBoxAndLeavesTheDayOpen) {
    // Every request to the traceability path gets a server error, so the close fails there.
    outside.ecotrace().scriptAlways(fakes::Script::serverError("indisponível"),
                                    ClosingServices::kCaminhoEcoTrace);
    auto& screen = showScreen();
    dialogs->answer(ui::DialogButton::Yes);
    screen.SpeedButton4()->click();

    EXPECT_TRUE(errors.texts.empty());  // told by its own box, not the error window
    // The failure is shown in the traceability service's own box, and no lot is closed.
    EXPECT_EQ(dialogs->last().caption, "Ecotrace");
    EXPECT_EQ(outside.closedLots(), 0);
    EXPECT_EQ(outside.logRows("INTEGRACAO_LOG_ECOTRACE"), 3);
    EXPECT_EQ(screen.SpeedButton4()->text(), TF_AlteraEscalaAbate::kFechar);
    EXPECT_TRUE(screen.B_Novo()->isEnabled());
}

}  // namespace
}  // namespace zentro::schedule::testing
