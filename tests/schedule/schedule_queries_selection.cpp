// Which lots the schedule row lists, in which order, and with which columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

// Collects the ID_LOTE_ABATE of every row from first to eof, keeping the query's row order.
std::vector<long long> lotIds(db::Query& query) {
    std::vector<long long> ids;
    for (query.first(); !query.eof(); query.next()) {
        ids.push_back(query.field("ID_LOTE_ABATE").asInteger());
    }
    return ids;
}

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        world.addLine(1, 11);
        world.addCompany({.code = 2});
        // withParameters = false leaves company 3 without parameter rows, which keeps its order
        // off every schedule.
        world.addCompany({.code = 3, .withParameters = false});
        const long long order1 = world.addOrder({.company = 1, .line = 10});
        const long long order11 = world.addOrder({.company = 1, .line = 11});
        const long long order2 = world.addOrder({.company = 2, .line = 20});
        const long long order3 = world.addOrder({.company = 3, .line = 30});
        lot1 = world.addLot({.order = order1, .sequencia = 1});
        lot11 = world.addLot({.order = order11, .sequencia = 2});
        lot2 = world.addLot({.order = order2, .sequencia = 3});
        lot3 = world.addLot({.order = order3, .sequencia = 4});
        // A fifth lot of order1 on another date, which must never show on kSlaughterDay.
        world.addLot({.order = order1, .sequencia = 5, .date = db::DateTime::date(2026, 12, 16)});
    }

    // Opens a fresh EscalaAbateQueries for each call, so every listing runs on the current world,
    // and returns the lot ids in the query's order.
    std::vector<long long> schedule(long long company, long long line) {
        EscalaAbateQueries queries(world.database());
        queries.reopenMainTable({kSlaughterDay, company, line});
        return lotIds(queries.MainTable());
    }

    ScheduleWorld world;
    // Ids of the day's lots, filled by SetUp.
    long long lot1 = 0, lot11 = 0, lot2 = 0, lot3 = 0;
};

TEST_F(SelectionTest, CompanyAndLineFilterTheDay) {
    EXPECT_EQ(schedule(1, 10), (std::vector<long long>{lot1}));
    EXPECT_EQ(schedule(1, 11), (std::vector<long long>{lot11}));
    EXPECT_EQ(schedule(2, 20), (std::vector<long long>{lot2}));
    EXPECT_EQ(schedule(2, 10), (std::vector<long long>{}));
}

// 0 stands for every company or every line. lot3 is still missing from the 0, 0 listing because
// its company has no parameters.
TEST_F(SelectionTest, ZeroSelectsEveryCompanyOrLine) {
    EXPECT_EQ(schedule(1, 0), (std::vector<long long>{lot1, lot11}));
    EXPECT_EQ(schedule(0, 0), (std::vector<long long>{lot1, lot11, lot2}));
    EXPECT_EQ(schedule(0, 20), (std::vector<long long>{lot2}));
}

// Company 3's order stays hidden both when it is asked for by code and when every company is
// selected.
TEST_F(SelectionTest, OrderOfCompanyWithoutParametersIsNotListed) {
    EXPECT_EQ(schedule(3, 0), (std::vector<long long>{}));
    const auto all = schedule(0, 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), lot3), 0);
}

// active() and isEmpty() together tell an open query on an empty day apart from a query left
// closed.
TEST_F(SelectionTest, EmptyDayGivesNoRows) {
    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({db::DateTime::date(2026, 12, 1), 0, 0});
    EXPECT_TRUE(queries.MainTable().active());
    EXPECT_TRUE(queries.MainTable().isEmpty());
}

// Rows sort by SEQUENCIA, then NUMERO_LOTE: a (1, 5), b1 (2, 4), b2 (2, 9), c (3, 1). Insertion
// runs c, b2, a, b1, so neither insert order nor id order would give the expected list.
TEST(ScheduleOrder, BySequenceThenLotNumberWhateverTheInsertOrder) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long order = world.addOrder({.company = 1, .line = 10});
    const long long c = world.addLot({.order = order, .sequencia = 3, .numeroLote = 1});
    const long long b2 = world.addLot({.order = order, .sequencia = 2, .numeroLote = 9});
    const long long a = world.addLot({.order = order, .sequencia = 1, .numeroLote = 5});
    const long long b1 = world.addLot({.order = order, .sequencia = 2, .numeroLote = 4});

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    EXPECT_EQ(lotIds(queries.MainTable()), (std::vector<long long>{a, b1, b2, c}));
}

