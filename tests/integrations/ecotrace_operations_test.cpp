// The operations other than the schedule, against the fake service.
#include <nlohmann/json.hpp>

#include "EcoTraceClientFixture.h"
#include "MemoryRows.h"
#include "integrations/EcoTraceError.h"
#include "platform/db/Query.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::json;
using db::FieldType;
using fakes::Script;

using OperationsTest = EcoTraceClientTest;

// next() puts the dataset on its second row, and sending starts there, so the first row is never
// sent. The one-shot refusal hits the second row's first attempt, which is retried, and then the
// third row is sent: three requests in all.
TEST_F(OperationsTest, ClassificationSendsEveryRowFromTheCurrentOne) {
    addResource("EnviaClassificacaoAbate");
    auto rows = memoryRows({{"nr_banda", FieldType::Integer}, {"peso", FieldType::Float}},
                           {{1, 100.5}, {2, 101.25}, {1, 99.0}});
    rows->next();
    service().script(Script::refuse("tente de novo"), "/Ecotrace/EnviaClassificacaoAbate");
    EXPECT_TRUE(client->EnviaClassificaoAbateEcotraceMETODO(rows.get()));
    const auto sends = requestsTo("/Ecotrace/EnviaClassificacaoAbate");
    ASSERT_EQ(sends.size(), 3u);  // the second row's refused attempt, again, then the third
    EXPECT_EQ(json::parse(sends[1].body)["in_nr_banda"], 2);
    EXPECT_EQ(json::parse(sends[1].body)["in_peso"], 101.25);
    EXPECT_EQ(json::parse(sends[2].body)["in_nr_banda"], 1);
    EXPECT_EQ(json::parse(sends[2].body).size(), 23u);
    EXPECT_FALSE(client->EnviaClassificaoAbateEcotraceMETODO(nullptr));
}

// An endless refusal is tried three times, each attempt logged, before EcoTraceError carries the
// refusal text. Once the scripts are cleared, the body holds all eight mapped members, with null
// for the absent date, "" for text and 0 for numbers.
TEST_F(OperationsTest, CorrelationRaisesAfterThreeFailures) {
    addResource("EnviaCorrelacionamentoAbate");
    auto rows = memoryRows({{"nr_lote_abate", FieldType::Text}}, {{"88-3"}});
    service().scriptAlways(Script::refuse("Lote desconhecido"),
                           "/Ecotrace/EnviaCorrelacionamentoAbate");
    try {
        client->EnviaCorrelacionamentoAbateEcotraceMETODO(rows.get());
        ADD_FAILURE() << "no error after three failures";
    } catch (const EcoTraceError& error) {
        EXPECT_STREQ(error.what(), "Lote desconhecido");
    }
    EXPECT_EQ(world.logRows().size(), 3u);

    service().clearScripts();
    EXPECT_TRUE(client->EnviaCorrelacionamentoAbateEcotraceMETODO(rows.get()));
    EXPECT_EQ(json::parse(requestsTo("/Ecotrace/EnviaCorrelacionamentoAbate").back().body),
              json::parse(R"({"v_dt_abate":null,"v_forn_cpf_cnpj":"","v_forn_ie":"",)"
                          R"("v_forn_nfes":"","v_nr_lote_abate":"88-3","v_nr_sequencial":0,)"
                          R"("v_nr_sequencial_final":0,"v_nr_escala_abate":0})"));
}

// Without a registered resource the call returns false after one log row. That row's return JSON
// carries "success" as the text "false", not a boolean.
TEST_F(OperationsTest, CorrelationWithoutResourceLogsTheProblem) {
    auto rows = memoryRows({{"nr_lote_abate", FieldType::Text}}, {{"88-3"}});
    EXPECT_FALSE(client->EnviaCorrelacionamentoAbateEcotraceMETODO(rows.get()));
    const auto rows_ = world.logRows();
    ASSERT_EQ(rows_.size(), 1u);
    EXPECT_EQ(rows_[0][5].second.asText(),
              "Problema com a geração do JSON em EnviaCorrelacionamentoAbateMETODO");
    EXPECT_EQ(json::parse(rows_[0][6].second.asText())["msg"],
              "EnviaCorrelacionamentoAbate , Recurso não encontrado/não cadastrado");
    EXPECT_EQ(json::parse(rows_[0][6].second.asText())["success"], "false");
}

