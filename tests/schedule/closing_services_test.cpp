// Closing and reopening with the real clients of the maker's API and of the traceability
// service, against their fakes on loopback.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "closing_services_fixture.h"
#include "integrations/OcultaSegredos.h"
#include "platform/db/Query.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/SyncTransferRunner.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/CorvaneEscala.h"
#include "schedule/EcoTraceEscala.h"
#include "schedule/FechamentoEscala.h"

namespace zentro::schedule::testing {
namespace {

using Desfecho = FechamentoEscala::Desfecho;
using json = nlohmann::json;
// Local aliases so the tests can name the paths without the class prefix.
constexpr const char* kCaminhoEscala = ClosingServices::kCaminhoEscala;
constexpr const char* kCaminhoEcoTrace = ClosingServices::kCaminhoEcoTrace;

// A transfer the planner cancels in the progress window.
class CancelledTransfers : public http::TransferRunner {
  public:
    // Raises on every transfer before anything is sent, so the fakes record no request.
    http::HttpResponse run(const std::string&, const http::HttpRequest&) override {
        throw http::TransferCancelled();
    }
};

class ClosingAgainstFakes : public ::testing::Test {
  protected:
    Desfecho run(bool fechar, http::TransferRunner& transfers,
                 FechamentoEscala::Opcoes opcoes = {}) {
        CorvaneEscala corvaneAPI(world.database(), transfers);
        EcoTraceEscala ecoTrace(world.database(), transfers);
        FechamentoEscala command(world.database(), dialogs, {&corvaneAPI, &ecoTrace},
                                 {kSlaughterDay, 1, 10}, std::move(opcoes));
        dialogs.answer(ui::DialogButton::Yes);
        return fechar ? command.Fechar() : command.DesfazerFechamento();
    }
    // Every text of every column of both log tables.
    std::string everythingLogged() {
        // Every value becomes one line, and nulls become empty lines, so a search for a secret
        // sees each column's text whole.
        std::string all;
        for (const char* table : {"INTEGRACAO_LOG", "INTEGRACAO_LOG_ECOTRACE"}) {
            db::Query rows(world.database());
            rows.setText(std::string("SELECT * FROM ZENTRO_MAT.") + table);
            rows.open();
            for (int row = 0; row < rows.recordCount(); ++row) {
                for (std::size_t i = 0; i < rows.fieldCount(); ++i) {
                    const db::Value& value = rows.valueAt(row, i);
                    all += (value.isNull() ? std::string() : value.asText()) + "\n";
                }
            }
        }
        return all;
    }
    Desfecho close() { return run(true, runner); }
    Desfecho reopen() { return run(false, runner); }

    ScheduleWorld world;
    // Must be declared after `world`: members are initialized in declaration order, and the
    // constructor writes into world.
    ClosingServices services{world};
    http::SyncTransferRunner runner;
    ui::testing::ScriptedDialogs dialogs{nullptr};
};

TEST_F(ClosingAgainstFakes, AFullClosingSendsTheDayToBothServices) {
    ASSERT_EQ(close(), Desfecho::Feito);

    EXPECT_EQ(services.closedLots(), 2);
    const auto maker = services.requests("corvane", kCaminhoEscala);
    ASSERT_EQ(maker.size(), 1u);
    EXPECT_EQ(maker[0].method, "PUT");
    const json sent = json::parse(maker[0].body);
    // Two entries, one for each lot the fixture created.
    ASSERT_EQ(sent.at("lote_abate").size(), 2u);
    EXPECT_EQ(sent["lote_abate"][0].at("id_lote_abate"), services.lots[0]);
    // Sent inside the closing: the lots already carry it.
    EXPECT_TRUE(sent["lote_abate"][0].contains("data_fechamento"));
    EXPECT_EQ(sent.at("lote_abate_curral").size(), 2u);

    const auto traced = services.requests("ecotrace", kCaminhoEcoTrace);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].method, "POST");
    const json schedule = json::parse(traced[0].body);
    ASSERT_TRUE(schedule.is_array());
    EXPECT_EQ(schedule.size(), 2u);
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG"), 1);
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG_ECOTRACE"), 1);
    // The traceability log's identifier names the schedule's day in day/month/year form.
    EXPECT_EQ(world.scalar("SELECT IDENTIFICADOR FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE").asText(),
              "Data da Escala: 15/12/2026");
}

