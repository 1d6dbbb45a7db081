// Closing and reopening a day's schedule through the command class, with the outside
// services stood in by recording doubles.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "OtherWritesAfterCommit.h"
#include "PlantFolder.h"
#include "ScheduleWorld.h"
#include "closing_doubles.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"
#include "platform/ui/testing/ShownTexts.h"
#include "schedule/FechamentoEscala.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {
namespace {

using Desfecho = FechamentoEscala::Desfecho;
using Operacao = IntegracaoEscala::Operacao;
using ui::DialogButton;
using ui::DialogKind;

// Every session's clock returns this instant in these tests; the closing stamps DATA_FECHAMENTO
// with it, and the full-closing test checks the stamp against its serial.
const db::DateTime kClosingTime{2026, 12, 15, 7, 30, 0};

// Fixture: two companies, each with parameters and its own line (10 and 20), a session frozen at
// kClosingTime for user PLANEJADOR, and recording doubles for the maker's service and the
// traceability service, all on the world's database.
class ClosingCommand : public ::testing::Test {
  protected:
    // Every question and notice of the closing has its Spanish and English wording.
    void TearDown() override {
        // Both text and caption are collected because a caption such as Ecotrace is shown to the
        // user as well; the texts that unwordedMessages returns are joined into the failure
        // message.
        std::vector<QString> messages;
        for (const auto& shown : dialogs.shown()) {
            messages.push_back(shown.text);
            messages.push_back(shown.caption);
        }
        const QStringList missing = ui::testing::unwordedMessages(messages);
        EXPECT_TRUE(missing.isEmpty()) << missing.join('\n').toStdString();
    }

    void SetUp() override {
        world.addCompany({.code = 1});
        world.addCompany({.code = 2});
        // The session is looked up by the world's handle, the same one the Database adopted, so
        // the command sees this clock and user.
        auto& session = suite::sessionState(world.handle());
        session.clock = [] { return kClosingTime; };
        session.user = "PLANEJADOR";
    }

    // Makes one order on the company's own line (company * 10) and one lot for it. Ids grow with
    // each call, but the order of slaughter is given by sequencia.
    long long lot(long long sequencia, long long numero, long long company = 1) {
        const long long order = world.addOrder({.company = company, .line = company * 10});
        return world.addLot({.order = order, .sequencia = sequencia, .numeroLote = numero});
    }
    // Registers the traceability service in the API registry under id 4; the name decides whether
    // the closing sends to it.
    void registerEcotrace(const std::string& name = "ECOTRACE") {
        world.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 4}, {"NOME", name}});
    }
    // Gives the lot one weighed carcass; the row id is fixed at 1.
    void weighCarcass(long long lotId) {
        world.insert(
            "ZENTRO_PEC.CARCACA_PESAGEM",
            {{"ID_CARCACA_PESAGEM", 1}, {"ID_LOTE_ABATE", lotId}, {"ID_ESPECIE_GADO", kBoi}});
    }

    // Builds a fresh command for the company's day and line on each call, destroying the previous
    // one, so the returned reference is valid only until the next call.
    FechamentoEscala& command(long long company = 1) {
        command_ = std::make_unique<FechamentoEscala>(
            world.database(), dialogs, ClientesFechamento{&corvane, &ecotrace},
            ScheduleSelection{kSlaughterDay, company, company * 10});
        return *command_;
    }
    // Queues Yes before the command asks its confirmation question.
    Desfecho close(long long company = 1) {
        dialogs.answer(DialogButton::Yes);
        return command(company).Fechar();
    }
    Desfecho reopen(long long company = 1) {
        dialogs.answer(DialogButton::Yes);
        return command(company).DesfazerFechamento();
    }

    // Lot numbers of the company's day in slaughter order.
    std::vector<long long> lotNumbers(long long company = 1) {
        return column(company, "L.NUMERO_LOTE");
    }
    // Counts the company's closed lots by summing a 0/1 flag per lot.
    long long closedLots(long long company = 1) {
        long long closed = 0;
        for (long long flag :
             column(company, "CASE WHEN L.DATA_FECHAMENTO IS NULL THEN 0 ELSE 1 END")) {
            closed += flag;
        }
        return closed;
    }
    // Reads one integer expression per lot, joining lots to their orders to filter by company and
    // sorting by SEQUENCIA; the alias V names the single field read back. It goes through
    // world.database(), so it sees the command's writes on the same connection.
    std::vector<long long> column(long long company, const std::string& expression) {
        db::Query query(world.database());
        query.setSql({"SELECT " + expression + " V FROM ZENTRO_PEC.LOTE_ABATE L,",
                      " ZENTRO_PEC.ORDEM_COMPRA_GADO O",
                      " WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO",
                      "   AND O.CODIGO_EMPRESA = :C ORDER BY L.SEQUENCIA"});
        query.param("C") = company;
        query.open();
        std::vector<long long> values;
        for (query.first(); !query.eof(); query.next()) {
            values.push_back(query.field("V").asInteger());
        }
        return values;
    }
    // Dialog kinds in the order they were shown, so a whole run can be compared at once.
    std::vector<DialogKind> kindsShown() const {
        std::vector<DialogKind> kinds;
        for (const auto& shown : dialogs.shown()) {
            kinds.push_back(shown.kind);
        }
        return kinds;
    }

    ScheduleWorld world;
    // The doubles are constructed after world, which is declared first, so its database exists.
    // WatchingDialogs also records whether each box was shown inside a transaction.
    WatchingDialogs dialogs{world.database()};
    RecordingIntegracao corvane{world.database()};
    RecordingEcoTrace ecotrace{world.database()};

  private:
    // Owned here so a command outlives the call that made it; each command() call replaces it.
    std::unique_ptr<FechamentoEscala> command_;
};

