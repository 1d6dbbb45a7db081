// The schedule's smaller queries: sequence, lists, parameters, checks and export state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

// Walks the query from its first row to eof, pairing the integer key with the text column, so
// comparisons check row order as well as content; the cursor is left at eof.
std::vector<std::pair<long long, std::string>> rows(db::Query& query, const char* key,
                                                    const char* text) {
    std::vector<std::pair<long long, std::string>> result;
    for (query.first(); !query.eof(); query.next()) {
        result.emplace_back(query.field(key).asInteger(), query.field(text).asText());
    }
    return result;
}

// On a day with no lots the query still returns one row with a null sequencia, which
// ultimaSequencia turns into 0; with lots it gives the highest sequencia of the day for the line.
TEST(Sequencia, NullOnAnEmptyDayAndHighestOtherwise) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    world.addLine(1, 11);
    EscalaAbateQueries queries(world.database());

    queries.reopenSequencia({kSlaughterDay, 1, 10});
    ASSERT_EQ(queries.Q_Sequencia().recordCount(), 1);
    EXPECT_TRUE(queries.Q_Sequencia().field("sequencia").isNull());
    EXPECT_EQ(queries.ultimaSequencia(), 0);

    const long long order10 = world.addOrder({.company = 1, .line = 10});
    const long long order11 = world.addOrder({.company = 1, .line = 11});
    world.addLot({.order = order10, .sequencia = 7});
    world.addLot({.order = order10, .sequencia = 3});
    world.addLot({.order = order11, .sequencia = 12});
    world.addLot({.order = order10, .sequencia = 40, .date = db::DateTime::date(2026, 12, 16)});

    const std::vector<std::pair<long long, long long>> cases = {{10, 7}, {11, 12}, {0, 12}};
    for (const auto& [line, expected] : cases) {
        queries.reopenSequencia({kSlaughterDay, 1, line});
        EXPECT_EQ(queries.ultimaSequencia(), expected) << "line " << line;
    }
}

TEST(Linha, AllLinesEntryOnlyForFormE) {
    ScheduleWorld world;
    world.addCompany({.code = 1, .forma = "E"});
    world.addLine(1, 12);
    world.addLine(1, 11, false);
    world.addCompany({.code = 2, .forma = "L"});
    EscalaAbateQueries queries(world.database());

    queries.reopenLinha(1);
    // Rows come ordered by line id, with the id-0 entry first.
    EXPECT_EQ(rows(queries.Q_Linha(), "ID_LINHA_PRODUCAO", "descricao"),
              (std::vector<std::pair<long long, std::string>>{
                  {0, "<Todas>"}, {10, "Linha 10"}, {12, "Linha 12"}}));

    queries.reopenLinha(2);
    EXPECT_EQ(rows(queries.Q_Linha(), "ID_LINHA_PRODUCAO", "descricao"),
              (std::vector<std::pair<long long, std::string>>{{20, "Linha 20"}}));

    queries.reopenLinha(0);
    EXPECT_EQ(rows(queries.Q_Linha(), "ID_LINHA_PRODUCAO", "descricao"),
              (std::vector<std::pair<long long, std::string>>{
                  {10, "Linha 10"}, {12, "Linha 12"}, {20, "Linha 20"}}));
}

// Companies are inserted 2 then 1 and listed by code, with the description built as code, dash and
// name.
TEST(Empresa, PermittedCompaniesWithCodeAndName) {
    ScheduleWorld world;
    world.addCompany({.code = 2});
    world.addCompany({.code = 1});
    EscalaAbateQueries queries(world.database());
    queries.reopenEmpresa();
    EXPECT_EQ(rows(queries.q_empresa(), "codigo_empresa", "descricao"),
              (std::vector<std::pair<long long, std::string>>{{1, "1 - Frigorífico 1"},
                                                              {2, "2 - Frigorífico 2"}}));
}

// Q_Parametros gives the company's schedule parameters and is empty for a company without a row,
// such as company 2 here.
TEST(Parametros, RowsOfTheCompany) {
    ScheduleWorld world;
    world.addCompany({.code = 1, .horaInicio = "07:15", .rate = 90});
    world.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO", {{"CODIGO_EMPRESA", 1},
                                                            {"UTILIZA_INTEGRACAO_NICEPLANET", 1},
                                                            {"NICEPLANET_CODIGO_UNIDADE", "U-77"}});
    EscalaAbateQueries queries(world.database());

    queries.reopenParametros(1);
    ASSERT_EQ(queries.Q_Parametros().recordCount(), 1);
    EXPECT_EQ(queries.Q_Parametros().field("HORA_INICIO_ABATE").asText(), "07:15");
    EXPECT_EQ(queries.Q_Parametros().field("QUANTIDADE_CABECA_ABATE_HORA").asInteger(), 90);

    queries.reopenParametroOrdemCompra(1);
    db::Query& purchasing = queries.Q_ParametroOrdemCompra();
    ASSERT_EQ(purchasing.recordCount(), 1);
    EXPECT_EQ(purchasing.field("UTILIZA_FECHAMENTO_PREVISAO").asInteger(), 0);  // null reads 0
    EXPECT_FALSE(purchasing.field("UTILIZA_FECHAMENTO_PREVISAO").isNull());
    EXPECT_EQ(purchasing.field("NICEPLANET_CODIGO_UNIDADE").asText(), "U-77");

    queries.reopenParametros(2);
    EXPECT_TRUE(queries.Q_Parametros().isEmpty());
}

