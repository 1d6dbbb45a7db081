/*
 * Tests two lot routines on the seeded plant: NUMERO_LOTE, which proposes a lot number on a day,
 * and ATUALIZA_LOTE_ABATE_PRECO, which rebuilds a lot's per-category price rows in
 * LOTE_ABATE_PRECO. Each fixture seeds the plant in SetUp, so every test starts from the same
 * rows. The numbering cases run from one table under SCOPED_TRACE. The price tests recalculate and
 * then read rows back through small helpers.
 */
#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

// Order 300 on the day: lot 700 (number 1) holds pens of JOÃO's reception from FAZENDA
// BOA VISTA (situation N, untraced); lot 701 (number 2) a pen of MARIA's from SÍTIO
// ALEGRE (situation R, traced). Lot 702 (number 3) is another order's.
class LotNumberRoutinesTest : public RoutineTest {
  protected:
    void SetUp() override { seedPlant(); }

    // The arguments bind in the order order, owner, farm, situation, number, traced and lot, with
    // kDay always last as ?8.
    SqlValue propose(SqlValue order, SqlValue owner, SqlValue farm, SqlValue situation,
                     SqlValue number, SqlValue traced, SqlValue lot) {
        return value(
            "SELECT ZENTRO_PEC__PKG_LOTE_ABATE__NUMERO_LOTE(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
            {order, owner, farm, situation, number, traced, lot, kDay});
    }
};

struct ProposalCase {
    const char* why;
    std::int64_t order;
    std::int64_t owner;
    std::int64_t farm;
    const char* situation;
    std::int64_t number;
    SqlValue traced;
    SqlValue lot;
    std::int64_t expected;
};

TEST_F(LotNumberRoutinesTest, ProposesSharedOrNextNumber) {
    const SqlValue none;
    // Traces: a nonzero number comes back unchanged. Order 300 with owner 100, farm 200 and
    // situation N matches lot 700, giving 1, since lot 705 does not exist and so excludes nothing.
    // Owner 101, farm 201, R with traced 1 matches lot 701, giving 2. Every case without a match
    // gets 4, one past the day's highest number, 3, held by lot 702. Excluding lot 700 itself
    // removes its only match.
    const ProposalCase cases[] = {
        {"a lot with a number keeps it", 300, 100, 200, "N", 5, none, std::int64_t{705}, 5},
        {"same owner, farm and situation share", 300, 100, 200, "N", 0, none, std::int64_t{705}, 1},
        {"traced flag given and equal", 300, 101, 201, "R", 0, std::int64_t{1}, none, 2},
        {"traced flag given and different", 300, 101, 201, "R", 0, std::int64_t{0}, none, 4},
        {"other situation", 300, 100, 200, "R", 0, none, none, 4},
        {"other order", 301, 100, 200, "N", 0, none, none, 4},
        {"the lot itself is not its own match", 300, 100, 200, "N", 0, none, std::int64_t{700}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const SqlValue answer =
            propose(c.order, c.owner, c.farm, std::string(c.situation), c.number, c.traced, c.lot);
        ASSERT_TRUE(std::holds_alternative<std::int64_t>(answer));
        EXPECT_EQ(std::get<std::int64_t>(answer), c.expected);
    }
}

TEST_F(LotNumberRoutinesTest, FirstLotOfAnEmptyDayGetsNumberOne) {
    // Order 303 exists, but kDay + 1 has no lots, so numbering starts at 1.
    const SqlValue answer = value(
        "SELECT ZENTRO_PEC__PKG_LOTE_ABATE__NUMERO_LOTE(303, 101, 201, 'N', 0, NULL, NULL, ?1)",
        {kDay + 1});
    EXPECT_EQ(std::get<std::int64_t>(answer), 1);
}

TEST_F(LotNumberRoutinesTest, UnknownOrderIsRefused) {
    const std::string message =
        failure("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__NUMERO_LOTE(999, 1, 1, 'N', 0, NULL, NULL, ?1)",
                {kDay});
    EXPECT_NE(message.find("ORA-20001: Ordem de compra 999 não cadastrada."), std::string::npos);
}

class LotPriceRoutinesTest : public RoutineTest {
  protected:
    void SetUp() override { seedPlant(); }

    void recalculate(std::int64_t lot, SqlValue deadWeight) {
        // The lot is ?1 and the dead weight ?2. A NULL weight is passed through as SqlValue().
        value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE_CURRAL__ATUALIZA_LOTE_ABATE_PRECO(?1, ?2, 10)",
              {lot, deadWeight});
    }

    std::int64_t priceRows(std::int64_t lot) {
        return integer("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = ?1",
                       {lot});
    }

    double column(const std::string& name, std::int64_t category) {
        // The column name is spliced into the SQL and the row is always lot 700's. Any non-double,
        // NULL included, gives -1.0 so the expectation fails visibly.
        const SqlValue v = value("SELECT " + name +
                                     " FROM ZENTRO_PEC.LOTE_ABATE_PRECO"
                                     " WHERE ID_LOTE_ABATE = 700 AND ID_ESPECIE_GADO = ?1",
                                 {category});
        return std::holds_alternative<double>(v) ? std::get<double>(v) : -1.0;
    }
};