// Company 1 has lots numbered 7 and 9 at sequences 1 and 2. Closing renumbers them 1 and 2 in
// sequence, stamps user and time, and sends the day once to the maker as an insert inside the
// transaction and once to traceability with both lots. Company 2's lot stays open.
TEST_F(ClosingCommand, AFullClosingCommitsTheLotsAndSendsTheSchedule) {
    lot(1, 7);
    lot(2, 9);
    lot(1, 3, /*company=*/2);
    registerEcotrace();

    EXPECT_EQ(close(), Desfecho::Feito);

    EXPECT_EQ(dialogs.shown().front().text, "Deseja fechar a escala de abate de 15/12/2026 ?");
    EXPECT_EQ(kindsShown(), std::vector<DialogKind>{DialogKind::Confirmation});
    EXPECT_EQ(lotNumbers(), (std::vector<long long>{1, 2}));  // renumbered in order
    EXPECT_EQ(closedLots(), 2);
    EXPECT_EQ(closedLots(2), 0);  // another company's day is left alone
    EXPECT_EQ(world
                  .scalar("SELECT MAX(USUARIO_FECHAMENTO) FROM ZENTRO_PEC.LOTE_ABATE"
                          " WHERE DATA_FECHAMENTO IS NOT NULL")
                  .asText(),
              "PLANEJADOR");
    EXPECT_NEAR(world.scalar("SELECT MIN(DATA_FECHAMENTO) FROM ZENTRO_PEC.LOTE_ABATE").asFloat(),
                kClosingTime.toSerial(), 1e-6);
    ASSERT_EQ(corvane.calls.size(), 1u);
    EXPECT_EQ(corvane.calls[0], std::make_pair(kSlaughterDay, Operacao::tInsere));
    // The maker's send runs inside the closing's transaction, and that transaction has ended by
    // the time Fechar returns.
    EXPECT_EQ(corvane.inTransaction, std::vector<bool>{true});
    EXPECT_EQ(ecotrace.calls, 1);
    EXPECT_EQ(ecotrace.empresa, 1);
    EXPECT_EQ(ecotrace.identificador, "Data da Escala: 15/12/2026");
    EXPECT_EQ(ecotrace.lots, 2);
    EXPECT_TRUE(ecotrace.invoicesOpen);
    EXPECT_TRUE(ecotrace.inTransaction);
    EXPECT_FALSE(world.database().inTransaction());
}

