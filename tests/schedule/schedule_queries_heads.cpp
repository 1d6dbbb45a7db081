// Heads per lot, the category split and the totals over the selection.
#include <gtest/gtest.h>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

class HeadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        const long long order = world.addOrder({.company = 1, .line = 10, .headsBought = 90});
        mixed = world.addLot({.order = order, .sequencia = 1});
        // The mixed lot gets 10 + 20 + 5 + 7 = 42 heads, one pen per category, so each category
        // column has its own value to check.
        world.allocate(mixed, kBoi, 10);
        world.allocate(mixed, kVaca, 20);
        world.allocate(mixed, kTouro, 5);
        world.allocate(mixed, kOvinos, 7);
        steers = world.addLot({.order = order, .sequencia = 2});
        // Two pens of the same category, so the steers lot must add them up to 7 rather than list
        // them apart.
        world.allocate(steers, kBoi, 3);
        world.allocate(steers, kBoi, 4);
        // No pens at all, so the expected heads must fall back to the order's heads bought.
        empty = world.addLot({.order = order, .sequencia = 3});
    }

    ScheduleWorld world;
    // Lot ids from SetUp, used by the tests to locate each lot's row.
    long long mixed = 0;
    long long steers = 0;
    long long empty = 0;
};

// QUANTIDADE must match the category columns for both lots that have pens, and QUANTIDADE_PREVISTA
// must equal QUANTIDADE when the lot has pens.
TEST_F(HeadsTest, CategoryColumnsSplitTheLotsHeads) {
    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    // ASSERT rather than EXPECT, so the field reads below never run after a failed locate.
    ASSERT_TRUE(main.locate("ID_LOTE_ABATE", mixed));
    EXPECT_EQ(main.field("QUANTIDADE").asInteger(), 42);  // every pen, sheep included
    EXPECT_EQ(main.field("QUANTIDADE_PREVISTA").asInteger(), 42);
    // The four category columns add back to QUANTIDADE: 10 + 20 + 5 + 7 = 42.
    EXPECT_EQ(main.field("QUANTIDADE_BOI").asInteger(), 10);
    EXPECT_EQ(main.field("QUANTIDADE_VACA").asInteger(), 20);
    EXPECT_EQ(main.field("QUANTIDADE_TOURO").asInteger(), 5);
    EXPECT_EQ(main.field("QUANTIDADE_OVINOS").asInteger(), 7);

    ASSERT_TRUE(main.locate("ID_LOTE_ABATE", steers));
    // 3 + 4 from the two boi pens; a category the lot has no pen of reads 0.
    EXPECT_EQ(main.field("QUANTIDADE").asInteger(), 7);
    EXPECT_EQ(main.field("QUANTIDADE_BOI").asInteger(), 7);
    EXPECT_EQ(main.field("QUANTIDADE_VACA").asInteger(), 0);
}

// A lot without pens has a null QUANTIDADE, while QUANTIDADE_PREVISTA falls back to the order's 90
// heads bought.
TEST_F(HeadsTest, LotWithoutPensExpectsTheHeadsBought) {
    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    ASSERT_TRUE(main.locate("ID_LOTE_ABATE", empty));
    EXPECT_TRUE(main.field("QUANTIDADE").isNull());
    EXPECT_EQ(main.field("QUANTIDADE_PREVISTA").asInteger(), 90);
    for (const char* column :
         {"QUANTIDADE_BOI", "QUANTIDADE_VACA", "QUANTIDADE_TOURO", "QUANTIDADE_OVINOS"}) {
        // Checking isNull as well as the value means the column must hold an actual 0, unlike
        // QUANTIDADE above, which stays null.
        EXPECT_FALSE(main.field(column).isNull()) << column;
        EXPECT_EQ(main.field(column).asInteger(), 0) << column;
    }
}

// Totals run over the whole selection and repeat on each row. QUANTIDADE_TOTAL is 10 boi + 20 vaca
// + 5 touro of the mixed lot plus the 7 steers = 42, leaving the 7 sheep out. QUANTIDADE_BOI_TOTAL
// counts males: 10 boi + 5 touro + 7 steers = 22. The expected total still includes the sheep
// through the mixed lot's 42, so it is 42 + 7 + the empty lot's 90 = 139.
TEST_F(HeadsTest, TotalsLeaveSheepOutOfTotalAndMales) {
    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    ASSERT_EQ(main.recordCount(), 3);
    for (main.first(); !main.eof(); main.next()) {
        EXPECT_EQ(main.field("QUANTIDADE_TOTAL").asInteger(), 10 + 20 + 5 + 7);
        EXPECT_EQ(main.field("QUANTIDADE_BOI_TOTAL").asInteger(), 10 + 5 + 7);
        EXPECT_EQ(main.field("QUANTIDADE_VACA_TOTAL").asInteger(), 20);
        EXPECT_EQ(main.field("QUANTIDADE_TOURO_TOTAL").asInteger(), 5);
        EXPECT_EQ(main.field("QUANTIDADE_OVINOS_TOTAL").asInteger(), 7);
        EXPECT_EQ(main.field("QUANTIDADE_PREVISTA_TOTAL").asInteger(), 42 + 7 + 90);
    }
}

// Q_ValidaQuantidade computes the same 42 and 22 over the same selection, but it carries none of
// the schedule row's display columns, so findField reports those columns as absent.
TEST_F(HeadsTest, RateCheckSeesTheSameTotals) {
    EscalaAbateQueries queries(world.database());
    queries.reopenValidaQuantidade({kSlaughterDay, 1, 10});
    db::Query& check = queries.Q_ValidaQuantidade();
    ASSERT_EQ(check.recordCount(), 3);
    // Read at the row the reopen leaves current, with no call to first().
    EXPECT_EQ(check.field("QUANTIDADE_TOTAL").asInteger(), 42);
    EXPECT_EQ(check.field("QUANTIDADE_BOI_TOTAL").asInteger(), 22);
    EXPECT_FALSE(check.findField("PREVISAO_INICIO").has_value());
    EXPECT_FALSE(check.findField("id_monitoramento").has_value());
    EXPECT_FALSE(check.findField("NUMERO_CAR_RECEB").has_value());
}

// Tests the join from a pen row to its reception item. The row inserted below points the mixed lot
// at the other order's item with 100 heads, and the mixed lot must still show 42, not 142.
TEST_F(HeadsTest, PensOfAnotherOrderDoNotCount) {
    // An order without headsBought and a stray lot with one 11-head boi pen, there only to own a
    // reception item.
    const long long other = world.addOrder({.company = 1, .line = 10});
    const long long stray = world.addLot({.order = other, .sequencia = 4});
    world.allocate(stray, kBoi, 11);
    // A pen row of the mixed lot whose reception item belongs to the other order.
    world.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE,"
        " ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) SELECT 99999, " +
        std::to_string(mixed) +
        ", ID_ITEM_RECEBIMENTO_GADO, 100 FROM ZENTRO_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = " +
        std::to_string(stray));

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    ASSERT_TRUE(queries.MainTable().locate("ID_LOTE_ABATE", mixed));
    EXPECT_EQ(queries.MainTable().field("QUANTIDADE").asInteger(), 42);
}

}  // namespace
}  // namespace zentro::schedule::testing