TEST_F(ClosingAgainstFakes, ATraceabilityFailureRollsBackAndKeepsTheLog) {
    services.ecotrace().scriptAlways(fakes::Script::serverError("{\"error\":\"fora do ar\"}"),
                                     kCaminhoEcoTrace);

    EXPECT_THROW(close(), ui::EAbort);

    // The lots' closing is undone even though the maker's single request went through.
    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_EQ(services.requests("corvane", kCaminhoEscala).size(), 1u);  // accepted, not withdrawn
    // Three requests under a permanent server error show the traceability send is attempted three
    // times before the closing gives up.
    EXPECT_EQ(services.requests("ecotrace", kCaminhoEcoTrace).size(), 3u);
    EXPECT_EQ(dialogs.last().caption, "Ecotrace");
    EXPECT_EQ(dialogs.last().icon, ui::DialogIcon::Error);
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kFalhaEcoTrace);
    // Support sees why: the maker's call and each of the three attempts stay logged.
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG"), 1);
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG_ECOTRACE"), 3);
    EXPECT_EQ(world
                  .scalar("SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE"
                          " WHERE SITUACAO = 'Falha na Execução'")
                  .asInteger(),
              3);
}

TEST_F(ClosingAgainstFakes, TheMakersRefusalRollsBackAndKeepsTheLog) {
    services.corvane().script(fakes::Script::refuse("Escala ja recebida"));

    try {
        close();
        FAIL() << "the refusal was not raised";
    } catch (const Error& error) {
        // The refusal text reaches the raised Error unchanged.
        EXPECT_STREQ(error.what(), "Escala ja recebida");
    }
    EXPECT_EQ(services.closedLots(), 0);
    // The maker is called first, so its refusal stops the closing before the traceability service
    // is reached.
    EXPECT_TRUE(services.requests("ecotrace", kCaminhoEcoTrace).empty());
    // The maker's log row survives the rollback of the closing and records the failure.
    EXPECT_EQ(world.scalar("SELECT SITUACAO FROM ZENTRO_MAT.INTEGRACAO_LOG").asText(),
              "Falha na Execução");
}

TEST_F(ClosingAgainstFakes, ACancelledTransferEndsQuietlyWithNothingClosed) {
    CancelledTransfers cancelled;
    EXPECT_THROW(run(true, cancelled), ui::EAbort);
    EXPECT_EQ(services.closedLots(), 0);
    // Cancellation ends as EAbort and must leave no transaction open behind it.
    EXPECT_FALSE(world.database().inTransaction());
}

TEST_F(ClosingAgainstFakes, ReopeningWithdrawsTheSchedule) {
    ASSERT_EQ(close(), Desfecho::Feito);
    ASSERT_EQ(reopen(), Desfecho::Feito);

    EXPECT_EQ(services.closedLots(), 0);
    const auto maker = services.requests("corvane", kCaminhoEscala);
    ASSERT_EQ(maker.size(), 2u);
    EXPECT_EQ(maker[1].method, "POST");
    // Withdrawal is a POST carrying only the slaughter date.
    EXPECT_EQ(json::parse(maker[1].body), json({{"data_abate", "2026-12-15 00:00:00"}}));
    EXPECT_EQ(services.requests("ecotrace", kCaminhoEcoTrace).size(), 1u);  // only the closing's
}

// Every row the closing needs is read before the first send: a bad traceability row never
// lets the schedule reach the maker first.
TEST_F(ClosingAgainstFakes, ABadTraceabilityRowStopsTheClosingBeforeTheMakerGetsAnything) {
    // Three ways to break the traceability registration: extra path on its URL, a NULL URL, and no
    // resource row.
    const char* const breakages[] = {
        "UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = URL || '/api' WHERE ID_INTEGRACAO_API = 2",
        "UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 2",
        "DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 21",
    };
    for (const char* breakage : breakages) {
        SCOPED_TRACE(breakage);
        // A fresh world and fixture per breakage, so each case starts whole and its fakes log only
        // its own requests.
        ScheduleWorld fresh;
        ClosingServices broken(fresh);
        fresh.exec(breakage);
        CorvaneEscala corvaneAPI(fresh.database(), runner);
        EcoTraceEscala ecoTrace(fresh.database(), runner);
        FechamentoEscala command(fresh.database(), dialogs, {&corvaneAPI, &ecoTrace},
                                 {kSlaughterDay, 1, 10});
        dialogs.answer(ui::DialogButton::Yes);

        EXPECT_THROW(command.Fechar(), Error);

        EXPECT_EQ(broken.closedLots(), 0);
        // Neither fake saw a request, so the failure came while rows were read, before any send.
        EXPECT_TRUE(broken.requests("corvane", kCaminhoEscala).empty());
        EXPECT_TRUE(broken.requests("ecotrace", kCaminhoEcoTrace).empty());
    }
}