// First No to the closing, then a real closing and No to the reopening. Each No path must change
// nothing and must not reach the maker, not even its registry check.
TEST_F(ClosingCommand, NoToTheQuestionDoesNothing) {
    lot(1, 7);
    dialogs.answer(DialogButton::No);
    EXPECT_EQ(command().Fechar(), Desfecho::NaoConfirmado);
    EXPECT_EQ(lotNumbers(), std::vector<long long>{7});
    EXPECT_EQ(closedLots(), 0);
    EXPECT_TRUE(corvane.calls.empty());
    EXPECT_EQ(corvane.registryChecks, 0);

    ASSERT_EQ(close(), Desfecho::Feito);
    // Clears the closing's send, so the empty check below covers only the declined reopening.
    corvane.calls.clear();
    dialogs.answer(DialogButton::No);
    EXPECT_EQ(command().DesfazerFechamento(), Desfecho::NaoConfirmado);
    EXPECT_EQ(closedLots(), 1);
    EXPECT_TRUE(corvane.calls.empty());
    EXPECT_EQ(dialogs.shown().back().text,
              "Deseja desfazer o fechamento da escala de abate de 15/12/2026 ?");
}

// A weighed carcass stops the renumbering: a warning follows the question, the numbers stay 7, 9,
// 7, and all three lots still close. The repeated 7 shows that the shared-number check is skipped
// as well.
TEST_F(ClosingCommand, WeighedCarcassesKeepTheirLotNumbersAndTheDayCloses) {
    weighCarcass(lot(1, 7));
    lot(2, 9);
    lot(3, 7);  // would be refused by the lot-number check, which does not run

    EXPECT_EQ(close(), Desfecho::Feito);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.shown()[1].text, FechamentoEscala::kCarcacasPesadas);
    EXPECT_EQ(lotNumbers(), (std::vector<long long>{7, 9, 7}));
    EXPECT_EQ(closedLots(), 3);
}

// One case: the sequence given to the second lot numbered 10, and whether the closing must accept
// it.
struct SharedNumberCase {
    const char* name;
    long long secondSequence;
    bool allowed;
};

class ClosingSharedNumbers : public ClosingCommand,
                             public ::testing::WithParamInterface<SharedNumberCase> {};

