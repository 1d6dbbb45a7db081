#include <gtest/gtest.h>

#include <string>

#include "DbTestSupport.h"
#include "RecordingDriver.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace zentro::db {
namespace {

using Kind = ScriptStep::Kind;

class ScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::run(host.get(), "create table T (A integer primary key, B text)");
        db.adoptHandle(host.get());
    }
    std::string rows() {
        return test::scalar(host.get(),
                            "select group_concat(A, ',') from (select A from T order by A)");
    }
    int exec(const std::string& sql, Bindings params = {}) { return db.execute(sql, params); }

    test::HostConnection host = test::openMemory();
    std::shared_ptr<test::RecordingDriver> driver = std::make_shared<test::RecordingDriver>();
    Database db{"Data_Base", driver};
};

TEST_F(ScriptTest, StepsRunInOrderBindingOnlyTheParametersEachUses) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (:A)"},
                                {Kind::Sql, "insert into T (A, B) values (:A + 1, :b)"},
                                {Kind::Sql, "update T set B = 'x' where A = 1"}});
    // The block's own text names no parameters: values come from the caller.
    EXPECT_EQ(db.execute("BLOCO", {{"a", Value(1)}, {"B", Value("dois")}}), 3);
    EXPECT_EQ(rows(), "1,2");
    EXPECT_EQ(test::scalar(host.get(), "select B from T where A = 2"), "dois");
    EXPECT_EQ(driver->ended, std::vector<bool>{true}) << "the block's own transaction ended";
}

TEST_F(ScriptTest, AFailingBlockLeavesNothingBehind) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (1)"},
                                {Kind::Sql, "insert into T (A) values (1)"}});
    EXPECT_THROW(exec("BLOCO"), DatabaseError);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(driver->ended, std::vector<bool>{false});
}

TEST_F(ScriptTest, CommitStepEndsTheOpenTransactionAndKeepsWhatCameBefore) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (2)"},
                                {Kind::Commit, ""},
                                {Kind::Sql, "insert into T (A) values (3)"},
                                {Kind::Sql, "insert into T (A) values (3)"}});
    db.startTransaction();
    exec("insert into T (A) values (1)");
    EXPECT_THROW(exec("BLOCO"), DatabaseError);
    EXPECT_TRUE(db.inTransaction()) << "the caller still ends what follows the block's commit";
    EXPECT_EQ(rows(), "1,2") << "the work after the commit was undone";
    EXPECT_EQ(driver->ended, std::vector<bool>{true}) << "only the block's commit ended one";
    db.rollback();
    EXPECT_EQ(rows(), "1,2") << "the rollback cannot undo what the block committed";
    EXPECT_EQ(driver->ended, (std::vector<bool>{true, false}));
}

// After a block commits the caller's work, the statements that follow are not committed
// one by one: the caller's rollback undoes them, its commit keeps them.
TEST_F(ScriptTest, StatementsAfterASelfCommittingBlockAreTheCallersToEnd) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (2)"}, {Kind::Commit, ""}});
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        test::run(host.get(), "delete from T");
        driver->ended.clear();
        db.startTransaction();
        exec("insert into T (A) values (1)");
        exec("BLOCO");
        ASSERT_TRUE(db.inTransaction());
        exec("insert into T (A) values (3)");
        exec("update T set B = 'depois' where A = 1");
        EXPECT_EQ(test::scalar(host.get(), "select count(*) from T where B = 'depois'"), "1");
        if (commit) {
            db.commit();
        } else {
            db.rollback();
        }
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(rows(), commit ? "1,2,3" : "1,2");
        EXPECT_EQ(test::scalar(host.get(), "select count(*) from T where B = 'depois'"),
                  commit ? "1" : "0");
        EXPECT_EQ(driver->ended, (std::vector<bool>{true, commit}));
    }
}

TEST_F(ScriptTest, CommitStepWithoutATransactionCommitsTheBlockSoFar) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (1)"},
                                {Kind::Commit, ""},
                                {Kind::Sql, "insert into T (A) values (1)"}});
    EXPECT_THROW(exec("BLOCO"), DatabaseError);
    EXPECT_EQ(rows(), "1");
}

