/*
 * The fixture opens a Database on a SuiteDriver, fixes the session clock and fills table T with
 * three rows whose values every expected count depends on. The helpers value and error read
 * results through db::Query, and each test checks one driver rule. These rules are empty text
 * becoming NULL through bound values and cached edits, decimal division and its zero-divisor
 * error, text compared with dates and numbers, TO_CHAR without a mask, and the transaction that
 * remains after a self-committing block.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"

// The stand-in answers as the suite's database does where SQLite on its own would not:
// empty text, division, conversions in comparisons, and the transaction after a block
// that commits by itself. Everything goes through the connection component and the
// driver, as the module's statements do.
namespace zentro::suite::testing {
namespace {

class SuiteDriverOracleRules : public ::testing::Test {
  protected:
    void SetUp() override {
        db.open();
        // The clock is fixed before any statement runs, so SYSDATE gives the same day on every run
        // and the TO_CHAR test can compare against it.
        sessionState(db.handle()).clock = [] { return db::DateTime{2026, 12, 15, 9, 30, 0}; };
        db.execute(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME VARCHAR2(40), DATA DATE, QTD NUMBER)");
        // Row 1 has QTD 2, row 2 has QTD 12 and a time of day, and row 3 has NULL DATA and QTD.
        db.execute("INSERT INTO T VALUES (1, 'Fagundes', TO_DATE('15/12/2026', 'DD/MM/YYYY'), 2)");
        db.execute(
            "INSERT INTO T VALUES (2, 'Souza', TO_DATE('16/12/2026 10:30', 'DD/MM/YYYY HH24:MI'), "
            "12)");
        db.execute("INSERT INTO T VALUES (3, 'Lima', NULL, NULL)");
    }

    // Binds the named parameters, opens the query and returns the first column of the first row as
    // text, or "no row" when the result is empty.
    std::string value(const std::string& sql, const db::Bindings& params = {}) {
        db::Query q(db);
        q.setText(sql);
        for (const auto& [name, v] : params) {
            q.param(name) = v;
        }
        q.open();
        return q.isEmpty() ? "no row" : q.field(std::size_t{0}).asText();
    }

    // Only db::DatabaseError is caught, so any other exception escapes and fails the test.
    std::string error(const std::string& sql) {
        try {
            value(sql);
        } catch (const db::DatabaseError& e) {
            return e.what();
        }
        return "no error";
    }

    db::Database db{"Data_Base", std::make_shared<SuiteDriver>()};
};

TEST_F(SuiteDriverOracleRules, EmptyTextIsNullThroughValuesAndEdits) {
    // Row 4 is inserted through a bound empty text, and below, row 2 is changed to empty text
    // through a cached edit.
    db.execute("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)",
               {{"ID", db::Value(4)}, {"NOME", db::Value("")}});

    db::Query q(db);
    auto update = std::make_shared<db::UpdateSql>();
    // The cached edit reaches the table only through this statement when applyUpdates runs.
    update->modifySql() = {"UPDATE T SET NOME = :NOME WHERE ID = :OLD_ID"};
    q.setText("SELECT ID, NOME FROM T ORDER BY ID");
    q.setUpdateSql(update);
    q.open();
    ASSERT_TRUE(q.locate("ID", db::Value(2)));
    q.edit();
    q.field("NOME").setValue(db::Value(""));
    q.post();
    q.applyUpdates();
    q.commitUpdates();

    // Rows 4 and 2 both hold NULL, which gives 2. COUNT(NOME) counts only rows 1 and 3, and NOME =
    // '' matches nothing because NULL never compares equal.
    EXPECT_EQ(value("SELECT COUNT(*) FROM T WHERE NOME IS NULL"), "2");
    EXPECT_EQ(value("SELECT COUNT(NOME) FROM T"), "2");
    EXPECT_EQ(value("SELECT COUNT(*) FROM T WHERE NOME = ''"), "0");
    EXPECT_EQ(value("SELECT ID FROM T WHERE NOME IS NULL AND ID IN (2, 4) ORDER BY ID DESC"), "4");
}

TEST_F(SuiteDriverOracleRules, DivisionIsDecimalAndAZeroDivisorIsAnError) {
    // In binary floating point, 0.29 / 0.01 is just below 29 and would truncate to 28, and 2.3 /
    // 0.1 would truncate to 22. Decimal division keeps the exact results.
    EXPECT_EQ(value("SELECT TRUNC(0.29 / 0.01) FROM DUAL"), "29");
    EXPECT_EQ(value("SELECT TRUNC(2.3 / 0.1) FROM DUAL"), "23");
    // SUM is 2 + 12 = 14 and COUNT skips row 3's NULL, so the result is 14 / 2 = 7. On the next
    // line, 2 / 4 gives 0.5 rather than an integer quotient of 0.
    EXPECT_EQ(value("SELECT SUM(QTD) / COUNT(QTD) FROM T"), "7");
    EXPECT_EQ(value("SELECT QTD / :D FROM T WHERE ID = 1", {{"D", db::Value(4)}}), "0.5");
    // Row 1 has ID 1, so the divisor is 0 and the driver must raise an error containing ORA-01476
    // instead of returning NULL.
    const std::string zero = error("SELECT QTD / (ID - 1) FROM T WHERE ID = 1");
    EXPECT_NE(zero.find("ORA-01476"), std::string::npos) << zero;
    // Only row 2 qualifies, since 12 / 2 = 6.
    EXPECT_EQ(value("SELECT COUNT(*) FROM T WHERE QTD / 2 = 6"), "1");
}

// The comparisons a search or a filter writes against a text: a date with the session's
// date format, a computed number with a number's text, a date's text by LIKE.
TEST_F(SuiteDriverOracleRules, TextsComparedWithDatesAndNumbersConvertAsOnOracle) {
    // CALCULO and NOME_CALCULADO are computed columns, so the comparisons apply to expressions
    // rather than to table columns. Quoted names and a comment before WHERE match the shape of a
    // generated filter.
    const std::string rows =
        "SELECT COUNT(*) FROM (SELECT ID, NOME, DATA, QTD, QTD * 1 CALCULO, "
        "NOME || '' NOME_CALCULADO FROM T)\n/* Clausula WHERE */\nWHERE ";
    struct Case {
        const char* condition;
        const char* count;
    };
    // Row 3's NULL DATA and QTD match no comparison. '2,0' equals row 1's CALCULO of 2 because
    // number text uses a decimal comma. QTD < '12' compares numerically and matches only row 1,
    // and the date equality skips row 2 because it falls on the next day.
    const Case cases[] = {
        {"\"DATA\" = '15/12/2026' ", "1"},
        {"\"DATA\" > '15/12/2026' ", "1"},
        {"\"DATA\" >= '15/12/2026' ", "2"},
        {"\"DATA\" <> '16/12/2026' ", "2"},
        {"\"DATA\" LIKE '%12/2026%' ", "2"},
        {"\"DATA\" LIKE '16/%' ", "1"},
        {"\"CALCULO\" = '2' ", "1"},
        {"\"CALCULO\" > '3' ", "1"},
        {"\"CALCULO\" = '2,0' ", "1"},
        {"\"QTD\" < '12' ", "1"},
        {"\"CALCULO\" LIKE '%2%' ", "2"},
        {"\"NOME_CALCULADO\" = 'Souza' ", "1"},
        {"\"NOME\" LIKE '%agu%' ", "1"},
        {"\"NOME\" = '2' ", "0"},
        {"Upper(\"NOME\") LIKE '%LIMA%' ", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value(rows + c.condition), c.count) << c.condition;
    }
    // Text that cannot be read as a number, compared with a number, must fail with ORA-01722
    // rather than count zero rows.
    const std::string bad = error(rows + "\"CALCULO\" = 'abc'");
    EXPECT_NE(bad.find("ORA-01722"), std::string::npos) << bad;
}

