#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CorvaneWorld.h"

namespace zentro::integrations::testing {
namespace {

std::vector<std::string> memberNames(const nlohmann::ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) {
        names.push_back(key);
    }
    return names;
}

class CorvaneBodiesTest : public ::testing::Test {
  protected:
    CorvaneWorld w;
};

TEST_F(CorvaneBodiesTest, ScheduleSendIsAPutOfTheIntegratedLotsAndPens) {
    const long long ordem = w.order(true);
    const long long lote = w.lot(ordem, 1);
    w.world().allocate(lote, 1, 20);
    w.world().exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET QTDE_GRAXA_BOI = 2.5, DATA_FECHAMENTO = "
        "45641.25 WHERE ID_LOTE_ABATE = " +
        std::to_string(lote));
    w.lot(w.order(false), 2);  // the service does not know this order
    w.lot(ordem, 1);           // another day's lot is not sent
    w.world().exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA = DATA + 1 WHERE ID_LOTE_ABATE = "
        "(SELECT MAX(ID_LOTE_ABATE) FROM ZENTRO_PEC.LOTE_ABATE)");

    w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);

    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, "/api/v1/escala-abate");
    // Credentials go with the first request: base64("integrador:segredo-corvane").
    EXPECT_EQ(sent[0].header("Authorization"), "Basic aW50ZWdyYWRvcjpzZWdyZWRvLWNvcnZhbmU=");
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");

    const auto body = nlohmann::ordered_json::parse(sent[0].body);
    EXPECT_EQ(memberNames(body), (std::vector<std::string>{"lote_abate", "lote_abate_curral"}));
    ASSERT_EQ(body["lote_abate"].size(), 1u);
    const auto& row = body["lote_abate"][0];
    // Null columns (integral, habilitado_ue, qtde_graxa_vaca, usuario_fechamento) are absent.
    EXPECT_EQ(memberNames(row),
              (std::vector<std::string>{"id_ordem_compra_integracao", "id_lote_abate", "data",
                                        "sequencia", "numero_lote", "id_ordem_compra_gado",
                                        "situacao_lote", "rastreado", "qtde_graxa_boi",
                                        "data_fechamento"}));
    EXPECT_EQ(row["id_ordem_compra_integracao"], kOrdemIntegracao);
    EXPECT_EQ(row["id_lote_abate"], lote);
    EXPECT_EQ(row["data"], "2026-12-15 00:00:00");
    EXPECT_EQ(row["situacao_lote"], "C");
    EXPECT_EQ(row["qtde_graxa_boi"], 2.5);
    EXPECT_EQ(row["data_fechamento"], "2024-12-15 06:00:00");

    ASSERT_EQ(body["lote_abate_curral"].size(), 1u);
    const auto& pen = body["lote_abate_curral"][0];
    EXPECT_EQ(memberNames(pen), (std::vector<std::string>{"id_lote_abate_curral", "id_lote_abate",
                                                          "id_item_recebimento_gado",
                                                          "numero_curral", "quantidade"}));
    EXPECT_EQ(pen["id_lote_abate"], lote);
    EXPECT_EQ(pen["quantidade"], 20);
}

TEST_F(CorvaneBodiesTest, ScheduleWithdrawIsAPostOfTheDateAlone) {
    w.lot(w.order(true), 1);
    w.client()->integrarEscalaAbate(db::DateTime{2026, 12, 15, 14, 30, 0}, tOperacao::tDelete);

    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].path, "/api/v1/escala-abate");
    EXPECT_EQ(sent[0].body, R"({"data_abate":"2026-12-15 00:00:00"})");
    EXPECT_FALSE(sent[0].header("Authorization").empty());
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].identificador, "excluirEscalaAbate (Data Abate)");
    EXPECT_EQ(log[0].chave, "15/12/2026");
}

TEST_F(CorvaneBodiesTest, WeighingsSendCarriesTheCompanyLotAndCarcasses) {
    const long long lote = w.lot(w.order(true), 1);
    w.world().insert("ZENTRO_PEC.CARCACA_PESAGEM", {{"ID_CARCACA_PESAGEM", 1},
                                                    {"ID_LOTE_ABATE", lote},
                                                    {"CARCACA1", 1},
                                                    {"PESO1", 130.5},
                                                    {"NOME_TERMINAL", "BALANÇA 1"}});
    w.client()->integrarPesagensAbate(lote, kSlaughterDay, tOperacao::tInsere);

    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, "/api/v1/pesagem-abate");
    const auto body = nlohmann::ordered_json::parse(sent[0].body);
    EXPECT_EQ(memberNames(body),
              (std::vector<std::string>{"cnpj", "lote_abate", "carcaca_pesagem"}));
    EXPECT_EQ(body["cnpj"], nlohmann::ordered_json::parse(R"([{"cnpj":"12345678000190"}])"));
    EXPECT_EQ(body["lote_abate"][0]["id_ordem_compra_integracao"], kOrdemIntegracao);
    EXPECT_EQ(body["carcaca_pesagem"][0]["nome_terminal"], "BALANÇA 1");
    EXPECT_EQ(body["carcaca_pesagem"][0]["peso1"], 130.5);
    EXPECT_EQ(w.logRows().at(0).chave, std::to_string(lote));

    w.client()->integrarPesagensAbate(lote, kSlaughterDay, tOperacao::tDelete);
    EXPECT_EQ(w.requests().all().back().body, "{\"id_lote_abate\":" + std::to_string(lote) + "}");
}

TEST_F(CorvaneBodiesTest, ReceptionSendHasSevenMembersAndWithdrawTheServicesOrderId) {
    const long long ordem = w.order(true);
    w.world().allocate(w.lot(ordem, 1), 2, 15);
    w.client()->integrarRecebimentoGado(ordem, tOperacao::tInsere);
    w.client()->integrarRecebimentoGado(ordem, tOperacao::tDelete);

    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, "/api/v1/recebimento");
    const auto body = nlohmann::ordered_json::parse(sent[0].body);
    EXPECT_EQ(memberNames(body),
              (std::vector<std::string>{"cnpj", "recebimento", "recebimento_item",
                                        "recebimento_curral", "recebimento_pesagens",
                                        "recebimento_npr", "recebimento_npr_item"}));
    EXPECT_EQ(body["recebimento"][0]["id_ordem_compra_integracao"], kOrdemIntegracao);
    EXPECT_EQ(body["recebimento_item"][0]["quantidade"], 15);
    EXPECT_EQ(body["recebimento_curral"][0]["quantidade"], 15);
    EXPECT_TRUE(body["recebimento_pesagens"].empty());

    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(sent[1].body, "{\"id_ordem_compra_gado\":" + std::to_string(kOrdemIntegracao) + "}");
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].identificador, "excluirRecebimento (Ordem Compra Gado)");
    EXPECT_EQ(log[1].chave, std::to_string(ordem));  // the suite's own id
}

TEST_F(CorvaneBodiesTest, ReceptionOfAnOrderTheServiceDoesNotKnowIsRefused) {
    const long long ordem = w.order(false);
    try {
        w.client()->integrarRecebimentoGado(ordem, tOperacao::tInsere);
        FAIL() << "not refused";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Ordem de Compra Integração não Informada!");
    }
    EXPECT_EQ(w.requests().size(), 0u);
    EXPECT_TRUE(w.logRows().empty());
}

TEST_F(CorvaneBodiesTest, DayWithoutIntegratedLotsSendsNothing) {
    w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
    EXPECT_EQ(w.requests().size(), 0u);
    EXPECT_TRUE(w.logRows().empty());
}

}  // namespace
}  // namespace zentro::integrations::testing