TEST_F(ScriptTest, IfElseChoosesBranchesAndNests) {
    driver->addScript("BLOCO", {{Kind::If, "select :N > 0"},
                                {Kind::Sql, "insert into T (A) values (1)"},
                                {Kind::If, "select :N > 5"},
                                {Kind::Sql, "insert into T (A) values (6)"},
                                {Kind::Else, ""},
                                {Kind::Sql, "insert into T (A) values (5)"},
                                {Kind::EndIf, ""},
                                {Kind::Else, ""},
                                {Kind::Sql, "insert into T (A) values (0)"},
                                {Kind::If, "select 1"},
                                {Kind::Sql, "insert into T (A) values (-1)"},
                                {Kind::EndIf, ""},
                                {Kind::EndIf, ""}});
    struct Case {
        int n;
        const char* rows;
    };
    for (const auto& c : {Case{7, "1,6"}, Case{3, "1,5"}, Case{0, "-1,0"}}) {
        test::run(host.get(), "delete from T");
        exec("BLOCO", {{"N", Value(c.n)}});
        EXPECT_EQ(rows(), c.rows) << "N = " << c.n;
    }
}

TEST_F(ScriptTest, NullConditionIsFalse) {
    driver->addScript("BLOCO", {{Kind::If, "select null"},
                                {Kind::Sql, "insert into T (A) values (1)"},
                                {Kind::Else, ""},
                                {Kind::Sql, "insert into T (A) values (2)"},
                                {Kind::EndIf, ""}});
    exec("BLOCO");
    EXPECT_EQ(rows(), "2");
}

TEST_F(ScriptTest, UnbalancedBranchesAndMissingValuesAreErrors) {
    driver->addScript("SEM_FIM",
                      {{Kind::If, "select 1"}, {Kind::Sql, "insert into T (A) values (1)"}});
    driver->addScript("FIM_SOLTO",
                      {{Kind::Sql, "insert into T (A) values (1)"}, {Kind::EndIf, ""}});
    driver->addScript("SEM_VALOR", {{Kind::Sql, "insert into T (A) values (1)"},
                                    {Kind::Sql, "insert into T (A) values (:X)"}});
    EXPECT_THROW(exec("SEM_FIM"), DatabaseError);
    EXPECT_THROW(exec("FIM_SOLTO"), DatabaseError);
    try {
        exec("SEM_VALOR");
        FAIL() << "ran with an unbound parameter";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.statement(), "SEM_VALOR");
        EXPECT_NE(std::string(e.what()).find(":X"), std::string::npos) << e.what();
    }
    EXPECT_EQ(rows(), "");
}

TEST_F(ScriptTest, ABlockCannotBeOpenedAsAQuery) {
    driver->addScript("BLOCO", {{Kind::Sql, "insert into T (A) values (1)"}, {Kind::Commit, ""}});
    Query q(db);
    q.setText("BLOCO");
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(q.exec(), 1);
    EXPECT_EQ(rows(), "1");
}

// A NUL typed into a value that reaches a statement's text: the module's words, and
// nothing run, instead of the engine's "unrecognized token" for the text it cut there.
TEST_F(ScriptTest, ATextWithANulCharacterIsRefusedInWords) {
    using namespace std::string_literals;
    const std::string insert = "insert into T (A, B) values (1, 'a\0b')"s;
    const std::string select = "select A from T where B = 'a\0b'"s;
    for (const std::string& sql : {insert, select}) {
        try {
            if (sql == insert) {
                exec(sql);
            } else {
                Query query(db);
                query.setText(sql);
                query.open();
            }
            FAIL() << "ran a text with a NUL";
        } catch (const DatabaseError& error) {
            EXPECT_STREQ(
                error.what(),
                "Um valor informado contém um caractere nulo, que o banco de dados não aceita.");
        }
    }
    EXPECT_EQ(rows(), "");
}

}  // namespace
}  // namespace zentro::db