// Lots numbered 4, 8, 10, 10. Consecutive puts the two 10s at sequences 3 and 4, so renumbering
// gives 1, 2, 3, 3. Apart puts a lot numbered 12 at sequence 4, between them, so the closing warns
// and aborts, leaving numbers, closing and maker untouched.
TEST_P(ClosingSharedNumbers, LotsOfOneNumberMustStandTogether) {
    const auto& c = GetParam();
    lot(1, 4);
    lot(2, 8);
    lot(3, 10);
    lot(c.secondSequence, 10);  // 4: next to sequence 3; 5: one lot between them
    if (c.secondSequence == 5) {
        lot(4, 12);
    }
    // Snapshot in sequence order, to prove that the refused closing renumbers nothing.
    const std::vector<long long> before = lotNumbers();

    if (c.allowed) {
        EXPECT_EQ(close(), Desfecho::Feito);
        EXPECT_EQ(lotNumbers(), (std::vector<long long>{1, 2, 3, 3}));
        EXPECT_EQ(closedLots(), 4);
        return;
    }
    EXPECT_THROW(close(), ui::EAbort);
    EXPECT_EQ(dialogs.last().kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kLotesForaDeSequencia);
    EXPECT_EQ(lotNumbers(), before);
    EXPECT_EQ(closedLots(), 0);
    EXPECT_TRUE(corvane.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingSharedNumbers,
                         ::testing::Values(SharedNumberCase{"Consecutive", 4, true},
                                           SharedNumberCase{"Apart", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A registry row under another name means no traceability send, while the maker still gets the
// day.
TEST_F(ClosingCommand, WithoutTheTraceabilityServiceRegisteredNothingIsSentToIt) {
    lot(1, 7);
    world.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 4}, {"NOME", "NICEPLANET"}});
    EXPECT_EQ(close(), Desfecho::Feito);
    EXPECT_EQ(ecotrace.calls, 0);
    EXPECT_EQ(corvane.calls.size(), 1u);
    EXPECT_EQ(closedLots(), 1);
}

// The client finds its registry row whatever the letter case of the name; so does the
// question whether to send.
TEST_F(ClosingCommand, TheServiceNameIsMatchedWithoutRegardToCase) {
    lot(1, 7);
    registerEcotrace("EcoTrace");
    EXPECT_EQ(close(), Desfecho::Feito);
    EXPECT_EQ(ecotrace.calls, 1);
}

// A refused traceability send rolls back the closing's transaction, so no lot is closed, but the
// renumbering was committed before that transaction and stays. The error box comes only after the
// rollback.
TEST_F(ClosingCommand, AFailedTraceabilitySendRollsBackThenSaysSo) {
    lot(1, 7);
    lot(2, 9);
    registerEcotrace();
    ecotrace.answer = false;

    EXPECT_THROW(close(), ui::EAbort);

    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(lotNumbers(), (std::vector<long long>{1, 2}));  // the renumbering stays
    const auto& box = dialogs.last();
    EXPECT_EQ(box.kind, DialogKind::MessageBox);
    EXPECT_EQ(box.caption, "Ecotrace");
    EXPECT_EQ(box.icon, ui::DialogIcon::Error);
    EXPECT_EQ(box.text, FechamentoEscala::kFalhaEcoTrace);
    // No box waits while the transaction holds the database.
    EXPECT_EQ(dialogs.shownInTransaction, (std::vector<bool>{false, false}));
    EXPECT_FALSE(world.database().inTransaction());
}

// The maker's double throws a plain Error. The command lets it propagate unchanged, rolls back,
// and never reaches the traceability send, which therefore comes after the maker's.
TEST_F(ClosingCommand, TheMakersRefusalRollsTheClosingBack) {
    lot(1, 7);
    registerEcotrace();
    corvane.failure = [] { throw Error("Lote sem ordem de compra integrada"); };

    try {
        close();
        FAIL() << "the refusal was not raised";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Lote sem ordem de compra integrada");
    }
    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(ecotrace.calls, 0);
    EXPECT_FALSE(world.database().inTransaction());
}

// The parameter is company 1's UTILIZA_FECHAMENTO_PREVISAO, 0 or 1.
class ClosingForecast : public ClosingCommand, public ::testing::WithParamInterface<int> {};

// The forecast of the head company's month: company 1 is a branch of company 2.
TEST_P(ClosingForecast, ForecastRowsAreTouchedOnlyWhenTheCompanyUsesThem) {
    // Company 2's monthly forecast has rows for branch 1 on the closing day (id 1) and on the next
    // day (id 2). Only the closing day's row becomes F, and only when the flag is 1.
    const int usesForecast = GetParam();
    world.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                 {{"CODIGO_EMPRESA", 1}, {"UTILIZA_FECHAMENTO_PREVISAO", usesForecast}});
    world.insert("ZENTRO_FIS.FILIAL", {{"CODIGO_EMPRESA", 2}, {"CODIGO_EMPRESA_FILIAL", 1}});
    world.insert("ZENTRO_FIN.PREVISAO_ESCALA_ABATE",
                 {{"ID_PREVISAO_ESCALA_ABATE", 1},
                  {"CODIGO_EMPRESA", 2},
                  {"PERIODO", db::DateTime::date(2026, 12, 1)}});
    for (const auto& [id, day] : {std::pair{1, 15}, std::pair{2, 16}}) {
        world.insert("ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA",
                     {{"ID_PREVISAO_ESCALA_EMPRESA", id},
                      {"ID_PREVISAO_ESCALA_ABATE", 1},
                      {"CODIGO_EMPRESA_FILIAL", 1},
                      {"DATA", db::DateTime::date(2026, 12, day)},
                      {"SITUACAO", "A"}});
    }
    lot(1, 7);

    EXPECT_EQ(close(), Desfecho::Feito);

    const auto situation = [&](int id) {
        return world
            .scalar(
                "SELECT SITUACAO FROM ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA"
                " WHERE ID_PREVISAO_ESCALA_EMPRESA = " +
                std::to_string(id))
            .asText();
    };
    EXPECT_EQ(situation(1), usesForecast == 1 ? "F" : "A");
    EXPECT_EQ(situation(2), "A");  // another day
}

INSTANTIATE_TEST_SUITE_P(Flags, ClosingForecast, ::testing::Values(0, 1));