TEST_F(SuiteDriverOracleRules, ToCharOfADateWithoutAMaskUsesTheSessionDateFormat) {
    // Without a mask, a date prints in the session format without its time of day. A TRUNC of a
    // number stays a number, and row 1's 2 / 4 prints as ",5", with a decimal comma and no leading
    // zero.
    EXPECT_EQ(value("SELECT TO_CHAR(SYSDATE) FROM DUAL"), "15/12/2026");
    EXPECT_EQ(value("SELECT TO_CHAR(TO_DATE('03/01/2027 10:00', 'DD/MM/YYYY HH24:MI')) FROM DUAL"),
              "03/01/2027");
    EXPECT_EQ(value("SELECT TO_CHAR(TRUNC(SYSDATE)) FROM DUAL"), "15/12/2026");
    EXPECT_EQ(value("SELECT TO_CHAR(TRUNC(2.5)) FROM DUAL"), "2") << "a number stays one";
    EXPECT_EQ(value("SELECT TO_CHAR(QTD / 4) FROM T WHERE ID = 1"), ",5");
}

// A block that commits ends the caller's transaction; what runs after it is a new one that
// the caller still commits or rolls back.
TEST_F(SuiteDriverOracleRules, RollbackAfterASelfCommittingBlockUndoesWhatFollowed) {
    // The block's COMMIT also commits the earlier 'antes' update, so the rollback undoes only row
    // 3's update and row 1's deletion, which came after it.
    db.startTransaction();
    db.execute("UPDATE T SET NOME = 'antes' WHERE ID = 1");
    db.execute("BEGIN UPDATE T SET NOME = 'bloco' WHERE ID = 2; COMMIT; END;");
    db.execute("UPDATE T SET NOME = 'depois' WHERE ID = 3");
    db.execute("DELETE FROM T WHERE ID = 1");
    // A transaction is still open after the block, which shows that the statements after it
    // started a new one.
    ASSERT_TRUE(db.inTransaction());
    db.rollback();
    EXPECT_EQ(value("SELECT NOME FROM T WHERE ID = 1"), "antes");
    EXPECT_EQ(value("SELECT NOME FROM T WHERE ID = 2"), "bloco");
    EXPECT_EQ(value("SELECT NOME FROM T WHERE ID = 3"), "Lima");

    {
        // A guard-managed transaction behaves the same way: committing after a self-committing
        // block keeps the later update, and no transaction is left open afterwards.
        db::TransactionGuard transaction(db);
        db.execute("BEGIN UPDATE T SET NOME = 'x' WHERE ID = 2; COMMIT; END;");
        db.execute("UPDATE T SET NOME = 'kept' WHERE ID = 3");
        transaction.commit();
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(value("SELECT NOME FROM T WHERE ID = 3"), "kept");
}

}  // namespace
}  // namespace zentro::suite::testing
