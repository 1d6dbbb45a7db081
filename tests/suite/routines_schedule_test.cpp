#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

// Company 1, line 10 on the day holds lots 700 (1), 701 (2) and 702 (3); lot 703 is on
// line 11 and lot 704 belongs to company 2.
class ScheduleRoutinesTest : public RoutineTest {
  protected:
    void SetUp() override { seedPlant(); }

    void move(const char* routine, std::int64_t lot, std::int64_t company = 1,
              std::int64_t line = 10) {
        // Binds the lot, the day, the company and the line as ?1 to ?4. The defaults select the
        // schedule of lots 700, 701 and 702.
        value(std::string("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__") + routine + "(?1, ?2, ?3, ?4)",
              {lot, kDay, company, line});
    }

    std::vector<std::int64_t> numbers(const std::vector<std::int64_t>& lots) {
        std::vector<std::int64_t> result;
        for (auto lot : lots) {
            result.push_back(integer(
                "SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?1", {lot}));
        }
        return result;
    }

    std::int64_t closedCount() {
        // Counts every lot in the table, across all companies and days, with both closing columns
        // set.
        return integer(
            "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS NOT NULL"
            " AND USUARIO_FECHAMENTO IS NOT NULL");
    }
};

TEST_F(ScheduleRoutinesTest, MovingEarlierAndLaterSwapsWithTheNeighbour) {
    move("ADIANTA_ABATE", 701);
    // Lots 700 and 701 trade sequences 1 and 2. Lots 703 and 704 are on other schedules and keep
    // 1.
    EXPECT_EQ(sequences({700, 701, 702, 703, 704}), (std::vector<std::int64_t>{2, 1, 3, 1, 1}));
    move("RETARDA_ABATE", 701);
    EXPECT_EQ(sequences({700, 701, 702}), (std::vector<std::int64_t>{1, 2, 3}));
    move("RETARDA_ABATE", 701);
    // A second delay from position 2 trades with lot 702, giving 701 sequence 3 and 702 sequence
    // 2.
    EXPECT_EQ(sequences({700, 701, 702, 703, 704}), (std::vector<std::int64_t>{1, 3, 2, 1, 1}));
}

TEST_F(ScheduleRoutinesTest, MovingAtTheEdgeChangesNothing) {
    move("ADIANTA_ABATE", 700);
    move("RETARDA_ABATE", 702);
    EXPECT_EQ(sequences({700, 701, 702}), (std::vector<std::int64_t>{1, 2, 3}));
    // Alone on its line: nothing to swap with.
    move("RETARDA_ABATE", 703, 1, 11);
    EXPECT_EQ(sequences({703}), (std::vector<std::int64_t>{1}));
}

TEST_F(ScheduleRoutinesTest, MovingRenumbersWhenNeighboursShareASequence) {
    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET SEQUENCIA = 2 WHERE ID_LOTE_ABATE = 702");
    // Order by sequence then lot number: 700 (1), 701 (2, lot 2), 702 (2, lot 3).
    move("ADIANTA_ABATE", 702);
    // Simply trading values 2 and 2 would change nothing. Instead the positions are renumbered 1
    // to 3, with 702 placed before 701.
    EXPECT_EQ(sequences({700, 701, 702}), (std::vector<std::int64_t>{1, 3, 2}));
}

TEST_F(ScheduleRoutinesTest, MovingALotOfAnotherScheduleIsRefused) {
    const std::string message =
        failure("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__ADIANTA_ABATE(704, ?1, 1, 10)", {kDay});
    // The date in the message is written as DD/MM/YYYY. The sequence check afterwards shows the
    // refused call left lot 704 untouched.
    EXPECT_NE(message.find("ORA-20001: Lote de abate 704 não pertence à escala de 10/05/2024."),
              std::string::npos)
        << message;
    EXPECT_EQ(sequences({704}), (std::vector<std::int64_t>{1}));
}

TEST_F(ScheduleRoutinesTest, LineZeroMovesWithinEveryLineOfTheCompany) {
    // Company 1, every line: 700 (1), 703 (1, lot 1, key after 700), 701 (2), 702 (3).
    move("RETARDA_ABATE", 700, 1, 0);
    // Delaying 700 past 703 renumbers the whole company's order consecutively: 703 gets 1, 700
    // gets 2, 701 gets 3 and 702 gets 4.
    EXPECT_EQ(sequences({700, 701, 702, 703}), (std::vector<std::int64_t>{2, 3, 4, 1}));
}

TEST_F(ScheduleRoutinesTest, ClosingSetsAndReopeningClearsTheClosingColumns) {
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__FECHAR_ESCALA(1, ?1, 10)", {kDay});
    EXPECT_EQ(closedCount(), 3);
    EXPECT_EQ(
        text("SELECT USUARIO_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 700"),
        "PLANEJADOR");
    const SqlValue closedAt =
        value("SELECT DATA_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 702");
    // A DATE column reads back as a double serial, so it is compared through fromSerial.
    EXPECT_EQ(db::DateTime::fromSerial(std::get<double>(closedAt)), kNow);
    EXPECT_TRUE(
        isNull("SELECT DATA_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 703"));

    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__DESFAZ_FECHAMENTO_ESCALA(1, ?1, 10)", {kDay});
    EXPECT_EQ(closedCount(), 0);
}

TEST_F(ScheduleRoutinesTest, ClosingWithLineZeroClosesEveryLineOfTheCompanyOnly) {
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__FECHAR_ESCALA(1, ?1, 0)", {kDay});
    EXPECT_EQ(closedCount(), 4);
    EXPECT_TRUE(
        isNull("SELECT DATA_FECHAMENTO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 704"));
}

TEST_F(ScheduleRoutinesTest, ForecastStateFollowsTheClosedLots) {
    const std::string state =
        "SELECT ZENTRO_PEC__PKG_ESCALA_ORDEM_COMPRA__SITUACAO_PREVISAO_EMPRESA(0, ?1, 1)";
    EXPECT_EQ(text(state, {kDay}), "A");
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__FECHAR_ESCALA(1, ?1, 10)", {kDay});
    EXPECT_EQ(text(state, {kDay}), "P");
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__FECHAR_ESCALA(1, ?1, 11)", {kDay});
    EXPECT_EQ(text(state, {kDay}), "F");
    EXPECT_EQ(text(state, {kDay + 1}), "A");
}

TEST_F(ScheduleRoutinesTest, RenumberingGivesConsecutiveNumbersKeepingSharedOnes) {
    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 40 WHERE ID_LOTE_ABATE IN (700, 701)");
    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 7 WHERE ID_LOTE_ABATE = 702");
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__REFAZER_SEQ_NUMERO_LOTE(?1, 1, 10)", {kDay});
    // New numbers follow the sequence order 700, 701, 702, and lots that shared an old number
    // share the new one: 40, 40, 7 become 1, 1, 2.
    EXPECT_EQ(numbers({700, 701, 702}), (std::vector<std::int64_t>{1, 1, 2}));
    // Other lines and companies keep their numbers.
    EXPECT_EQ(numbers({703, 704}), (std::vector<std::int64_t>{1, 1}));

    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 9 WHERE ID_LOTE_ABATE = 701");
    value("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__REFAZER_SEQ_NUMERO_LOTE(?1, 1, 10)", {kDay});
    // The old numbers 1, 9, 2 become 1, 2, 3 in sequence order rather than in old-number order.
    EXPECT_EQ(numbers({700, 701, 702}), (std::vector<std::int64_t>{1, 2, 3}));
}

}  // namespace
}  // namespace zentro::suite::testing