// Both companies close, then only company 1 reopens: its lots open, company 2's lot stays closed,
// and the maker gets one delete for the day inside the transaction. Nothing goes to traceability.
TEST_F(ClosingCommand, ReopeningClearsTheClosingAndWithdrawsTheSchedule) {
    lot(1, 7);
    lot(2, 8);
    lot(1, 1, /*company=*/2);
    ASSERT_EQ(close(), Desfecho::Feito);
    ASSERT_EQ(close(2), Desfecho::Feito);
    corvane.calls.clear();

    EXPECT_EQ(reopen(), Desfecho::Feito);

    EXPECT_EQ(closedLots(), 0);
    EXPECT_EQ(closedLots(2), 1);
    ASSERT_EQ(corvane.calls.size(), 1u);
    EXPECT_EQ(corvane.calls[0], std::make_pair(kSlaughterDay, Operacao::tDelete));
    EXPECT_EQ(corvane.inTransaction.back(), true);
    EXPECT_EQ(ecotrace.calls, 0);
}

// After the closing, one of the day's lots is marked as integrated through ID_LOTE_ABATE_INTEGRA.
// The reopening is then refused with an error dialog, and both lots stay closed.
TEST_F(ClosingCommand, ReopeningAScheduleFromTheIntegrationApiIsRefused) {
    const long long integrated = lot(2, 8);
    lot(1, 7);
    ASSERT_EQ(close(), Desfecho::Feito);
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_LOTE_ABATE_INTEGRA = 900 WHERE ID_LOTE_ABATE = " +
        std::to_string(integrated));
    corvane.calls.clear();

    EXPECT_THROW(reopen(), ui::EAbort);

    EXPECT_EQ(dialogs.last().kind, DialogKind::Error);
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kEscalaIntegrada);
    EXPECT_EQ(closedLots(), 2);
    EXPECT_TRUE(corvane.calls.empty());
}

// Only the lots of the schedule being reopened count, not those of another company or
// line of the same date.
TEST_F(ClosingCommand, AnotherCompanysIntegratedLotDoesNotBlockTheReopening) {
    lot(1, 7);
    const long long elsewhere = lot(1, 1, /*company=*/2);
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_LOTE_ABATE_INTEGRA = 900 WHERE ID_LOTE_ABATE = " +
        std::to_string(elsewhere));
    ASSERT_EQ(close(), Desfecho::Feito);

    EXPECT_EQ(reopen(), Desfecho::Feito);
    EXPECT_EQ(closedLots(), 0);
}

// A maker error while withdrawing propagates as Error. The reopening rolls back, so the lot stays
// closed, and no transaction is left open.
TEST_F(ClosingCommand, AFailedWithdrawKeepsTheScheduleClosed) {
    lot(1, 7);
    ASSERT_EQ(close(), Desfecho::Feito);
    corvane.failure = [] { throw Error("Erro na requisição/escala"); };

    EXPECT_THROW(reopen(), Error);

    EXPECT_EQ(closedLots(), 1);
    EXPECT_FALSE(world.database().inTransaction());
}

// The command checks the day itself before any question: the screen's caption is not the
// only guard, the command line calls it too.
struct StateCase {
    const char* name;
    bool closeFirst;    // the day is closed before the command runs
    bool closing;       // the command: close, else reopen
    long long company;  // whose day: company 2's line has no lot
    // Held by reference to the command's static text; the test fills its placeholder with the
    // formatted day before comparing.
    const QString& refusal;
};

class ClosingRefusedByState : public ClosingCommand,
                              public ::testing::WithParamInterface<StateCase> {};

