// The day's schedule read by the schedule's own traceability queries and sent to the
// fake service, as a closing sends it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/FakeServices.h"
#include "integrations/EcoTraceError.h"
#include "platform/http/SyncTransferRunner.h"
#include "schedule/EcoTraceEscala.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/ScheduleWorld.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::json;
using namespace zentro::schedule::testing;

class ScheduleSendEndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        const long long owner = world.addEntity("Dono Araújo");
        const long long orderA = world.addOrder({.company = 1, .line = 10, .owner = owner});
        const long long orderB = world.addOrder({.company = 1, .line = 10});
        world.allocate(world.addLot({.order = orderA, .sequencia = 1}), kBoi, 150);
        world.allocate(world.addLot({.order = orderB, .sequencia = 2}), kVaca, 120);
        world.allocate(world.addLot({.order = orderA, .sequencia = 3}), kBoi, 50);
        for (int n = 1; n <= 2; ++n) {
            world.insert("ZENTRO_PEC.NOTA_FISCAL_PRODUTOR",
                         {{"ID_NOTA_FISCAL_PRODUTOR", n},
                          {"ID_ORDEM_COMPRA_GADO", orderA},
                          {"CHAVE_ACESSO", "CHAVE-A" + std::to_string(n)},
                          {"NUMERO_NOTA_FISCAL_PRODUTOR", std::to_string(100 + n)},
                          {"SERIE", "1"}});
        }
        // The fake service starts first, because the registry rows below store its address.
        fakes.start({"ecotrace"});
        const std::string url = fakes.server("ecotrace").url();
        // API row 3 and resource row 30. The resource's STORED_PROCEDURE column holds the full URL
        // of the schedule path.
        world.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 3},
                                                   {"NOME", "ECOTRACE"},
                                                   {"URL", url},
                                                   {"USUARIO", "conta@zentro.com.br"},
                                                   {"SENHA", "segredo"}});
        world.insert("ZENTRO_MAT.INTEGRACAO_RECURSO",
                     {{"ID_INTEGRACAO_RECURSO", 30},
                      {"ID_INTEGRACAO_API", 3},
                      {"NOME_RECURSO", "EscalaAbate"},
                      {"STORED_PROCEDURE", url + "/Ecotrace/EscalaAbate"}});
    }

    ScheduleWorld world;
    fakes::FakeServices fakes;
    http::SyncTransferRunner runner;
};

TEST_F(ScheduleSendEndToEnd, ThreeLotsGoAsOneArrayWithTheirInvoices) {
    schedule::EcoTraceEscala envio(world.database(), runner);
    schedule::EscalaAbateQueries queries(world.database());
    queries.reopenEscalaAbateEcotrace({kSlaughterDay, 1, 10});
    ASSERT_TRUE(envio.EscalaAbateEcotraceMETODO(1, "Data da Escala: 15/12/2026",
                                                queries.Q_EscalaAbateEcotrace(),
                                                queries.Q_DetalheNF(), nullptr));

    std::vector<fakes::RecordedRequest> sent;
    // Only schedule sends are kept; token requests to the same fake are dropped.
    for (const auto& request : fakes.log().of("ecotrace")) {
        if (request.path == "/Ecotrace/EscalaAbate") {
            sent.push_back(request);
        }
    }
    ASSERT_EQ(sent.size(), 1u);
    const json body = json::parse(sent[0].body);
    ASSERT_EQ(body.size(), 3u);
    // Invoices follow the order, not the lot, so both lots of order A carry the two invoices and
    // the lot of order B carries none.
    EXPECT_EQ(body[0]["notas_fiscais"].size(), 2u);
    EXPECT_EQ(body[0]["notas_fiscais"][1]["chave"], "CHAVE-A2");
    EXPECT_EQ(body[1]["notas_fiscais"], json::array());
    EXPECT_EQ(body[2]["notas_fiscais"].size(), 2u);
    // The owner's name is taken from order A's owner and appears raw in the body text.
    EXPECT_EQ(body[0]["prod_nome_razaosocial"], "Dono Araújo");
    EXPECT_NE(sent[0].body.find("Dono Araújo"), std::string::npos);
    EXPECT_EQ(body[1]["nr_escala_abate"], "2");
    EXPECT_EQ(body[1]["nr_seq_abate"], "151");
    EXPECT_EQ(body[1]["qtde"], 120);
    // dt_abate is the slaughter day, and nr_op starts with that day as digits.
    EXPECT_EQ(body[0]["dt_abate"], "2026-12-15");
    EXPECT_EQ(body[0]["nr_op"], "202612151234");

    db::Query log(world.database());
    log.setText(
        "SELECT SITUACAO, IDENTIFICADOR, ID_INTEGRACAO_RECURSO FROM "
        "ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE");
    log.open();
    // A successful send leaves exactly one log row, with the identifier passed in and resource row
    // 30.
    ASSERT_EQ(log.recordCount(), 1);
    EXPECT_EQ(log.field("SITUACAO").asText(), "Executada");
    EXPECT_EQ(log.field("IDENTIFICADOR").asText(), "Data da Escala: 15/12/2026");
    EXPECT_EQ(log.field("ID_INTEGRACAO_RECURSO").asInteger(), 30);
}

TEST_F(ScheduleSendEndToEnd, PortThatIsNoNumberStopsBeforeAnythingIsSent) {
    // Appending "/api" makes the port text not a number, so the send throws before any request, a
    // token request included.
    world.exec("UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = URL || '/api'");
    schedule::EcoTraceEscala envio(world.database(), runner);
    schedule::EscalaAbateQueries queries(world.database());
    queries.reopenEscalaAbateEcotrace({kSlaughterDay, 1, 10});
    EXPECT_THROW(envio.EscalaAbateEcotraceMETODO(1, "Data da Escala: 15/12/2026",
                                                 queries.Q_EscalaAbateEcotrace(),
                                                 queries.Q_DetalheNF(), nullptr),
                 EcoTraceError);
    EXPECT_TRUE(fakes.log().of("ecotrace").empty());
}

}  // namespace
}  // namespace zentro::integrations::testing
