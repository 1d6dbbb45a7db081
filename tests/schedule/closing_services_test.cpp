// Closing and reopening with the real clients of the maker's API and of the traceability
// service, against their fakes on loopback.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "closing_services_fixture.h"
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
constexpr const char* kCaminhoEscala = ClosingServices::kCaminhoEscala;
constexpr const char* kCaminhoEcoTrace = ClosingServices::kCaminhoEcoTrace;

// A transfer the planner cancels in the progress window.
class CancelledTransfers : public http::TransferRunner {
  public:
    http::HttpResponse run(const std::string&, const http::HttpRequest&) override {
        throw http::TransferCancelled();
    }
};

class ClosingAgainstFakes : public ::testing::Test {
  protected:
    Desfecho run(bool fechar, http::TransferRunner& transfers) {
        CorvaneEscala corvaneAPI(world.database(), transfers);
        EcoTraceEscala ecoTrace(world.database(), transfers);
        FechamentoEscala command(world.database(), dialogs, {&corvaneAPI, &ecoTrace},
                                 {kSlaughterDay, 1, 10});
        dialogs.answer(ui::DialogButton::Yes);
        return fechar ? command.Fechar() : command.DesfazerFechamento();
    }
    Desfecho close() { return run(true, runner); }
    Desfecho reopen() { return run(false, runner); }

    ScheduleWorld world;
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
    EXPECT_EQ(world.scalar("SELECT IDENTIFICADOR FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE").asText(),
              "Data da Escala: 15/12/2026");
}

TEST_F(ClosingAgainstFakes, ATraceabilityFailureRollsBackAndKeepsTheLog) {
    services.ecotrace().scriptAlways(fakes::Script::serverError("{\"error\":\"fora do ar\"}"),
                                     kCaminhoEcoTrace);

    EXPECT_THROW(close(), ui::EAbort);

    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_EQ(services.requests("corvane", kCaminhoEscala).size(), 1u);  // accepted, not withdrawn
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
        EXPECT_STREQ(error.what(), "Escala ja recebida");
    }
    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_TRUE(services.requests("ecotrace", kCaminhoEcoTrace).empty());
    EXPECT_EQ(world.scalar("SELECT SITUACAO FROM ZENTRO_MAT.INTEGRACAO_LOG").asText(),
              "Falha na Execução");
}

TEST_F(ClosingAgainstFakes, ACancelledTransferEndsQuietlyWithNothingClosed) {
    CancelledTransfers cancelled;
    EXPECT_THROW(run(true, cancelled), ui::EAbort);
    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_FALSE(world.database().inTransaction());
}

TEST_F(ClosingAgainstFakes, ReopeningWithdrawsTheSchedule) {
    ASSERT_EQ(close(), Desfecho::Feito);
    ASSERT_EQ(reopen(), Desfecho::Feito);

    EXPECT_EQ(services.closedLots(), 0);
    const auto maker = services.requests("corvane", kCaminhoEscala);
    ASSERT_EQ(maker.size(), 2u);
    EXPECT_EQ(maker[1].method, "POST");
    EXPECT_EQ(json::parse(maker[1].body), json({{"data_abate", "2026-12-15 00:00:00"}}));
    EXPECT_EQ(services.requests("ecotrace", kCaminhoEcoTrace).size(), 1u);  // only the closing's
}

TEST_F(ClosingAgainstFakes, ANonNumericTraceabilityPortStopsTheClosing) {
    world.exec(
        "UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = URL || '/api' WHERE ID_INTEGRACAO_API = 2");
    EXPECT_THROW(close(), Error);
    EXPECT_EQ(services.closedLots(), 0);
    EXPECT_TRUE(services.requests("ecotrace", kCaminhoEcoTrace).empty());
}

}  // namespace
}  // namespace zentro::schedule::testing
