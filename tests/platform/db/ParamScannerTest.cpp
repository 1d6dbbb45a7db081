/*
 * Table-driven test of scanParameterNames. Each case gives a statement and the names it should
 * report. Names are reported in order of first appearance, once per name regardless of case, and
 * text inside literals, quoted names and comments is skipped. The label names each generated test.
 * A separate test checks nameKey and sameName, the case folding used for names.
 */
#include <gtest/gtest.h>

#include "platform/db/ParamScanner.h"

namespace zentro::db {
namespace {

// expected keeps each name as first written; a later use in another case is not reported again.
struct ScanCase {
    const char* label;
    const char* sql;
    std::vector<std::string> expected;
};

class ParamScannerTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ParamScannerTest, FindsNamedParameters) {
    EXPECT_EQ(scanParameterNames(GetParam().sql), GetParam().expected) << GetParam().sql;
}

// The "no" cases put a colon where it is not a parameter: inside literals, quoted identifiers and
// comments, in := and time formats, standing alone, or after an unterminated quote that takes in
// the rest.
INSTANTIATE_TEST_SUITE_P(
    Statements, ParamScannerTest,
    ::testing::Values(
        ScanCase{"plain", "select * from t where a = :A and b = :b_2", {"A", "b_2"}},
        ScanCase{"numbered", "select c from t where k = :1", {"1"}},
        ScanCase{"repeatedIgnoringCase",
                 "O.ID = DECODE(:ID_LINHA,0,O.ID,:ID_LINHA) and x = :id_linha",
                 {"ID_LINHA"}},
        ScanCase{"stringLiteral", "select ':no' || 'it''s :no' from t where a=:yes", {"yes"}},
        ScanCase{"quotedName", "select \"A:B\" from t where \"x\"\"y:z\" = :P", {"P"}},
        ScanCase{"lineComment", "select 1 -- where :no\nfrom t where a = :yes", {"yes"}},
        ScanCase{"blockComment", "select /*PRG#3281 :no */ 1 from t where a=:yes", {"yes"}},
        ScanCase{"assignment", "begin v := :valor; end;", {"valor"}},
        ScanCase{"timeFormat", "select to_char(d, 'HH24:MI:SS') from t where d > :D", {"D"}},
        ScanCase{"unterminatedLiteral", "select ':a from t", {}},
        ScanCase{"colonAlone", "select a : b from t", {}},
        ScanCase{"oldPrefix", "update t set a = :A where k = :OLD_K", {"A", "OLD_K"}},
        ScanCase{"adjacentToParens", "f(:a,:b)", {"a", "b"}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.label); });

TEST(NameKey, UpperCasesAndComparesWithoutCase) {
    EXPECT_EQ(nameKey("Data_Base"), "DATA_BASE");
    EXPECT_TRUE(sameName("data_base", "DATA_BASE"));
    EXPECT_FALSE(sameName("data_base", "data_bas"));
}

}  // namespace
}  // namespace zentro::db
