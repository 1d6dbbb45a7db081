/*
 * Checks two text helpers: SubstituiTexto, driven by a table of ReplaceCase rows through a
 * value-parameterized suite, and Iif, which picks one of two values by a condition. Each row
 * carries its own name, which becomes both the generated test name and the printed parameter, so a
 * failure points straight at the case.
 */
#include <gtest/gtest.h>

#include <string>

#include "session/TextFunctions.h"

using zentro::session::Iif;
using zentro::session::SubstituiTexto;

namespace {

// One replacement row: the input text, the substring searched, what replaces it and the expected
// result; name becomes the suffix of the generated test.
struct ReplaceCase {
    const char* name;
    std::string text;
    std::string searched;
    std::string replacement;
    std::string expected;
};

// Lets GoogleTest print a failing parameter as its name instead of a byte dump of the struct.
void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class SubstituiTextoTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(SubstituiTextoTest, ReplacesEveryOccurrenceOnce) {
    const auto& c = GetParam();
    EXPECT_EQ(SubstituiTexto(c.text, c.searched, c.replacement), c.expected);
}

// The rows pin the scanning rules: matching resumes after each replaced piece, so "aaaa" with "aa"
// gives "bb" and "aaa" gives "ba"; inserted text is not searched again, so "ab" with "a" to "aa"
// gives "aab"; an empty search string leaves the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubstituiTextoTest,
    testing::Values(ReplaceCase{"HyphenDoubled", "a-b-c", "-", "--", "a--b--c"},
                    ReplaceCase{"HyphensAtEdges", "-x-", "-", "--", "--x--"},
                    ReplaceCase{"NotOverlapping", "aaaa", "aa", "b", "bb"},
                    ReplaceCase{"OddRunLeavesRest", "aaa", "aa", "b", "ba"},
                    ReplaceCase{"CaseSensitive", "Abc abc", "abc", "X", "Abc X"},
                    ReplaceCase{"NoOccurrence", "texto", "z", "y", "texto"},
                    ReplaceCase{"EmptySearchedUnchanged", "abc", "", "X", "abc"},
                    ReplaceCase{"EmptyText", "", "a", "b", ""},
                    ReplaceCase{"RemoveOccurrences", "*BDE*LANGUAGE*BDE*", "*BDE*", "", "LANGUAGE"},
                    ReplaceCase{"AccentedText", "ação-ção", "ção", "cao", "acao-cao"},
                    ReplaceCase{"ReplacementContainsSearched", "ab", "a", "aa", "aab"}),
    [](const auto& info) { return std::string(info.param.name); });

// Any condition convertible to bool works: 0 picks the second value, while a nonzero value such as
// 7 picks the first.
TEST(IifTest, ChoosesByTheCondition) {
    EXPECT_EQ(Iif(true, std::string("sim"), std::string("não")), "sim");
    EXPECT_EQ(Iif(false, std::string("sim"), std::string("não")), "não");
    EXPECT_EQ(Iif(0, 1.5, 2.5), 2.5);
    EXPECT_EQ(Iif(7, 1.5, 2.5), 1.5);
}

}  // namespace