// Fixes the full column list and its order. The world holds no company, so the columns must come
// from the query even when it returns no rows.
TEST(ScheduleColumns, AllColumnsInTheQuerysOrder) {
    ScheduleWorld world;
    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    std::vector<std::string> names = queries.MainTable().fieldNames();
    // Names are upper-cased first, so the comparison ignores the case the query uses for each
    // column.
    for (auto& name : names) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    }
    const std::vector<std::string> expected = {"DATA",
                                               "ID_ORDEM_COMPRA_GADO",
                                               "ID_LOTE_ABATE",
                                               "SEQUENCIA",
                                               "NUMERO_LOTE",
                                               "SITUACAO_LOTE",
                                               "DATA_INICIO",
                                               "DATA_FIM",
                                               "STATUS",
                                               "CURRAL",
                                               "PROCEDENCIA",
                                               "PECUARISTA",
                                               "ESPECIE",
                                               "QUANTIDADE",
                                               "QUANTIDADE_PREVISTA",
                                               "OBSERVACOES",
                                               "QUANTIDADE_TOURO",
                                               "QUANTIDADE_OVINOS",
                                               "QUANTIDADE_BOI",
                                               "QUANTIDADE_VACA",
                                               "DATA_CHEGADA",
                                               "OBSERVACAO_RECEBIMENTO",
                                               "RASTREADO",
                                               "LOTE_RASTREAO",
                                               "PROPRIEDADE_RURAL",
                                               "USUARIO_FECHAMENTO",
                                               "DATA_FECHAMENTO",
                                               "ID_DESTINO_ABATE",
                                               "SIGLA",
                                               "DESCRICAO_DESTINO_ABATE",
                                               "HORA_INICIO_ABATE",
                                               "LIMITE_HORAS_INICIO_ABATE",
                                               "QUANTIDADE_CABECA_ABATE_HORA",
                                               "HABILITADO_UE",
                                               "DATA_ABATE",
                                               "CAMARA_RESFRIAMENTO",
                                               "DIF",
                                               "DIA_PROVAVEL_DESOSSA",
                                               "ID_LINHA_PRODUCAO",
                                               "CODIGO_EMPRESA",
                                               "PESO_MORTO",
                                               "ID_ORDEM_COMPRA_MONITORAMENTO",
                                               "NUMERO_CAR",
                                               "EMERGENCIA",
                                               "PRIORIDADE_SOLICITACAO",
                                               "NUMERO_CAR_RECEB",
                                               "ID_PROPRIEDADE_RURAL_RECEB",
                                               "ID_PROPRIEDADE_RURAL",
                                               "QUANTIDADE_TOTAL",
                                               "QUANTIDADE_TOURO_TOTAL",
                                               "QUANTIDADE_OVINOS_TOTAL",
                                               "QUANTIDADE_BOI_TOTAL",
                                               "QUANTIDADE_VACA_TOTAL",
                                               "QUANTIDADE_PREVISTA_TOTAL",
                                               "PREVISAO_INICIO",
                                               "INICIO_ABATE_LIBERADO",
                                               "ID_MONITORAMENTO",
                                               "DESCRICAO_MONITORAMENTO",
                                               "DATA_SOLICITACAO",
                                               "MENSAGEM",
                                               "ID_SOLICITACAO",
                                               "DESCRICAO_SOLICITACAO"};
    EXPECT_EQ(names, expected);
}