// Each row becomes one GET whose query holds the ISO date and the percent-encoded lot, and each is
// preceded by its own token request. The stored rows keep the carcass id, the day/month/year date,
// the raw lot and the fake's barcode. The log keeps the query string as its sent JSON.
TEST_F(OperationsTest, BarcodesAreRequestedStoredAndLogged) {
    addResource("SolicitaCodigoBarras");
    auto rows = memoryRows({{"ID_CARCACA_PESAGEM", FieldType::Integer},
                            {"dt_abate", FieldType::DateTime},
                            {"nr_sequencial", FieldType::Integer},
                            {"nr_lote_abate", FieldType::Text},
                            {"nr_lado", FieldType::Integer}},
                           {{501, db::DateTime::date(2026, 12, 15), 15, "88 3&x", 2},
                            {502, db::DateTime::date(2026, 12, 15), 16, "88-3", 1}});
    EXPECT_TRUE(client->SolicitaCodigoBarrasEcotraceMETODO(rows.get()));

    const auto asked = requestsTo("/Ecotrace/SolicitaCodigoBarras");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(
        asked[0].query,
        "in_dt_abate=2026-12-15&in_nr_sequencial=15&in_nr_lote_abate=88%203%26x&in_nr_lado=2");
    EXPECT_EQ(requestsTo(kTokenPath).size(), 2u);

    db::Query stored(world.database());
    stored.setText(
        "SELECT ID_CARCACA_PESAGEM, DATA_ABATE, NUMERO_LOTE_ABATE, CODIGO_BARRA FROM "
        "ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE ORDER BY ID_CARCACA_PESAGEM");
    stored.open();
    ASSERT_EQ(stored.recordCount(), 2);
    EXPECT_EQ(stored.field("ID_CARCACA_PESAGEM").asInteger(), 501);
    EXPECT_EQ(stored.field("DATA_ABATE").asText(), "15/12/2026");
    EXPECT_EQ(stored.field("NUMERO_LOTE_ABATE").asText(), "88 3&x");
    EXPECT_EQ(stored.field("CODIGO_BARRA").asText(), "789152");

    const auto rowsLogged = world.logRows();
    ASSERT_EQ(rowsLogged.size(), 2u);
    EXPECT_EQ(rowsLogged[0][2].second.asText(), "Sequência: 15 Banda: 2 Lote: 88 3&x");
    EXPECT_EQ(rowsLogged[0][4].second.asText(), "Executada");
    EXPECT_EQ(rowsLogged[0][5].second.asText(), asked[0].query);
    EXPECT_EQ(rowsLogged[0][7].second.asText(), "Código Solicitado com Sucesso");
}

// The answer reports success but its "msg" holds no barcode members, so storing fails and the
// attempt counts as failed. Three attempts therefore give three failure rows and no stored
// barcode.
TEST_F(OperationsTest, BarcodeAnswerThatCannotBeStoredFailsTheAttempt) {
    addResource("SolicitaCodigoBarras");
    auto rows = memoryRows({{"ID_CARCACA_PESAGEM", FieldType::Integer}}, {{7}});
    service().scriptAlways(Script::plainText(R"({"msg":"{}","success":true})"),
                           "/Ecotrace/SolicitaCodigoBarras");
    EXPECT_FALSE(client->SolicitaCodigoBarrasEcotraceMETODO(rows.get()));
    EXPECT_EQ(requestsTo("/Ecotrace/SolicitaCodigoBarras").size(), 3u);
    const auto logged = world.logRows();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0][5].second.asText(), R"({"msg":"{}","success":true})");
    EXPECT_EQ(logged[0][4].second.asText(), "Falha na Execução");
    EXPECT_EQ(world.count("ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE"), 0);
}

// Only the last row, (9, 2), is sent. SEQUENCIA fills in_nr_sequencial and CARCACA fills
// in_nr_banda, while the unmapped date and lot default to null and "".
TEST_F(OperationsTest, WeightCancellationSendsTheLastRow) {
    addResource("CancelaPeso");
    auto rows = memoryRows({{"SEQUENCIA", FieldType::Integer}, {"CARCACA", FieldType::Integer}},
                           {{1, 1}, {9, 2}});
    EXPECT_TRUE(client->CancelaPesoEcotraceMETODO(rows.get()));
    const auto sends = requestsTo("/Ecotrace/CancelaPeso");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(json::parse(sends[0].body),
              json::parse(R"({"in_dt_abate":null,"in_nr_sequencial":9,"in_nr_banda":2,)"
                          R"("in_nr_lote_abate":""})"));
}

