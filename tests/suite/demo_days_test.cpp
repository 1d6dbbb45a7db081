// The days around today: their shapes, what is closed and slaughtered, and how the
// suite's own routines read them.
#include <map>
#include <string>

#include "demo_fixture.h"

namespace zentro::suite::testing {
namespace {

// Uses db() and kDemoDay from DemoPlantTest; offsets below are whole days relative to kDemoDay.
class DemoDays : public DemoPlantTest {
  protected:
    // Counts LOTE_ABATE rows on each day from three days before to three after kDemoDay, keyed by
    // offset; the exact-equality match relies on DATA being a whole number, which the first test
    // checks.
    static std::map<int, std::int64_t> lotsPerDay() {
        std::map<int, std::int64_t> lots;
        for (int offset = -3; offset <= 3; ++offset) {
            lots[offset] =
                countOf(db(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA = ?1",
                        {kDemoDay + offset});
        }
        return lots;
    }
};

// Expected shape: about 100 lots today (95 to 105), none two days before or after, and 5 to 25 on
// each other day.
TEST_F(DemoDays, TodayIsBusyTwoDaysAreEmptyTheRestOrdinary) {
    const auto lots = lotsPerDay();
    EXPECT_GE(lots.at(0), 95);
    EXPECT_LE(lots.at(0), 105);
    EXPECT_EQ(lots.at(-2), 0);
    EXPECT_EQ(lots.at(2), 0);
    for (int offset : {-3, -1, 1, 3}) {
        EXPECT_GE(lots.at(offset), 5) << offset;
        EXPECT_LE(lots.at(offset), 25) << offset;
    }
    // No DATA has a fractional part, so equality on whole days never misses a lot.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"
                      " WHERE DATA <> CAST(DATA AS INTEGER)"),
              0);
}

TEST_F(DemoDays, TodayIsOpenThePastDaysOfTheClosingCompanyAreClosed) {
    // COUNT of a column skips NULLs, so the second count equals the first only when every lot of
    // that day and company has a closing date, and is 0 when none has.
    const std::string lotsOf =
        "SELECT COUNT(*), COUNT(L.DATA_FECHAMENTO) FROM ZENTRO_PEC.LOTE_ABATE L"
        "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
        " WHERE L.DATA = ?1 AND O.CODIGO_EMPRESA = ?2";
    struct Case {
        int offset;
        int company;
        bool closed;
    };
    // Company 1 has its past days closed and today and tomorrow open; company 2 stays open even on
    // a past day.
    for (const auto& c : {Case{0, 1, false}, Case{0, 2, false}, Case{1, 1, false},
                          Case{-1, 1, true}, Case{-3, 1, true}, Case{-1, 2, false}}) {
        const auto row = query(db(), lotsOf, {kDemoDay + c.offset, std::int64_t{c.company}})[0];
        const auto lots = std::get<std::int64_t>(row[0]);
        // Requires lots to exist, so a closed or open verdict is never met trivially by an empty
        // day.
        ASSERT_GT(lots, 0) << c.offset << "/" << c.company;
        EXPECT_EQ(std::get<std::int64_t>(row[1]), c.closed ? lots : 0)
            << c.offset << "/" << c.company;
    }
    // Every closed lot was closed by 'PLANEJADOR'; a NULL USUARIO_FECHAMENTO makes <> yield NULL,
    // so such a row is not counted here.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"
                      " WHERE DATA_FECHAMENTO IS NOT NULL AND USUARIO_FECHAMENTO <> 'PLANEJADOR'"),
              0);
}

// Lots from today onward have no carcass weighings.
TEST_F(DemoDays, OnlyPastLotsHaveCarcassesOneForEveryHeadAllocated) {
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.CARCACA_PESAGEM C"
                      "  JOIN ZENTRO_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
                      " WHERE L.DATA >= ?1",
                      {kDemoDay}),
              0);
    // Finds past lots whose carcass count differs from the heads allocated to them in pens; IS NOT
    // compares safely against NULL, and COALESCE makes a lot with no pen rows expect zero
    // carcasses.
    const auto mismatched = query(db(),
                                  "SELECT L.ID_LOTE_ABATE FROM ZENTRO_PEC.LOTE_ABATE L"
                                  " WHERE L.DATA < ?1 AND"
                                  " (SELECT COUNT(*) FROM ZENTRO_PEC.CARCACA_PESAGEM C"
                                  "   WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE) IS NOT"
                                  " (SELECT COALESCE(SUM(P.QUANTIDADE), 0)"
                                  "    FROM ZENTRO_PEC.LOTE_ABATE_CURRAL P"
                                  "   WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
                                  {kDemoDay});
    EXPECT_TRUE(mismatched.empty()) << mismatched.size() << " past lots";
    // More than 200 carcasses exist in all, so the checks above are not passed vacuously.
    EXPECT_GT(countOf(db(), "SELECT COUNT(*) FROM ZENTRO_PEC.CARCACA_PESAGEM"), 200);
}