// Company 1 has lots at sequences 2 and 1, and company 2 has none. After the optional closing, the
// records are reset, so only the refused command's effects are measured: one more dialog, the
// warning, and no send, closing or renumbering.
TEST_P(ClosingRefusedByState, RefusedBeforeAnyQuestionNothingSentNothingWritten) {
    const auto& c = GetParam();
    lot(2, 9);
    lot(1, 7);
    registerEcotrace();
    if (c.closeFirst) {
        ASSERT_EQ(close(), Desfecho::Feito);
    }
    const long long closedBefore = closedLots();
    const std::vector<long long> numbersBefore = lotNumbers();
    corvane.calls.clear();
    ecotrace.calls = 0;
    const std::size_t shownBefore = dialogs.shown().size();

    // Both branches yield Desfecho, so the ternary chooses which command method runs inside a
    // single EXPECT_THROW.
    EXPECT_THROW(c.closing ? command(c.company).Fechar() : command(c.company).DesfazerFechamento(),
                 ui::EAbort);

    ASSERT_EQ(dialogs.shown().size(), shownBefore + 1);  // the refusal only: no question
    EXPECT_EQ(dialogs.last().kind, DialogKind::Warning);
    EXPECT_EQ(dialogs.last().text, c.refusal.arg("15/12/2026"));
    EXPECT_TRUE(corvane.calls.empty());
    EXPECT_EQ(ecotrace.calls, 0);
    EXPECT_EQ(closedLots(), closedBefore);
    EXPECT_EQ(lotNumbers(), numbersBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingRefusedByState,
    ::testing::Values(
        StateCase{"CloseAClosedDay", true, true, 1, FechamentoEscala::kJaFechada},
        StateCase{"ReopenAnOpenDay", false, false, 1, FechamentoEscala::kNaoFechada},
        StateCase{"CloseALineWithoutLots", false, true, 2, FechamentoEscala::kSemLotes},
        StateCase{"ReopenALineWithoutLots", true, false, 2, FechamentoEscala::kSemLotes}),
    [](const auto& info) { return std::string(info.param.name); });

// Another workstation closes the day between the question and the closing's transaction:
// the command reads the state again under the write lock and sends nothing.
TEST_F(ClosingCommand, ADayClosedElsewhereAfterTheQuestionIsNotSentAgain) {
    lot(1, 7);
    dialogs.answer(DialogButton::Yes);
    FechamentoEscala& fechamento = command();
    // registryFailure is used here as a hook rather than to fail: it runs during the maker's
    // registry check, after the question, and stamps every lot closed through the world's own
    // connection.
    corvane.registryFailure = [this] {
        world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.3");
    };
    EXPECT_THROW(fechamento.Fechar(), ui::EAbort);
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kJaFechada.arg("15/12/2026"));
    EXPECT_TRUE(corvane.calls.empty());
    EXPECT_FALSE(world.database().inTransaction());
}

// Every registry row the closing needs is read before its first send or write: a bad
// traceability row never lets the schedule reach the maker first.
TEST_F(ClosingCommand, ABadRegistryRowStopsTheClosingBeforeAnythingIsSentOrRenumbered) {
    // Runs twice in separate worlds, breaking first the maker's registry row and then the
    // traceability one. Either way the Error propagates before any send, and lot 7 keeps its
    // number and stays open.
    for (const bool makers : {true, false}) {
        SCOPED_TRACE(makers ? "maker's row" : "traceability row");
        // A fresh world with its own doubles per pass, so rows and records do not carry over
        // between the two passes.
        ScheduleWorld fresh;
        fresh.addCompany({.code = 1});
        const long long order = fresh.addOrder({.company = 1, .line = 10});
        fresh.addLot({.order = order, .sequencia = 1, .numeroLote = 7});
        fresh.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 4}, {"NOME", "ECOTRACE"}});
        RecordingIntegracao maker(fresh.database());
        RecordingEcoTrace traceability(fresh.database());
        const auto broken = [] { throw Error("Recurso EscalaAbate não parametrizado"); };
        (makers ? maker.registryFailure : traceability.registryFailure) = broken;
        // Scripted dialogs built without a database, unlike the fixture's WatchingDialogs.
        ui::testing::ScriptedDialogs answers(nullptr);
        answers.answer(DialogButton::Yes);
        FechamentoEscala fechamento(fresh.database(), answers, {&maker, &traceability},
                                    {kSlaughterDay, 1, 10});

        EXPECT_THROW(fechamento.Fechar(), Error);

        EXPECT_TRUE(maker.calls.empty());
        EXPECT_EQ(traceability.calls, 0);
        EXPECT_EQ(fresh.scalar("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 7);
        EXPECT_TRUE(fresh.scalar("SELECT DATA_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE").isNull());
    }
}