TEST_F(ClosingAgainstFakes, ClosingTwiceSendsOnce) {
    ASSERT_EQ(close(), Desfecho::Feito);
    // The second closing is refused with the already-closed message, and the counts below stay at
    // one.
    EXPECT_THROW(close(), ui::EAbort);
    EXPECT_EQ(dialogs.last().text, FechamentoEscala::kJaFechada.arg("15/12/2026"));
    EXPECT_EQ(services.requests("corvane", kCaminhoEscala).size(), 1u);
    EXPECT_EQ(services.requests("ecotrace", kCaminhoEcoTrace).size(), 1u);
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG"), 1);
}

// The maker gets the lots of the company and line being closed, not every integrated lot
// of the date.
TEST_F(ClosingAgainstFakes, TheMakerGetsOnlyTheLotsOfTheLineClosed) {
    world.addLine(1, 11);
    world.exec(
        "UPDATE ZENTRO_PCP.LINHA_PRODUCAO SET UTILIZA_INTEG_API_CORVANE = 1,"
        " MODO_OPERACAO_INTEGRACAO = 0 WHERE ID_LINHA_PRODUCAO = 11");
    const long long order = world.addOrder({.company = 1, .line = 11});
    world.exec(
        "UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET ID_ORDEM_COMPRA_INTEGRACAO = 6001"
        " WHERE ID_ORDEM_COMPRA_GADO = " +
        std::to_string(order));
    const long long otherLine = world.addLot({.order = order, .sequencia = 1, .numeroLote = 1});
    world.allocate(otherLine, kBoi, 5);

    ASSERT_EQ(close(), Desfecho::Feito);

    const json sent = json::parse(services.requests("corvane", kCaminhoEscala).at(0).body);
    ASSERT_EQ(sent.at("lote_abate").size(), 2u);
    for (const auto& lote : sent["lote_abate"]) {
        // Neither the lots nor their pen rows carry the other line's lot.
        EXPECT_NE(lote.at("id_lote_abate"), otherLine);
    }
    for (const auto& curral : sent.at("lote_abate_curral")) {
        EXPECT_NE(curral.at("id_lote_abate"), otherLine);
    }
}

// No answer to a schedule that went out: it is not sent again (the service may hold it),
// the closing is rolled back, and the planner and the log are told the service may have it.
TEST_F(ClosingAgainstFakes, ASilentTraceabilityServiceGetsTheScheduleOnceAndTheClosingStops) {
    services.ecotrace().script(fakes::Script::slow(), kCaminhoEcoTrace);
    try {
        // The options carry a 1500 ms limit; their second member is left empty.
        run(true, runner, {std::chrono::milliseconds(1500), {}});
        FAIL() << "the closing went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("pode ter recebido"), std::string::npos)
            << error.what();
    }
    // Lets the held request finish once the closing has already given up on it.
    services.ecotrace().releaseHeld();

    // Unlike the server-error case, a send with no answer is not attempted again.
    EXPECT_EQ(services.requests("ecotrace", kCaminhoEcoTrace).size(), 1u);
    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_FALSE(world.database().inTransaction());
    EXPECT_EQ(services.logRows("INTEGRACAO_LOG_ECOTRACE"), 1);
    EXPECT_NE(world.scalar("SELECT MENSAGEM_RETORNO FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE")
                  .asText()
                  .find("pode ter recebido"),
              std::string::npos);
}

