// The traceability rows sent at closing and their invoice detail.
#include <gtest/gtest.h>

#include <vector>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

class EcotraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        world.addLine(1, 11);
        const long long owner = world.addEntity("Dono Souza");
        orderA = world.addOrder({.company = 1, .line = 10, .owner = owner});
        orderB = world.addOrder({.company = 1, .line = 10});
        const long long otherLine = world.addOrder({.company = 1, .line = 11});
        first = world.addLot({.order = orderA, .sequencia = 1});
        world.allocate(first, kBoi, 150);
        second = world.addLot({.order = orderB, .sequencia = 2});
        world.allocate(second, kVaca, 120);
        world.allocate(second, kBoi, 80);
        third = world.addLot({.order = orderA, .sequencia = 3});
        world.allocate(third, kBoi, 50);
        // Same day, another line: its heads do not move the numbering of line 10.
        const long long elsewhere = world.addLot({.order = otherLine, .sequencia = 1});
        world.allocate(elsewhere, kBoi, 500);
        world.insert("ZENTRO_PEC.NOTA_FISCAL_PRODUTOR", {{"ID_NOTA_FISCAL_PRODUTOR", 1},
                                                         {"ID_ORDEM_COMPRA_GADO", orderA},
                                                         {"CHAVE_ACESSO", "CHAVE-A1"},
                                                         {"NUMERO_NOTA_FISCAL_PRODUTOR", "101"},
                                                         {"SERIE", "1"}});
        world.insert("ZENTRO_PEC.NOTA_FISCAL_PRODUTOR", {{"ID_NOTA_FISCAL_PRODUTOR", 2},
                                                         {"ID_ORDEM_COMPRA_GADO", orderA},
                                                         {"CHAVE_ACESSO", "CHAVE-A2"},
                                                         {"NUMERO_NOTA_FISCAL_PRODUTOR", "102"},
                                                         {"SERIE", "1"}});
    }

    ScheduleWorld world;
    long long orderA = 0, orderB = 0, first = 0, second = 0, third = 0;
};

TEST_F(EcotraceTest, FirstAnimalNumberRunsOverTheLinesLots) {
    EscalaAbateQueries queries(world.database());
    queries.reopenEscalaAbateEcotrace({kSlaughterDay, 1, 10});
    db::Query& lots = queries.Q_EscalaAbateEcotrace();
    std::vector<long long> starts;
    std::vector<long long> ids;
    for (lots.first(); !lots.eof(); lots.next()) {
        starts.push_back(lots.field("SEQUENCIA_INICIAL_LOTE").asInteger());
        ids.push_back(lots.field("ID_LOTE_ABATE").asInteger());
    }
    EXPECT_EQ(ids, (std::vector<long long>{first, second, third}));
    EXPECT_EQ(starts, (std::vector<long long>{1, 151, 351}));
}

TEST_F(EcotraceTest, LotRowCarriesItsTraceabilityFields) {
    EscalaAbateQueries queries(world.database());
    queries.reopenEscalaAbateEcotrace({kSlaughterDay, 1, 10});
    db::Query& lots = queries.Q_EscalaAbateEcotrace();
    ASSERT_TRUE(lots.locate("ID_LOTE_ABATE", second));
    // The lot key is the order id, a hyphen and the lot's sequence.
    EXPECT_EQ(lots.field("ID_LOTE_ECOTRACE").asText(), std::to_string(orderB) + "-2");
    EXPECT_EQ(lots.field("numero_ordem_producao").asText(), "202612151234");
    // 200 is the second lot's 120 cows plus 80 steers.
    EXPECT_EQ(lots.field("QUANTIDADE").asInteger(), 200);
    EXPECT_EQ(lots.field("DATA_ABATE").asDateTime(), kSlaughterDay);
    EXPECT_TRUE(lots.field("RG_ORGAO_EMISSOR").isNull());
    ASSERT_TRUE(lots.locate("ID_LOTE_ABATE", first));
    EXPECT_EQ(lots.field("NOME_PRODUTOR").asText(), "Dono Souza");
}

// Invoices are keyed by order and follow the lot cursor. The first and third lots belong to order
// A and show both invoices. The second lot, on order B, shows none.
TEST_F(EcotraceTest, InvoicesFollowTheCurrentLot) {
    EscalaAbateQueries queries(world.database());
    queries.reopenEscalaAbateEcotrace({kSlaughterDay, 1, 10});
    db::Query& lots = queries.Q_EscalaAbateEcotrace();
    db::Query& invoices = queries.Q_DetalheNF();
    ASSERT_EQ(lots.field("ID_LOTE_ABATE").asInteger(), first);
    ASSERT_TRUE(invoices.active());
    EXPECT_EQ(invoices.recordCount(), 2);
    EXPECT_EQ(invoices.field("CHAVE_ACESSO").asText(), "CHAVE-A1");
    lots.next();
    EXPECT_TRUE(invoices.isEmpty());
    lots.next();
    EXPECT_EQ(invoices.recordCount(), 2);

    // Reopening for a day with no lots must empty the detail as well as the master.
    queries.reopenEscalaAbateEcotrace({db::DateTime::date(2026, 12, 1), 1, 10});
    EXPECT_TRUE(lots.isEmpty());
    EXPECT_TRUE(invoices.isEmpty());
}

}  // namespace
}  // namespace zentro::schedule::testing