// Each send carries the company and line being closed, and the closing's one deadline.
TEST_F(ClosingCommand, TheSendsCarryTheScheduleClosedAndOneDeadline) {
    lot(1, 7);
    registerEcotrace();
    const auto start = std::chrono::steady_clock::time_point{};
    FechamentoEscala fechamento(world.database(), dialogs, {&corvane, &ecotrace},
                                {kSlaughterDay, 1, 10},
                                {std::chrono::milliseconds(2500), [start] { return start; }});
    dialogs.answer(DialogButton::Yes);
    ASSERT_EQ(fechamento.Fechar(), Desfecho::Feito);

    ASSERT_EQ(corvane.sends.size(), 1u);
    EXPECT_EQ(corvane.sends[0].empresa, 1);
    EXPECT_EQ(corvane.sends[0].linha, 10);
    EXPECT_EQ(corvane.sends[0].data, kSlaughterDay);
    ASSERT_NE(corvane.sends[0].prazo, nullptr);
    EXPECT_EQ(corvane.sends[0].prazo, ecotrace.deadline);  // one deadline for both sends
}

// The maker's API knows a schedule by its date: reopening one line withdraws the whole day
// there. The question says so, and names the lines that stay closed here.
TEST_F(ClosingCommand, TheReopeningQuestionTellsTheWholeDayIsWithdrawnFromTheMaker) {
    world.addLine(1, 11);
    lot(1, 7);
    const long long other = world.addOrder({.company = 1, .line = 11});
    world.addLot({.order = other, .sequencia = 1, .numeroLote = 3});
    ASSERT_EQ(close(), Desfecho::Feito);
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 46371.3");
    corvane.integrates = true;

    dialogs.answer(DialogButton::No);
    EXPECT_EQ(command().DesfazerFechamento(), Desfecho::NaoConfirmado);

    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kConfirmaDesfazer.arg("15/12/2026") + "\n" +
                                       FechamentoEscala::kRetiradaDoDia.arg("15/12/2026") + "\n" +
                                       FechamentoEscala::kLinhasFechadas.arg("Linha 11"));

    // With integrates false, the question is the plain one, without the extra lines.
    corvane.integrates = false;  // a day the maker does not take: the plain question
    dialogs.answer(DialogButton::No);
    command().DesfazerFechamento();
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kConfirmaDesfazer.arg("15/12/2026"));
}

// Another workstation takes the write lock in the instant after the renumbering's own
// commit: the closing cannot start, and the planner reads that the renumbering was kept,
// not that nothing was saved.
TEST(ClosingBetweenPlanners, BusyAfterTheRenumberingSaysTheRenumberingWasKept) {
    // A folder-backed world, so a second connection can open the same database file and compete
    // for the write lock.
    PlantFolder folder;
    ScheduleWorld world(folder.path.string());
    world.addCompany({.code = 1});
    const long long order = world.addOrder({.company = 1, .line = 10});
    world.addLot({.order = order, .sequencia = 1, .numeroLote = 7});
    suite::SuiteConnection other({folder.path.string()});
    // Zero busy timeouts on both connections make a held lock fail at once instead of waiting.
    sqlite3_busy_timeout(other.handle(), 0);
    world.database().setBusyTimeout(std::chrono::milliseconds(0));
    // Installs a driver that, right after the renumbering commits on world's handle, has the other
    // connection begin an immediate transaction and write, so it holds the write lock; fired()
    // reports whether this happened.
    const auto driver = OtherWritesAfterCommit::install(world.database(), world.handle(), [&] {
        return sqlite3_exec(other.handle(),
                            "BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'x'",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    });
    RecordingIntegracao maker(world.database());
    RecordingEcoTrace traceability(world.database());
    ui::testing::ScriptedDialogs dialogs(nullptr);
    dialogs.answer(DialogButton::Yes);
    FechamentoEscala fechamento(world.database(), dialogs, {&maker, &traceability},
                                {kSlaughterDay, 1, 10});

    // The closing cannot take the lock, so it aborts with kRenumeracaoGravada and sends nothing.
    EXPECT_THROW(fechamento.Fechar(), ui::EAbort);

    ASSERT_TRUE(driver->fired()) << "the other workstation wrote right after the renumbering";
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kRenumeracaoGravada);
    EXPECT_TRUE(maker.calls.empty());
    // Releases the other connection's lock before reading back: the lot shows as renumbered to 1
    // but not closed.
    ASSERT_EQ(sqlite3_exec(other.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(world.scalar("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 1);
    EXPECT_TRUE(world.scalar("SELECT DATA_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE").isNull());
}

}  // namespace
}  // namespace zentro::schedule::testing