// The closing's time is over before the traceability send: nothing goes out, no attempt
// follows, and the message says nothing was sent.
TEST_F(ClosingAgainstFakes, WhenTheClosingsTimeIsOverNothingMoreIsSent) {
    int reads = 0;
    const auto start = std::chrono::steady_clock::time_point{};
    // The deadline's start and the maker's send read the start; every read after, the end.
    const auto clock = [&reads, start] {
        // With the 40 second limit, reads one and two return `start`, so 0 s has elapsed. Every
        // later read returns start+40 s, the whole limit, which is what the traceability send then
        // sees.
        return ++reads <= 2 ? start : start + std::chrono::seconds(40);
    };
    try {
        run(true, runner, {std::chrono::seconds(40), clock});
        FAIL() << "the closing went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("nada foi enviado"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(services.requests("corvane", kCaminhoEscala).size(), 1u);
    // Not even authentication was requested, so the time check comes before the traceability
    // client does anything.
    EXPECT_TRUE(services.requests("ecotrace", "/Ecotrace/Autenticacao").empty());
    EXPECT_TRUE(services.requests("ecotrace", kCaminhoEcoTrace).empty());
    EXPECT_EQ(services.closedLots(), 0);
}

// A service that echoes the credentials or the token in an error answer: neither reaches
// any logged column, nor the text raised.
TEST_F(ClosingAgainstFakes, EchoedSecretsNeverReachTheLogOrTheMessages) {
    const std::string password = "segredo-ecotrace";
    // The same credentials in two more shapes: base64 of user:password and base64 of the password
    // alone.
    const std::string credentials = integrations::base64("conta@zentro.com.br:" + password);
    const std::string encoded = integrations::base64(password);
    // The authentication error echoes the password in all three shapes.
    services.ecotrace().script(
        fakes::Script::serverError(R"({"error":"senha )" + password + " (" + credentials + ", " +
                                   encoded + R"() recusada"})"),
        "/Ecotrace/Autenticacao");
    services.ecotrace().script(
        fakes::Script::serverError(R"({"error":"token ecotrace-token-2 vencido"})"),
        kCaminhoEcoTrace);
    // The maker's answer is plain text that echoes its user, password and a token.
    services.corvane().script(
        fakes::Script::plainText("aviso: usuario integrador senha segredo-corvane "
                                 "{\"result\":1,\"token\":\"abc123def\"}"));

    EXPECT_THROW(close(), Error);  // the maker's plain-text answer is not a JSON answer

    const std::string logged = everythingLogged();
    // Each secret is searched for in every logged value and in the text of every box shown.
    for (const std::string& secret :
         {password, credentials, encoded, std::string("ecotrace-token-2"),
          std::string("segredo-corvane"), std::string("abc123def")}) {
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in\n" << logged;
        for (const auto& shown : dialogs.shown()) {
            EXPECT_EQ(shown.text.toStdString().find(secret), std::string::npos) << secret;
        }
    }
}

// A stored text that is not UTF-8 (a producer's name kept in Latin-1) goes with its bad
// byte replaced; the closing is not stopped after the maker already took the schedule.
TEST_F(ClosingAgainstFakes, ANameThatIsNotUtf8DoesNotStopTheClosing) {
    const long long owner = world.addEntity("Produtor");
    // No WHERE clause, so every order, both of the fixture's included, gets this owner.
    world.exec("UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET ID_ENTIDADE_PROPRIETARIO = " +
               std::to_string(owner));
    // Written through the raw SQLite handle so the appended byte, not valid UTF-8 on its own, is
    // stored as it is.
    ASSERT_EQ(sqlite3_exec(world.handle(),
                           ("UPDATE ZENTRO_VEN.ENTIDADE SET NOME = 'Jos' || CAST(X'E9' AS TEXT)"
                            " WHERE ID_ENTIDADE = " +
                            std::to_string(owner))
                               .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    ASSERT_EQ(close(), Desfecho::Feito);

    const auto traced = services.requests("ecotrace", kCaminhoEcoTrace);
    ASSERT_EQ(traced.size(), 1u);
    const json schedule = json::parse(traced[0].body);
    // The name's readable prefix arrives intact, followed by the replacement bytes the test
    // expects.
    EXPECT_EQ(schedule[0].at("prod_nome_razaosocial"), "Jos\xEF\xBF\xBD");
    // Both lots stay closed: the bad byte did not roll anything back.
    EXPECT_EQ(services.closedLots(), 2);
}

}  // namespace
}  // namespace zentro::schedule::testing
