// The demo's rows hold together: keys point at rows that exist, pens never hold more
// heads than arrived, each day's slaughter order runs 1..n, sequences are past the keys.
#include <string>

#include "demo_fixture.h"

namespace zentro::suite::testing {
namespace {

// Shares the single plant generated by DemoPlantTest; these tests only read it.
class DemoIntegrity : public DemoPlantTest {};

TEST_F(DemoIntegrity, DeclaredForeignKeysHoldInEverySchema) {
    for (const auto schema : suiteSchemas()) {
        const auto broken = query(db(), "PRAGMA " + std::string(schema) + ".foreign_key_check");
        EXPECT_TRUE(broken.empty()) << schema << ": " << broken.size() << " broken references";
    }
}

// References across schemas, which the engine cannot declare.
TEST_F(DemoIntegrity, ReferencesAcrossSchemasFindTheirRows) {
    // A label printed on failure and a query counting offending rows.
    struct Orphans {
        const char* what;
        const char* sql;
    };
    // Every query must count 0. Lines must belong to the order's company; a lot's destination,
    // when set, must be of type 'P' and active, with a NULL ATIVO counted as active; monitoring
    // may name either the order's farm or its receiving farm, and COALESCE turns a missing
    // receiving farm into 0 so NOT IN does not turn NULL and hide the row.
    const Orphans cases[] = {
        {"lot without its order",
         "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO)"},
        {"order of a company without parameters",
         "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = O.CODIGO_EMPRESA)"},
        {"order on a line of another company or no line",
         "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_PCP.LINHA_PRODUCAO L WHERE L.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO"
         " AND L.CODIGO_EMPRESA = O.CODIGO_EMPRESA)"},
        {"lot on an inactive line",
         "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE A JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
         " ON O.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO JOIN ZENTRO_PCP.LINHA_PRODUCAO L"
         " ON L.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO WHERE L.ATIVA <> 1"},
        {"order owner or agent missing",
         "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)"
         " OR (O.ID_ENTIDADE_ACESSOR IS NOT NULL AND NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR))"},
        {"order farm missing or of another owner",
         "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_PEC.PROPRIEDADE_RURAL P WHERE P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"
         " AND P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO)"},
        {"reception farm or owner missing",
         "SELECT COUNT(*) FROM ZENTRO_PEC.RECEBIMENTO_GADO R WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_PEC.PROPRIEDADE_RURAL P WHERE P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL)"
         " OR NOT EXISTS (SELECT 1 FROM ZENTRO_VEN.ENTIDADE E"
         " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO)"},
        {"farm without its producer",
         "SELECT COUNT(*) FROM ZENTRO_PEC.PROPRIEDADE_RURAL P WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = P.ID_ENTIDADE)"},
        {"pen of another order than its reception's",
         "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C JOIN"
         " ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO ="
         " C.ID_ITEM_RECEBIMENTO_GADO JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON"
         " R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"
         " WHERE R.ID_ORDEM_COMPRA_GADO <> C.ID_ORDEM_COMPRA_GADO"},
        {"pen in a lot of another order",
         "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C JOIN ZENTRO_PEC.LOTE_ABATE L"
         " ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
         " WHERE L.ID_ORDEM_COMPRA_GADO <> C.ID_ORDEM_COMPRA_GADO"},
        {"lot destination missing or not usable",
         "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L WHERE L.ID_DESTINO_ABATE IS NOT NULL AND"
         " NOT EXISTS (SELECT 1 FROM ZENTRO_PEC.DESTINO_ABATE D WHERE D.ID_DESTINO_ABATE ="
         " L.ID_DESTINO_ABATE AND D.TIPO_DESTINO = 'P' AND COALESCE(D.ATIVO, 1) = 1)"},
        {"monitoring of a farm the order does not come from",
         "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO M JOIN"
         " ZENTRO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = M.ID_ORDEM_COMPRA_GADO"
         " WHERE M.ID_PROPRIEDADE_RURAL NOT IN (O.ID_PROPRIEDADE_RURAL,"
         " COALESCE(O.ID_PROPRIEDADE_RURAL_RECEB, 0))"},
        {"resource of no registered API",
         "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_RECURSO R WHERE NOT EXISTS (SELECT 1 FROM"
         " ZENTRO_MAT.INTEGRACAO_API A WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API)"},
    };
    for (const auto& orphans : cases) {
        EXPECT_EQ(countOf(db(), orphans.sql), 0) << orphans.what;
    }
}

TEST_F(DemoIntegrity, PensHoldExactlyTheHeadsThatArrived) {
    // The LEFT JOIN keeps items with no pens, whose SUM is NULL; IS NOT compares NULL-safely, so
    // such items are reported too. An item of 20 heads with pens of 12 and 8 passes; with only the
    // pen of 12 it is listed.
    const auto beyond = query(db(),
                              "SELECT I.ID_ITEM_RECEBIMENTO_GADO, I.QUANTIDADE, SUM(C.QUANTIDADE)"
                              " FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
                              " LEFT JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                              "   ON C.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO"
                              " GROUP BY I.ID_ITEM_RECEBIMENTO_GADO, I.QUANTIDADE"
                              " HAVING SUM(C.QUANTIDADE) IS NOT I.QUANTIDADE");
    EXPECT_TRUE(beyond.empty()) << beyond.size() << " reception items disagree with their pens";
    // Every pen holds at least one head; a NULL quantity also counts as a failure.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL"
                      " WHERE QUANTIDADE IS NULL OR QUANTIDADE <= 0"),
              0);
    // Some pens are still waiting for a lot; most are allocated.
    const auto waiting = countOf(db(),
                                 "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL"
                                 " WHERE ID_LOTE_ABATE IS NULL");
    const auto allocated = countOf(db(),
                                   "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL"
                                   " WHERE ID_LOTE_ABATE IS NOT NULL");
    EXPECT_GT(waiting, 0);
    // Both kinds must exist and allocation must dominate: 5 waiting pens need more than 50
    // allocated.
    EXPECT_GT(allocated, 10 * waiting);
}