// Checks the derived texts: RASTREADO 1 reads "Sim" and DATA_FECHAMENTO comes back as a
// day/month/year time text. The farm name fills both PROPRIEDADE_RURAL and PROCEDENCIA, and
// NUMERO_CAR and NUMERO_CAR_RECEB come from the order's farm and its reception farm.
TEST(ScheduleColumns, LotTextsAndFlags) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long farm = world.addFarm("Fazenda Boa Vista", "MT-123");
    const long long receptionFarm = world.addFarm("Fazenda Recreio", "MT-456");
    const long long order =
        world.addOrder({.company = 1, .line = 10, .farm = farm, .receptionFarm = receptionFarm});
    const long long lot = world.addLot({.order = order});
    // DATA_FECHAMENTO is written as the DateTime's serial number, so the SQL literal is numeric;
    // the expected text 14/12/2026 17:05:09 is the same instant, formatted.
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET RASTREADO = 1, USUARIO_FECHAMENTO = 'ANA',"
        " DATA_FECHAMENTO = " +
        std::to_string(db::DateTime{2026, 12, 14, 17, 5, 9}.toSerial()) +
        " WHERE ID_LOTE_ABATE = " + std::to_string(lot));

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    ASSERT_EQ(main.recordCount(), 1);
    EXPECT_EQ(main.field("LOTE_RASTREAO").asText(), "Sim");
    EXPECT_EQ(main.field("DATA_FECHAMENTO").asText(), "14/12/2026 17:05:09");
    EXPECT_EQ(main.field("PROPRIEDADE_RURAL").asText(), "Fazenda Boa Vista");
    EXPECT_EQ(main.field("PROCEDENCIA").asText(), "Fazenda Boa Vista");
    EXPECT_EQ(main.field("NUMERO_CAR").asText(), "MT-123");
    EXPECT_EQ(main.field("NUMERO_CAR_RECEB").asText(), "MT-456");
    // DATA is the schedule day itself, the day passed to reopenMainTable.
    EXPECT_EQ(main.field("DATA").asDateTime(), kSlaughterDay);
}

// One case of the producer-name fallback: name labels the instance, agent and owner say whether
// the order gets those entities, and a null expected means PECUARISTA must be null.
struct ProducerCase {
    const char* name;
    bool agent;
    bool owner;
    const char* expected;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ProducerCase& c, std::ostream* os) {
    *os << c.name;
}

class ProducerNameTest : public ::testing::TestWithParam<ProducerCase> {};

// Without texts of the lot's or order's receptions the name falls back to the
// agent (when the order has no owner) or else the owner.
TEST_P(ProducerNameTest, FallsBackFromReceptionsToAgentOrOwner) {
    const ProducerCase& c = GetParam();
    ScheduleWorld world;
    world.addCompany({.code = 1});
    // The order is built up from the flags, so an entity is created and linked only when its case
    // asks for it.
    OrderSpec wanted{.company = 1, .line = 10};
    if (c.agent) {
        wanted.agent = world.addEntity("Agente Silva");
    }
    if (c.owner) {
        wanted.owner = world.addEntity("Dono Souza");
    }
    // No pen is allocated, so the lot has no reception and the name must come from the order.
    world.addLot({.order = world.addOrder(wanted)});

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    ASSERT_EQ(queries.MainTable().recordCount(), 1);
    const db::Value name = queries.MainTable().field("PECUARISTA").value();
    // A nullptr expectation stands for a null PECUARISTA.
    if (c.expected) {
        EXPECT_EQ(name.asText(), c.expected);
    } else {
        EXPECT_TRUE(name.isNull());
    }
}

// The name generator uses each case's name, so the names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Schedule, ProducerNameTest,
    ::testing::Values(ProducerCase{"AgentWithoutOwner", true, false, "Agente Silva"},
                      ProducerCase{"OwnerWinsOverAgent", true, true, "Dono Souza"},
                      ProducerCase{"OwnerOnly", false, true, "Dono Souza"},
                      ProducerCase{"Nobody", false, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the lot has a pen, the reception's owner beats the order's owner. The UPDATE has no WHERE,
// so it sets every reception row; the allocation is what links this lot to a reception.
TEST(ProducerName, ReceptionOwnerOfTheLotComesFirst) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long owner = world.addEntity("Dono Souza");
    const long long receptionOwner = world.addEntity("Pecuarista Lima");
    const long long order = world.addOrder({.company = 1, .line = 10, .owner = owner});
    const long long lot = world.addLot({.order = order});
    world.allocate(lot, kBoi, 10);
    world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_ENTIDADE_PROPRIETARIO = " +
               std::to_string(receptionOwner));

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    EXPECT_EQ(queries.MainTable().field("PECUARISTA").asText(), "Pecuarista Lima");
}