// What the schedule screen shows through the suite's routines.
TEST_F(DemoDays, TheSuiteReadsEachDayAsPlanned) {
    // DATA minus kDemoDay comes back as a double, so the map keys use doubles such as 3.0 and 0.0.
    const auto states = query(db(),
                              "SELECT L.DATA - ?1, ZENTRO_PEC__STATUSESCALAABATE(L.ID_LOTE_ABATE),"
                              "       COUNT(*)"
                              "  FROM ZENTRO_PEC.LOTE_ABATE L GROUP BY 1, 2",
                              {kDemoDay});
    std::map<std::pair<double, std::string>, std::int64_t> byDay;
    for (const auto& s : states) {
        byDay[{std::get<double>(s[0]), std::get<std::string>(s[1])}] = std::get<std::int64_t>(s[2]);
    }
    // Past days must read as finished; today and later must read as either of the two waiting
    // states.
    for (const auto& [key, count] : byDay) {
        const auto& [offset, state] = key;
        if (offset < 0) {
            EXPECT_EQ(state, "Abate Finalizado") << offset;
        } else {
            EXPECT_TRUE(state == "Programado" || state == "Aguardando Currais")
                << offset << " " << state;
        }
    }
    // Today has lots waiting for pens only rarely; the last day has many.
    EXPECT_GT((byDay[{3.0, "Aguardando Currais"}]), 0);
    EXPECT_GT((byDay[{0.0, "Programado"}]), 90);
    // std::get throws if the pens of today's lowest lot come back as anything but text; the text
    // must also not be empty.
    EXPECT_NE(std::get<std::string>(
                  scalar(db(),
                         "SELECT ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(MIN(ID_LOTE_ABATE))"
                         " FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA = ?1",
                         {kDemoDay})),
              "");
}

TEST_F(DemoDays, TodayHasReceivedCattleWaitingForALot) {
    // Counts orders due for slaughter today that have no lot yet but do have pen rows not assigned
    // to any lot.
    const auto waiting =
        countOf(db(),
                "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O WHERE O.DATA_ABATE = ?1"
                " AND NOT EXISTS (SELECT 1 FROM ZENTRO_PEC.LOTE_ABATE L"
                "                  WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)"
                " AND EXISTS (SELECT 1 FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                "              WHERE C.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO"
                "                AND C.ID_LOTE_ABATE IS NULL)",
                {kDemoDay});
    EXPECT_GE(waiting, 4);
    // One of them still has its reception open at the gate.
    EXPECT_GE(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.RECEBIMENTO_GADO R"
                      "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                      "    ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"
                      " WHERE O.DATA_ABATE = ?1 AND R.DATA_FECHAMENTO IS NULL",
                      {kDemoDay}),
              1);
}

TEST_F(DemoDays, MonitoringBelongsToTheMonitoringCompanyAroundToday) {
    const auto rows = query(db(),
                            "SELECT O.CODIGO_EMPRESA, O.DATA_ABATE - ?1, M.SITUACAO_SOLICITACAO,"
                            "       M.SITUACAO_MONITORAMENTO, M.ID_MONITORAMENTO, M.DATA_CONCLUSAO"
                            "  FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO M"
                            "  JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                            "    ON O.ID_ORDEM_COMPRA_GADO = M.ID_ORDEM_COMPRA_GADO",
                            {kDemoDay});
    ASSERT_GT(rows.size(), 20u);
    std::map<std::int64_t, int> verdicts;
    for (const auto& r : rows) {
        // Every monitoring row belongs to company 1 and lies within one day of kDemoDay.
        EXPECT_EQ(std::get<std::int64_t>(r[0]), 1);
        EXPECT_LE(std::abs(std::get<double>(r[1])), 1.0);
        const auto request = std::get<std::int64_t>(r[2]);
        EXPECT_TRUE(request >= 0 && request <= 3);
        // Only request state 2 counts as answered; only then must the monitoring id be text and
        // the conclusion date a double, and otherwise neither holds that type.
        const bool answered = request == 2;
        EXPECT_EQ(std::holds_alternative<std::string>(r[4]), answered);
        EXPECT_EQ(std::holds_alternative<double>(r[5]), answered);
        if (answered) {
            ++verdicts[std::get<std::int64_t>(r[3])];
        }
    }
    EXPECT_GT(verdicts[1], 0);  // released
}

TEST_F(DemoDays, TheOldestDayWasExportedAndPartlyInvoiced) {
    // The export history must hold exactly one entry: day -3 for company 1, with a positive lot
    // count.
    const auto exported = query(db(),
                                "SELECT DATA_ABATE - ?1, CODIGO_EMPRESA, QUANTIDADE_LOTES"
                                "  FROM INAC.HISTORICO_EXPORTACAO_ESCALA",
                                {kDemoDay});
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(std::get<double>(exported[0][0]), -3.0);
    EXPECT_EQ(std::get<std::int64_t>(exported[0][1]), 1);
    EXPECT_GT(std::get<std::int64_t>(exported[0][2]), 0);
    // At least one lot is released for invoicing and has price rows.
    EXPECT_GT(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L"
                      " WHERE L.DATA_LIBERACAO_FAT IS NOT NULL AND EXISTS (SELECT 1 FROM"
                      " ZENTRO_PEC.LOTE_ABATE_PRECO P WHERE P.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"),
              0);
    // No lot from two days before kDemoDay onward is released for invoicing.
    EXPECT_EQ(countOf(db(),
                      "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"
                      " WHERE DATA_LIBERACAO_FAT IS NOT NULL AND DATA >= ?1",
                      {kDemoDay - 2}),
              0);
}

}  // namespace
}  // namespace zentro::suite::testing