TEST(CarcacaPesagem, CountsWeighedCarcassesOfTheDayCompanyAndLine) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    world.addLine(1, 11);
    const long long lot10 = world.addLot({.order = world.addOrder({.company = 1, .line = 10})});
    const long long lot11 = world.addLot({.order = world.addOrder({.company = 1, .line = 11})});
    // Gives each weighing row its own ID_CARCACA_PESAGEM.
    int id = 1;
    for (long long lot : {lot10, lot10, lot11}) {
        world.insert("ZENTRO_PEC.CARCACA_PESAGEM",
                     {{"ID_CARCACA_PESAGEM", id++}, {"ID_LOTE_ABATE", lot}});
    }
    EscalaAbateQueries queries(world.database());
    const std::vector<std::pair<long long, long long>> cases = {{10, 2}, {11, 1}, {0, 3}};
    for (const auto& [line, expected] : cases) {
        queries.reopenCarcacaPesagem({kSlaughterDay, 1, line});
        EXPECT_EQ(queries.Q_CarcacaPesagem().field("abatidos").asInteger(), expected)
            << "line " << line;
    }
    // A day with no weighings still yields a row, with abatidos 0 rather than null.
    queries.reopenCarcacaPesagem({db::DateTime::date(2026, 12, 16), 1, 0});
    EXPECT_EQ(queries.Q_CarcacaPesagem().field("abatidos").asInteger(), 0);
}

// Lists each lot number used by more than one lot of the day: 10 appears twice and is the single
// row, while 11 appears once and is left out.
TEST(Lotes, LotNumbersUsedMoreThanOnce) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long order = world.addOrder({.company = 1, .line = 10});
    world.addLot({.order = order, .sequencia = 1, .numeroLote = 10});
    world.addLot({.order = order, .sequencia = 2, .numeroLote = 10});
    world.addLot({.order = order, .sequencia = 3, .numeroLote = 11});
    EscalaAbateQueries queries(world.database());
    queries.reopenLotes({kSlaughterDay, 1, 0});
    ASSERT_EQ(queries.Q_Lotes().recordCount(), 1);
    EXPECT_EQ(queries.Q_Lotes().field("numero_lote").asInteger(), 10);
}

// Lot numbers 30 and 20 are renumbered 1 and 2 following SEQUENCIA; GROUP_CONCAT over the
// sequence-ordered subquery reads them back as "1,2".
TEST(RefazerSequencia, RunsTheSuitesRenumbering) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long order = world.addOrder({.company = 1, .line = 10});
    world.addLot({.order = order, .sequencia = 1, .numeroLote = 30});
    world.addLot({.order = order, .sequencia = 2, .numeroLote = 20});
    EscalaAbateQueries queries(world.database());
    queries.runRefazerSequencia({kSlaughterDay, 1, 10});
    const db::Value numbers = world.scalar(
        "SELECT GROUP_CONCAT(NUMERO_LOTE) FROM (SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE"
        " ORDER BY SEQUENCIA)");
    EXPECT_EQ(numbers.asText(), "1,2");
    // runRefazerSequencia must leave no transaction open behind it.
    EXPECT_FALSE(world.database().inTransaction());
}

// Q_Usuario has a row while ALL_USERS holds the INAC user and none once that user is deleted.
// Q_INAC lists the export history rows of the given day and company, so company 2 sees none.
TEST(ExportState, InacUserAndHistory) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    EscalaAbateQueries queries(world.database());
    queries.reopenUsuario();
    EXPECT_EQ(queries.Q_Usuario().recordCount(), 1);

    queries.reopenINAC(kSlaughterDay, 1);
    EXPECT_TRUE(queries.Q_INAC().isEmpty());
    world.insert("INAC.HISTORICO_EXPORTACAO_ESCALA", {{"ID_HISTORICO_EXPORTACAO_ESCALA", 1},
                                                      {"DATA_ABATE", kSlaughterDay},
                                                      {"CODIGO_EMPRESA", 1}});
    queries.reopenINAC(kSlaughterDay, 1);
    EXPECT_EQ(queries.Q_INAC().recordCount(), 1);
    queries.reopenINAC(kSlaughterDay, 2);
    EXPECT_TRUE(queries.Q_INAC().isEmpty());

    world.exec("DELETE FROM main.ALL_USERS WHERE USERNAME = 'INAC'");
    queries.reopenUsuario();
    EXPECT_TRUE(queries.Q_Usuario().isEmpty());
}

// Q_TestaMetodo returns the ECOTRACE row of INTEGRACAO_API and is empty until such a row exists.
TEST(TestaMetodo, RowOnlyWhenEcotraceIsRegistered) {
    ScheduleWorld world;
    EscalaAbateQueries queries(world.database());
    queries.reopenTestaMetodo();
    EXPECT_TRUE(queries.Q_TestaMetodo().isEmpty());
    world.insert("ZENTRO_MAT.INTEGRACAO_API", {{"ID_INTEGRACAO_API", 4}, {"NOME", "ECOTRACE"}});
    queries.reopenTestaMetodo();
    ASSERT_EQ(queries.Q_TestaMetodo().recordCount(), 1);
    EXPECT_EQ(queries.Q_TestaMetodo().field("id_integracao_api").asInteger(), 4);
}

// displayFormat looks up a format by query and field name without the query being reopened. Only
// MainTable's Quantidade has the mask; another field, or the same name on Q_Linha, gives an empty
// string.
TEST(DisplayFormat, QuantityOfTheScheduleRow) {
    ScheduleWorld world;
    EscalaAbateQueries queries(world.database());
    EXPECT_EQ(queries.displayFormat(queries.MainTable(), "Quantidade"), "##,###,##0");
    EXPECT_EQ(queries.displayFormat(queries.MainTable(), "SEQUENCIA"), "");
    EXPECT_EQ(queries.displayFormat(queries.Q_Linha(), "Quantidade"), "");
}

}  // namespace
}  // namespace zentro::schedule::testing