// The rescue update's body has the five members of its mapping, and the plain update sends PESO as
// in_peso. An empty dataset makes the call return false and adds a JSON-generation problem row.
TEST_F(OperationsTest, WeightUpdatesFollowTheRetryPattern) {
    addResource("AtualizaPesoResgate");
    addResource("AtualizaPeso");
    auto rows =
        memoryRows({{"PESO", FieldType::Float}, {"CARCACA", FieldType::Integer}}, {{250.75, 1}});
    EXPECT_TRUE(client->AtualizaPesoResgateEcotraceMETODO(rows.get()));
    EXPECT_TRUE(client->AtualizaPesoEcotraceMETODO(rows.get()));
    EXPECT_EQ(json::parse(requestsTo("/Ecotrace/AtualizaPesoResgate")[0].body).size(), 5u);
    EXPECT_EQ(json::parse(requestsTo("/Ecotrace/AtualizaPeso")[0].body)["in_peso"], 250.75);

    auto none = memoryRows({{"PESO", FieldType::Float}}, {});
    EXPECT_FALSE(client->AtualizaPesoEcotraceMETODO(none.get()));
    EXPECT_EQ(world.logRows().back()[5].second.asText(),
              "Problema com a geração do JSON em AtualizaPesoResgateMETODO");
}

// The send is a POST with an empty body, and a successful send writes no log row. Refused or empty
// token answers stop the operation before it sends.
TEST_F(OperationsTest, DeadAnimalCancellationPostsAnEmptyBody) {
    addResource("CancelaPesoMorto");
    EXPECT_TRUE(client->CancelaPesoMortoEcotraceMETODO());
    const auto sends = requestsTo("/Ecotrace/CancelaPesoMorto");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].method, "POST");
    EXPECT_EQ(sends[0].body, "");
    EXPECT_TRUE(world.logRows().empty());

    service().scriptAlways(Script::refuse("bloqueado"), kTokenPath);
    EXPECT_FALSE(client->CancelaPesoMortoEcotraceMETODO());
    EXPECT_EQ(requestsTo("/Ecotrace/CancelaPesoMorto").size(), 1u);
    // The token's three refusals are logged; the refusal's answer has no "success", so
    // the closing "no token" row is not.
    const auto logged = world.logRows();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[2][7].second.asText(), "bloqueado");

    // An empty token answer is no token either: nothing is sent.
    service().clearScripts();
    service().scriptAlways(Script::emptyBody(), kTokenPath);
    EXPECT_FALSE(client->CancelaPesoMortoEcotraceMETODO());
    EXPECT_EQ(requestsTo("/Ecotrace/CancelaPesoMorto").size(), 1u);
    EXPECT_EQ(world.logRows().size(), 3u);
}

// The resource is registered with its own base path. The query carries the sequence as given
// ("0015" keeps its zeros), and the answer text is filled from the service. A refusal returns
// false, clears the answer and logs the path, the status 400 and the refusal message.
TEST_F(OperationsTest, SequenceQueryUsesTheBearerTokenAndTheBasePath) {
    world.addResource("ConsultaSequencial", "/ia/consulta-sequencial");
    std::string answer;
    ASSERT_TRUE(
        client->ConsultaSequencialMETODO_IA(db::DateTime::date(2026, 12, 15), "0015", 2, answer));
    const auto asked = requestsTo("/ia/consulta-sequencial");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, "GET");
    EXPECT_EQ(asked[0].query, "sequenceNr=0015&sideNr=2&slaughterDt=2026-12-15");
    EXPECT_EQ(asked[0].header("Authorization"), "Bearer ecotrace-ia-token-1");
    EXPECT_EQ(json::parse(answer)["sequenceNr"], "0015");

    service().scriptAlways(Script::refuse("Sequência inexistente"), "/ia/consulta-sequencial");
    EXPECT_FALSE(
        client->ConsultaSequencialMETODO_IA(db::DateTime::date(2026, 12, 15), "99", 1, answer));
    EXPECT_EQ(answer, "");
    EXPECT_EQ(world.logRows().back()[7].second.asText(),
              "O Serviço (/ia/consulta-sequencial) falhou. Código: 400 Mensagem: Sequência "
              "inexistente");
}

}  // namespace
}  // namespace zentro::integrations::testing
