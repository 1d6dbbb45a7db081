/*
 * Checks the lookup routines that build texts and values for lots and orders from the seeded rows:
 * comma-joined lists of pens, lots, farms, producers, categories and permits, plus a lot's
 * destination and status. The list cases sit in one table and are compared through text(), where
 * "<null>" stands for SQL NULL. The status test changes lot 700 step by step and reads the status
 * after each step.
 */
#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

class LotTextRoutinesTest : public RoutineTest {
  protected:
    void SetUp() override { seedPlant(); }
};

struct TextCase {
    const char* call;
    const char* expected;  // "<null>" for NULL
};

TEST_F(LotTextRoutinesTest, TextsOfLotsAndOrdersComeFromTheirRows) {
    const TextCase cases[] = {
        // Pens of a lot, in numeric order; none gives NULL.
        {"ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(700)", "3, 12"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(702)", "<null>"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(NULL)", "<null>"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS_ORDEM_COMPRA(300)", "3, 7, 12"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__LOTES(300)", "1, 2"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__CONCATENA_LOTES(300)", "1, 2"},
        // Farms and producers of the lot's pens, or of the order's receptions.
        {"ZENTRO_PEC__PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(700)", "FAZENDA BOA VISTA"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(701)", "SÍTIO ALEGRE"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__PROPRIEDADE_RURAL_LOTE(702)", "<null>"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__PROPRIEDADE_RURAL(300)", "FAZENDA BOA VISTA, SÍTIO ALEGRE"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__PROPRIEDADE_RURAL(302)", "<null>"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA_LOTE(701)", "MARIA SOUZA"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA(300)", "JOÃO DA SILVA, MARIA SOUZA"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__NOME_PECUARISTA(302)", "<null>"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__OBSERVACAO_CURRAIS(700)", "MANCANDO"},
        {"ZENTRO_PEC__PKG_LOTE_ABATE__OBSERVACAO_CURRAIS(702)", "<null>"},
        // Categories of the lot's pens, or of the order's received cattle.
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO(300, NULL, 700)", "BOI, VACA"},
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO(300, 200, 701)", "<null>"},
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO(300, 201, 701)", "BOI"},
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO(300, NULL, NULL)", "BOI, VACA"},
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO(NULL, NULL, NULL)", "<null>"},
        {"ZENTRO_PEC__PKG_ESPECIE_GADO__ESPECIE_GADO_LOTE(700)", "BOI, VACA"},
        // Transit permits and the producer's lot numbers of the order's receptions.
        {"ZENTRO_PEC__PKG_GTA__CONCATENA_GTA_ORDEM_COMPRA(300)", "123456, 654321"},
        {"ZENTRO_PEC__PKG_GTA__CONCATENA_GTA_ORDEM_COMPRA_UF(300)", "MS-123456, SP-654321"},
        {"ZENTRO_PEC__PKG_GTA__CONCATENA_GTA_ORDEM_COMPRA(301)", "<null>"},
        {"ZENTRO_PEC__PKG_RECEBIMENTO_GADO__CONCAT_LOTE_PECUARISTA(300)", "L-77, L-78"},
        {"ZENTRO_PEC__PKG_RECEBIMENTO_GADO__CONCAT_LOTE_PECUARISTA(301)", "<null>"},
    };
    for (const auto& c : cases) {
        // Each case is labelled by its call text, so a failing row names the routine and
        // arguments.
        SCOPED_TRACE(c.call);
        EXPECT_EQ(text(std::string("SELECT ") + c.call), c.expected);
    }
}

TEST_F(LotTextRoutinesTest, NextDestinationIsTheLotsOrElseTheOrders) {
    // Lot 700 has its own destination, 50. Lot 701 has none and takes order 300's, 51. Lot 702's
    // order has none and gives NULL, and an unknown lot also gives NULL without raising.
    EXPECT_EQ(integer("SELECT ZENTRO_PEC__PKG_HISTORICO_ANOMALIA_DIA__RETORNA_PROXIMA_PROCEDENCIA("
                      "0, 0, 700)"),
              50);
    EXPECT_EQ(integer("SELECT ZENTRO_PEC__PKG_HISTORICO_ANOMALIA_DIA__RETORNA_PROXIMA_PROCEDENCIA("
                      "0, 0, 701)"),
              51);
    EXPECT_TRUE(
        isNull("SELECT ZENTRO_PEC__PKG_HISTORICO_ANOMALIA_DIA__RETORNA_PROXIMA_PROCEDENCIA("
               "0, 0, 702)"));
    EXPECT_TRUE(
        isNull("SELECT ZENTRO_PEC__PKG_HISTORICO_ANOMALIA_DIA__RETORNA_PROXIMA_PROCEDENCIA("
               "0, 0, 9999)"));
}

TEST_F(LotTextRoutinesTest, StatusFollowsTheLotsProgress) {
    const std::string status = "SELECT ZENTRO_PEC__STATUSESCALAABATE(?1)";
    // Lot 700 has pens and lot 702 has none, and that alone separates the two opening statuses.
    EXPECT_EQ(text(status, {std::int64_t{700}}), "Programado");
    EXPECT_EQ(text(status, {std::int64_t{702}}), "Aguardando Currais");
    EXPECT_TRUE(isNull(status, {std::int64_t{9999}}));

    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = " + day() +
         " WHERE ID_LOTE_ABATE = 700");
    // Each step adds to the previous ones, so later statuses take precedence: closing date, then a
    // carcass weighing row, then DATA_FIM.
    EXPECT_EQ(text(status, {std::int64_t{700}}), "Escala Fechada");
    exec(
        "INSERT INTO ZENTRO_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, "
        "700)");
    EXPECT_EQ(text(status, {std::int64_t{700}}), "Em Abate");
    // DATA_FIM is the day's serial plus 0.5, that is, half a day later.
    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FIM = " + day() +
         " + 0.5 WHERE ID_LOTE_ABATE = 700");
    EXPECT_EQ(text(status, {std::int64_t{700}}), "Abate Finalizado");
    // size() counts bytes, not characters.
    EXPECT_LE(text(status, {std::int64_t{700}}).size(), 24u);
}

}  // namespace
}  // namespace zentro::suite::testing
