/*
 * Tests the NEXTVAL and CURRVAL SQL functions of a suite connection, which take a sequence name as
 * text. A name matches in any case, with or without its schema, and a bare name may carry
 * surrounding spaces. NEXTVAL adds INCREMENT_BY to LAST_ISSUED in that schema's ORACLE_SEQUENCES
 * table. Unknown names fail with ORA-02289, and CURRVAL fails with ORA-08002 until the connection
 * has taken a value. A value taken inside a transaction leaves an entry in
 * sessionState(db).replayAfterRollback. The caller runs those entries after a rollback so the
 * value is not handed out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "schema_test_support.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

using testing::Cell;
using testing::exec;
using testing::failureOf;
using testing::scalar;
using testing::TemporaryFolder;

// Binds the name as ?1 and reads an integer; std::get throws if the call returns anything else,
// such as NULL.
std::int64_t nextValue(sqlite3* db, const std::string& name) {
    return std::get<std::int64_t>(scalar(db, "SELECT NEXTVAL(?1) SEQUENCIAL FROM DUAL", {name}));
}

std::int64_t currentValue(sqlite3* db, const std::string& name) {
    return std::get<std::int64_t>(scalar(db, "SELECT CURRVAL(?1) FROM DUAL", {name}));
}

TEST(SuiteSequences, NextValueCountsUpPerSequenceWhateverTheSpelling) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 1);
    EXPECT_EQ(nextValue(db, "zentro_pec.sq_lote_abate"), 2);
    EXPECT_EQ(nextValue(db, "  SQ_LOTE_ABATE "), 3);  // bare name, found in its schema
    // Each sequence counts on its own in its own schema and starts at 1.
    EXPECT_EQ(nextValue(db, "zentro_pec.sq_ordem_compra_monitoramento"), 1);
    EXPECT_EQ(nextValue(db, "ZENTRO_MAT.SQ_INTEGRACAO_LOG"), 1);
    // CURRVAL answers 3, the last value taken, whichever spelling took it.
    EXPECT_EQ(currentValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 3);
}

TEST(SuiteSequences, FollowsTheIncrementOfTheSequence) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // The next value is LAST_ISSUED plus INCREMENT_BY: 100 + 10 gives 110, then 120.
    exec(db,
         "UPDATE ZENTRO_PEC.ORACLE_SEQUENCES SET LAST_ISSUED = 100, INCREMENT_BY = 10 "
         "WHERE SEQUENCE_NAME = 'SQ_LOTE_ABATE'");
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 110);
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 120);
}

TEST(SuiteSequences, UnknownOrUndefinedSequencesFailAsOracleDoes) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    struct Case {
        std::string sql;
        std::string expected;
    };
    // A qualified name must exist in the schema it names: SQ_LOTE_ABATE is known in ZENTRO_PEC but
    // not in OUTRO or ZENTRO_MAT. A NULL name fails the same way, and CURRVAL on a fresh
    // connection is not yet defined.
    const Case cases[] = {
        {"SELECT NEXTVAL('ZENTRO_PEC.SQ_NAO_EXISTE') FROM DUAL", "ORA-02289"},
        {"SELECT NEXTVAL('SQ_NAO_EXISTE') FROM DUAL", "ORA-02289"},
        {"SELECT NEXTVAL('OUTRO.SQ_LOTE_ABATE') FROM DUAL", "ORA-02289"},
        {"SELECT NEXTVAL('ZENTRO_MAT.SQ_LOTE_ABATE') FROM DUAL", "ORA-02289"},
        {"SELECT NEXTVAL(NULL) FROM DUAL", "ORA-02289"},
        {"SELECT CURRVAL('ZENTRO_PEC.SQ_LOTE_ABATE') FROM DUAL",
         "ORA-08002: sequence SQ_LOTE_ABATE.CURRVAL is not yet defined in this session"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(failureOf(db, c.sql).find(c.expected), std::string::npos) << c.sql;
    }
}

TEST(SuiteSequences, CurrentValueBelongsToTheConnection) {
    TemporaryFolder folder;
    // Both connections share one folder, so they share the sequence's count: the first takes 1 and
    // the second takes 2. Each connection still keeps its own current value.
    SuiteConnection first({folder.path().string()});
    SuiteConnection second({folder.path().string()});
    EXPECT_EQ(nextValue(first.handle(), "ZENTRO_PEC.SQ_LOTE_ABATE"), 1);
    EXPECT_EQ(nextValue(second.handle(), "ZENTRO_PEC.SQ_LOTE_ABATE"), 2);
    EXPECT_EQ(currentValue(first.handle(), "ZENTRO_PEC.SQ_LOTE_ABATE"), 1);
    EXPECT_EQ(currentValue(second.handle(), "ZENTRO_PEC.SQ_LOTE_ABATE"), 2);
    // The other sequence was never taken on the second connection.
    nextValue(first.handle(), "ZENTRO_PEC.SQ_LOTE_ABATE_PRECO");
    // Only the first connection took a value from SQ_LOTE_ABATE_PRECO, so on the second connection
    // its CURRVAL is still undefined.
    EXPECT_NE(failureOf(second.handle(), "SELECT CURRVAL('ZENTRO_PEC.SQ_LOTE_ABATE_PRECO')")
                  .find("ORA-08002"),
              std::string::npos);
}

TEST(SuiteSequences, ValueTakenInARolledBackTransactionIsNotHandedOutAgain) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    auto& replay = sessionState(db).replayAfterRollback;

    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 1);
    EXPECT_TRUE(replay.empty());  // outside a transaction nothing needs keeping

    // Each NEXTVAL inside the transaction adds one replay entry. The rollback returns the count to
    // 1 but leaves both entries in the list.
    exec(db, "BEGIN");
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 2);
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 3);
    exec(db, "ROLLBACK");
    ASSERT_EQ(replay.size(), 2u);
    // What the driver does after a rollback.
    for (const auto& again : replay) {
        again(db);
    }
    // Running the entries brings the count back to 3, so the next value is 4 rather than a second
    // 2. The list is then cleared by the caller.
    replay.clear();
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 4);
    EXPECT_EQ(currentValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 4);
}

TEST(SuiteSequences, KeepingAValueNeverLowersTheSequence) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    exec(db, "BEGIN");
    nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE");
    exec(db, "COMMIT");
    auto& replay = sessionState(db).replayAfterRollback;
    // COMMIT leaves the entry in place. Running it after the count has reached 3 keeps 3, so the
    // next value is 4.
    ASSERT_EQ(replay.size(), 1u);
    nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE");
    nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE");
    replay.front()(db);
    replay.clear();
    EXPECT_EQ(nextValue(db, "ZENTRO_PEC.SQ_LOTE_ABATE"), 4);
}

TEST(SuiteSequences, NextValueFeedsAnInsertOfTheSameStatement) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // Order 5 is inserted first so the monitoring rows' reference to it holds.
    exec(db,
         "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
         "ID_LINHA_PRODUCAO) VALUES (5, 1, 1)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
         "ID_ORDEM_COMPRA_GADO) VALUES (NEXTVAL('zentro_pec.sq_ordem_compra_monitoramento'), 5)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, "
         "ID_ORDEM_COMPRA_GADO) VALUES (NEXTVAL('zentro_pec.sq_ordem_compra_monitoramento'), 5)");
    // Each insert called NEXTVAL once, so the two ids are 1 and 2.
    EXPECT_EQ(scalar(db,
                     "SELECT group_concat(ID_ORDEM_COMPRA_MONITORAMENTO) FROM "
                     "(SELECT ID_ORDEM_COMPRA_MONITORAMENTO FROM "
                     "ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO ORDER BY 1)"),
              Cell{std::string("1,2")});
}

}  // namespace
}  // namespace zentro::suite