TEST_F(DemoIntegrity, NoTwoPensOfAPlantsSlaughterDayShareANumber) {
    // Pens are grouped by company, the order's slaughter day and pen number; any group with more
    // than one pen is a repeated number.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM (SELECT O.CODIGO_EMPRESA, O.DATA_ABATE,"
                      "       C.NUMERO_CURRAL FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                      "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                      "    ON O.ID_ORDEM_COMPRA_GADO = C.ID_ORDEM_COMPRA_GADO"
                      " GROUP BY 1, 2, 3 HAVING COUNT(*) > 1)"),
              0);
}

// A company with one schedule per line numbers each line's day 1..n; a company whose
// schedule spans every line numbers the whole day 1..n.
TEST_F(DemoIntegrity, EachScheduleRunsOneToNWithoutGapsOrRepeats) {
    // The third key is 0 for companies with form 'E', so all their lines of a day fall into one
    // group; other companies are grouped by line.
    const auto schedules = query(
        db(),
        "SELECT L.DATA, O.CODIGO_EMPRESA,"
        "       CASE P.FORMA_ESCALA_ABATE WHEN 'E' THEN 0 ELSE O.ID_LINHA_PRODUCAO END,"
        "       COUNT(*), MIN(L.SEQUENCIA), MAX(L.SEQUENCIA), COUNT(DISTINCT L.SEQUENCIA)"
        "  FROM ZENTRO_PEC.LOTE_ABATE L"
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
        "  JOIN ZENTRO_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA"
        " GROUP BY 1, 2, 3");
    // At least ten schedules, so the checks below cannot pass on almost no data.
    ASSERT_GE(schedules.size(), 10u);
    for (const auto& s : schedules) {
        const auto lots = std::get<std::int64_t>(s[3]);
        // Minimum 1, maximum equal to the count and as many distinct values as lots mean exactly
        // 1..n: four lots numbered 1, 2, 3, 4 pass, while 1, 2, 2, 4 has only three distinct
        // values.
        EXPECT_EQ(std::get<std::int64_t>(s[4]), 1);
        EXPECT_EQ(std::get<std::int64_t>(s[5]), lots);
        EXPECT_EQ(std::get<std::int64_t>(s[6]), lots);
    }
}

TEST_F(DemoIntegrity, LotsSharingANumberStandSideBySide) {
    // Lots grouped by day, company, line and lot number; groups of more than one are lots sharing
    // a number.
    const auto shared = query(
        db(),
        "SELECT L.DATA, O.CODIGO_EMPRESA, O.ID_LINHA_PRODUCAO, L.NUMERO_LOTE,"
        "       MAX(L.SEQUENCIA) - MIN(L.SEQUENCIA) + 1, COUNT(*),"
        "       COUNT(DISTINCT L.ID_ORDEM_COMPRA_GADO)"
        "  FROM ZENTRO_PEC.LOTE_ABATE L"
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
        " GROUP BY 1, 2, 3, 4 HAVING COUNT(*) > 1");
    // At least one shared number must exist, or the checks below would prove nothing.
    ASSERT_FALSE(shared.empty()) << "no order was split into two lots";
    for (const auto& lots : shared) {
        // The sequence span equals the count, so the lots follow each other: sequences 5 and 6
        // span 2, matching two lots.
        EXPECT_EQ(std::get<std::int64_t>(lots[4]), std::get<std::int64_t>(lots[5]));
        // All lots sharing a number come from a single order.
        EXPECT_EQ(std::get<std::int64_t>(lots[6]), 1);
    }
}

TEST_F(DemoIntegrity, SequencesHandOutKeysPastTheDemoRows) {
    struct KeySequence {
        const char* sequence;
        const char* maxKey;
    };
    const KeySequence cases[] = {
        {"ZENTRO_PEC.SQ_LOTE_ABATE", "SELECT MAX(ID_LOTE_ABATE) FROM ZENTRO_PEC.LOTE_ABATE"},
        {"ZENTRO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO",
         "SELECT MAX(ID_ORDEM_COMPRA_MONITORAMENTO) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"},
        {"ZENTRO_PEC.SQ_LOTE_ABATE_PRECO",
         "SELECT MAX(ID_LOTE_ABATE_PRECO) FROM ZENTRO_PEC.LOTE_ABATE_PRECO"},
        {"INAC.SQ_HISTORICO_EXPORTACAO_ESCALA",
         "SELECT MAX(ID_HISTORICO_EXPORTACAO_ESCALA) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"},
    };
    for (const auto& c : cases) {
        // The maximum key must exist and be positive; an empty table makes countOf throw on the
        // NULL maximum.
        const auto maxKey = countOf(db(), c.maxKey);
        EXPECT_GT(maxKey, 0) << c.sequence;
        // The sequence's next value must follow the highest demo key directly: a maximum of 340
        // requires 341.
        EXPECT_EQ(countOf(db(), "SELECT NEXTVAL(?1)", {std::string(c.sequence)}), maxKey + 1)
            << c.sequence;
    }
}

}  // namespace
}  // namespace zentro::suite::testing