// Order 300 bought 25 heads (20 oxen at 300.00 an arroba, 5 cows at 280.00); lot 700
// holds 12 oxen and 5 cows. A dead weight of 1500 kg gives 60 kg a head.
TEST_F(LotPriceRoutinesTest, PriceRowsFollowTheLotsPens) {
    // Worked numbers: 1500 / 25 heads = 60 kg, so the oxen get 12 × 60 = 720 kg and the cows 5 ×
    // 60 = 300 kg. The totals imply 15 kg an arroba: 720 / 15 = 48 × 300 = 14400, and 300 / 15 =
    // 20 × 280 = 5600.
    recalculate(700, 1500.0);
    ASSERT_EQ(priceRows(700), 2);
    EXPECT_EQ(integer("SELECT QUANTIDADE FROM ZENTRO_PEC.LOTE_ABATE_PRECO"
                      " WHERE ID_LOTE_ABATE = 700 AND ID_ESPECIE_GADO = 1"),
              12);
    EXPECT_DOUBLE_EQ(column("PESO_MORTO", 1), 720.0);
    EXPECT_DOUBLE_EQ(column("VALOR_TOTAL", 1), 14400.0);
    EXPECT_DOUBLE_EQ(column("PESO_MORTO", 2), 300.0);
    EXPECT_DOUBLE_EQ(column("VALOR_ARROBA", 2), 280.0);
    EXPECT_DOUBLE_EQ(column("VALOR_TOTAL", 2), 5600.0);

    // Recalculating rewrites the rows; releasing a pen drops its category.
    recalculate(700, 1500.0);
    // Still two rows rather than four, so a second call replaces the lot's rows instead of
    // appending to them.
    EXPECT_EQ(priceRows(700), 2);
    exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = NULL WHERE ID_LOTE_ABATE_CURRAL = "
        "601");
    recalculate(700, 1500.0);
    // With pen 601 released, the lot holds only oxen, so the cow row is gone.
    EXPECT_EQ(priceRows(700), 1);
    // Lot 701 was never recalculated, so recalculating lot 700 wrote no rows for any other lot.
    EXPECT_EQ(priceRows(701), 0);
}

TEST_F(LotPriceRoutinesTest, WithoutDeadWeightOnlyThePriceIsKnown) {
    // Category and arroba price come from the order's items and need no weight, so both rows are
    // still written.
    recalculate(700, SqlValue());
    ASSERT_EQ(priceRows(700), 2);
    EXPECT_DOUBLE_EQ(column("VALOR_ARROBA", 1), 300.0);
    EXPECT_TRUE(
        isNull("SELECT PESO_MORTO FROM ZENTRO_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = 700"
               " AND ID_ESPECIE_GADO = 1"));
    EXPECT_TRUE(
        isNull("SELECT VALOR_TOTAL FROM ZENTRO_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = 700"
               " AND ID_ESPECIE_GADO = 1"));
}

TEST_F(LotPriceRoutinesTest, LotWithoutPensLosesItsPriceRowsAndUnknownLotIsRefused) {
    exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE) VALUES (1, "
        "702)");
    recalculate(702, 1000.0);
    EXPECT_EQ(priceRows(702), 0);
    EXPECT_NE(
        failure("SELECT ZENTRO_PEC__PKG_LOTE_ABATE_CURRAL__ATUALIZA_LOTE_ABATE_PRECO(9999, 1, 10)")
            .find("ORA-20001: Lote de abate 9999 não cadastrado."),
        std::string::npos);
}

}  // namespace
}  // namespace zentro::suite::testing