// The request and monitoring situations to store, and the labels expected for them, with "<null>"
// standing for a null column.
struct MonitoringCase {
    long long situacaoSolicitacao;
    long long situacaoMonitoramento;
    const char* solicitacao;
    const char* monitoramento;
};

// Prints the case as its request/monitoring situations in test output.
void PrintTo(const MonitoringCase& c, std::ostream* os) {
    *os << c.situacaoSolicitacao << "/" << c.situacaoMonitoramento;
}

class MonitoringLabelTest : public ::testing::TestWithParam<MonitoringCase> {};

// The order gets two requests: 7 with fixed situations 2 and 1, and 8 with the case's situations.
// The row must carry every column of request 8: its id, SOL-8, TAC-8, "ok 8" and its request time.
TEST_P(MonitoringLabelTest, LatestRequestOfTheOrderIsLabelled) {
    const MonitoringCase& c = GetParam();
    ScheduleWorld world;
    world.addCompany({.code = 1});
    const long long farm = world.addFarm("Fazenda", "CAR");
    const long long order = world.addOrder({.company = 1, .line = 10, .farm = farm});
    world.addLot({.order = order});
    world.addMonitoring(7, order, farm, 2, 1);
    world.addMonitoring(8, order, farm, c.situacaoSolicitacao, c.situacaoMonitoramento);

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    ASSERT_EQ(main.recordCount(), 1);
    EXPECT_EQ(main.field("id_ordem_compra_monitoramento").asInteger(), 8);
    EXPECT_EQ(main.field("id_solicitacao").asText(), "SOL-8");
    EXPECT_EQ(main.field("id_monitoramento").asText(), "TAC-8");
    EXPECT_EQ(main.field("mensagem").asText(), "ok 8");
    EXPECT_EQ(main.field("data_solicitacao").asDateTime(), (db::DateTime{2026, 12, 14, 9, 30, 0}));
    // Maps a null field to "<null>", so null and text expectations share one comparison.
    const auto label = [](const db::Field& field) {
        return field.isNull() ? std::string("<null>") : field.asText();
    };
    EXPECT_EQ(label(main.field("descricao_solicitacao")), c.solicitacao);
    EXPECT_EQ(label(main.field("descricao_monitoramento")), c.monitoramento);
}

// Request situations 0 to 3 read Em Aberto, Em Análise, Respondida and Dados Insuficiente.
// Monitoring situations 0 to 3 read Em Aberto, Liberado, Alerta and Bloqueado. Situations outside
// these, 4 and 9, give null. Request 7's situations 2 and 1 would read Respondida and Liberado,
// and each case differs from those in at least one column.
INSTANTIATE_TEST_SUITE_P(Schedule, MonitoringLabelTest,
                         ::testing::Values(MonitoringCase{0, 0, "Em Aberto", "Em Aberto"},
                                           MonitoringCase{1, 1, "Em Análise", "Liberado"},
                                           MonitoringCase{2, 2, "Respondida", "Alerta"},
                                           MonitoringCase{3, 3, "Dados Insuficiente", "Bloqueado"},
                                           MonitoringCase{4, 9, "<null>", "<null>"}));

// Without any monitoring request, each column of the monitoring band reads null.
TEST(MonitoringLabel, NoRequestLeavesTheBandEmpty) {
    ScheduleWorld world;
    world.addCompany({.code = 1});
    world.addLot({.order = world.addOrder({.company = 1, .line = 10})});

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    for (const char* column :
         {"id_ordem_compra_monitoramento", "id_monitoramento", "descricao_monitoramento",
          "data_solicitacao", "mensagem", "id_solicitacao", "descricao_solicitacao"}) {
        EXPECT_TRUE(main.field(column).isNull()) << column;
    }
}

}  // namespace
}  // namespace zentro::schedule::testing
