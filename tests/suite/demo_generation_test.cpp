// Generating the demo: determinism, refusal of a filled database, all or nothing.
#include <string>

#include "demo_fixture.h"

namespace zentro::suite::testing {
namespace {

TEST(DemoGeneration, SameSeedGivesIdenticalRowsInEveryTable) {
    // Two separate connections, so each generation starts from its own empty database.
    auto first = openDemoConnection();
    auto second = openDemoConnection();
    generateDemoData(first->handle(), demoOptions());
    generateDemoData(second->handle(), demoOptions());

    EXPECT_EQ(tableDigests(first->handle()), tableDigests(second->handle()));
    // A non-trivial lot count shows the equal digests come from filled databases, not two empty
    // ones.
    EXPECT_GT(countOf(first->handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 100);
}

TEST(DemoGeneration, AnotherSeedGivesOtherRows) {
    auto first = openDemoConnection();
    auto second = openDemoConnection();
    generateDemoData(first->handle(), demoOptions(1));
    generateDemoData(second->handle(), demoOptions(2));

    const auto a = tableDigests(first->handle());
    const auto b = tableDigests(second->handle());
    // Tables whose rows come from the random stream; each must differ between seeds 1 and 2.
    for (const char* table : {"ZENTRO_PEC.LOTE_ABATE", "ZENTRO_PEC.ORDEM_COMPRA_GADO",
                              "ZENTRO_PEC.LOTE_ABATE_CURRAL", "ZENTRO_VEN.ENTIDADE"}) {
        EXPECT_NE(a.at(table), b.at(table)) << table;
    }
    // The fixed frame of the plant does not depend on the seed.
    EXPECT_EQ(a.at("ZENTRO_PEC.ESPECIE_GADO"), b.at("ZENTRO_PEC.ESPECIE_GADO"));
}

TEST(DemoGeneration, LotsSpanTheWeekAroundTheGivenDay) {
    // Two different days, one far from the fixed session clock, show the window follows
    // DemoOptions::today and not the clock.
    for (const auto& today : {db::DateTime::date(2026, 12, 15), db::DateTime::date(2027, 3, 1)}) {
        auto connection = openDemoConnection();
        generateDemoData(connection->handle(), demoOptions(7, today));
        // DATA holds day serials, so subtracting the given day's serial yields offsets in days: -3
        // and 3 mean lots from three days before to three days after, a seven-day window.
        const auto rows = query(connection->handle(),
                                "SELECT MIN(DATA) - ?1, MAX(DATA) - ?1 FROM ZENTRO_PEC.LOTE_ABATE",
                                {today.toSerial()});
        EXPECT_EQ(std::get<double>(rows[0][0]), -3.0) << today.toDateText();
        EXPECT_EQ(std::get<double>(rows[0][1]), 3.0) << today.toDateText();
    }
}

TEST(DemoGeneration, AWindowAcrossMonthsHasAForecastPerMonth) {
    auto connection = openDemoConnection();
    // The given day is the first of a month, so the window reaches three days back into the
    // previous month.
    generateDemoData(connection->handle(), demoOptions(7, db::DateTime::date(2027, 1, 1)));
    const auto months =
        query(connection->handle(),
              "SELECT PERIODO + 0.0 FROM ZENTRO_FIN.PREVISAO_ESCALA_ABATE ORDER BY 1");
    ASSERT_EQ(months.size(), 2u);
    // Each month's forecast is keyed by the serial of that month's first day.
    EXPECT_EQ(std::get<double>(months[0][0]), db::DateTime::date(2026, 12, 1).toSerial());
    EXPECT_EQ(std::get<double>(months[1][0]), db::DateTime::date(2027, 1, 1).toSerial());
    // Every day of the window has one forecast row per plant.
    EXPECT_EQ(
        countOf(connection->handle(), "SELECT COUNT(*) FROM ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA"),
        14);
}

TEST(DemoGeneration, ASecondRunIsRefusedAndChangesNothing) {
    auto connection = openDemoConnection();
    generateDemoData(connection->handle(), demoOptions());
    const auto before = tableDigests(connection->handle());

    try {
        // A different seed ensures that any write by the refused run would show up in the digests.
        generateDemoData(connection->handle(), demoOptions(99));
        FAIL() << "a filled database was accepted";
    } catch (const DemoDataError& error) {
        EXPECT_NE(std::string(error.what()).find("empty database"), std::string::npos)
            << error.what();
    }
    // Identical digests prove the refused run wrote nothing, not even partially.
    EXPECT_EQ(tableDigests(connection->handle()), before);
}

TEST(DemoGeneration, ADatabaseWithOnlyACompanyIsRefused) {
    auto connection = openDemoConnection();
    // A single company row is enough for the database to count as not empty.
    exec(connection->handle(),
         "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Outra')");
    EXPECT_THROW(generateDemoData(connection->handle(), demoOptions()), DemoDataError);
    // The refused run leaves the existing company in place: the count stays at 1.
    EXPECT_EQ(countOf(connection->handle(), "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"), 1);
}

TEST(DemoGeneration, AFailureHalfwayLeavesNothingAndALaterRunWorks) {
    auto connection = openDemoConnection();
    sqlite3* db = connection->handle();
    // The export history is written after the lots of the oldest day.
    exec(db,
         "CREATE TEMP TRIGGER refuse_export BEFORE INSERT ON INAC.HISTORICO_EXPORTACAO_ESCALA"
         " BEGIN SELECT RAISE(ABORT, 'exportação recusada'); END");

    try {
        generateDemoData(db, demoOptions());
        FAIL() << "the failure was not reported";
    } catch (const DemoDataError& error) {
        // The trigger's own message must reach the DemoDataError text.
        EXPECT_NE(std::string(error.what()).find("exportação recusada"), std::string::npos)
            << error.what();
    }
    // Every table written before the failure is empty again, so the whole run was undone.
    for (const char* table : {"ZENTRO_FIS.EMPRESA", "ZENTRO_PEC.ORDEM_COMPRA_GADO",
                              "ZENTRO_PEC.LOTE_ABATE", "ZENTRO_MAT.INTEGRACAO_API"}) {
        EXPECT_EQ(countOf(db, std::string("SELECT COUNT(*) FROM ") + table), 0) << table;
    }
    // The sequence counter is undone as well, so a later run reissues keys from the start.
    EXPECT_EQ(countOf(db,
                      "SELECT LAST_ISSUED FROM ZENTRO_PEC.ORACLE_SEQUENCES"
                      " WHERE SEQUENCE_NAME = 'SQ_LOTE_ABATE'"),
              0);

    // With the trigger gone, the database again counts as empty and a full run succeeds on the
    // same connection.
    exec(db, "DROP TRIGGER refuse_export");
    generateDemoData(db, demoOptions());
    EXPECT_GT(countOf(db, "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 100);
}

TEST(DemoGeneration, ACallerTransactionRolledBackTakesTheDemoWithIt) {
    auto connection = openDemoConnection();
    sqlite3* db = connection->handle();
    // An outer transaction is open when generation runs; the demo must stay inside it rather than
    // commit it.
    exec(db, "BEGIN");
    generateDemoData(db, demoOptions());
    EXPECT_GT(countOf(db, "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 100);
    // Rolling back the caller's transaction removes every lot, showing generation never committed
    // on its own.
    exec(db, "ROLLBACK");
    EXPECT_EQ(countOf(db, "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 0);
}

TEST(DemoGeneration, AFolderDatabaseKeepsTheDemoAfterClosing) {
    TemporaryFolder folder;
    std::int64_t lots = 0;
    {
        // The connection closes at the end of this block, so the count read afterwards must come
        // from what was stored in the folder.
        SuiteConnection connection(SuiteOpenOptions{folder.path().string(), true});
        generateDemoData(connection.handle(), demoOptions());
        lots = countOf(connection.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE");
    }
    SuiteConnection reopened(SuiteOpenOptions{folder.path().string(), false});
    EXPECT_EQ(countOf(reopened.handle(), "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), lots);
    EXPECT_GT(lots, 100);
}

TEST(DemoGeneration, OnlyAStandInConnectionOrAValidDayIsAccepted) {
    sqlite3* plain = nullptr;
    // A bare sqlite3 connection, opened without SuiteConnection, is refused.
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    EXPECT_THROW(generateDemoData(plain, demoOptions()), DemoDataError);
    sqlite3_close(plain);

    auto connection = openDemoConnection();
    // Day 30 of month 2 does not exist; the refusal comes before any write, so no company row
    // appears.
    EXPECT_THROW(generateDemoData(connection->handle(), demoOptions(1, {2026, 2, 30, 0, 0, 0})),
                 DemoDataError);
    EXPECT_EQ(countOf(connection->handle(), "SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"), 0);
}

}  // namespace
}  // namespace zentro::suite::testing
