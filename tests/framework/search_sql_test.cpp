/*
 * Tests the SQL-building helpers of the search framework. One helper turns a column, a word, a
 * letter case and an operator name into a single WHERE line, and others quote literals and column
 * names. A caller's statement is wrapped between WHERE and ORDER BY marker lines, and what follows
 * those markers is replaced on each repeated search or sort. The expected strings pin the
 * contract: the word is trimmed and folded to the case of the column wrapper, single quotes in
 * values are doubled, and double quotes in column names are doubled, so injected text stays inside
 * one literal or identifier.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/PesquisaSql.h"

namespace zentro::framework::pesquisa {
namespace {

// One row of the parameterized table: the operator name as the dialog offers it, the case mode,
// the typed word and the exact line expected, trailing space included.
struct ConditionCase {
    const char* operador;
    LetterCase letterCase;
    const char* word;
    const char* expected;
};

class SearchConditionTest : public ::testing::TestWithParam<ConditionCase> {};

// Every case searches "Descrição", so each expected line also checks that a non-ASCII column name
// is quoted unchanged.
TEST_P(SearchConditionTest, BuildsTheConditionLine) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(searchConditionLine("Descrição", c.word, c.letterCase, c.operador), c.expected);
}

// The LIKE-style operators place % by name: Contendo on both sides, Iniciado after, Finalizado
// before; comparisons pass straight through. Maiuscula wraps the column in Upper and upper-cases
// the word, accents included ("água" becomes 'ÁGUA'). "  spaced  " loses its spaces, and an empty
// Contendo word gives '%%', which matches every non-null value.
INSTANTIATE_TEST_SUITE_P(
    OperatorsCasesAndQuotes, SearchConditionTest,
    ::testing::Values(
        ConditionCase{"Contendo", LetterCase::Maiuscula, "água",
                      "WHERE Upper(\"Descrição\") LIKE '%ÁGUA%' "},
        ConditionCase{"Iniciado", LetterCase::Minuscula, "TERRA",
                      "WHERE Lower(\"Descrição\") LIKE 'terra%' "},
        ConditionCase{"Finalizado", LetterCase::Identico, "Água",
                      "WHERE \"Descrição\" LIKE '%Água' "},
        ConditionCase{"=", LetterCase::Maiuscula, "d'água",
                      "WHERE Upper(\"Descrição\") = 'D''ÁGUA' "},
        ConditionCase{"<", LetterCase::Identico, "b", "WHERE \"Descrição\" < 'b' "},
        ConditionCase{"<=", LetterCase::Minuscula, "B", "WHERE Lower(\"Descrição\") <= 'b' "},
        ConditionCase{">", LetterCase::Identico, "  spaced  ", "WHERE \"Descrição\" > 'spaced' "},
        ConditionCase{">=", LetterCase::Maiuscula, "x", "WHERE Upper(\"Descrição\") >= 'X' "},
        ConditionCase{"<>", LetterCase::Identico, "it's", "WHERE \"Descrição\" <> 'it''s' "},
        ConditionCase{"Contendo", LetterCase::Identico, "'; DELETE FROM T; --",
                      "WHERE \"Descrição\" LIKE '%''; DELETE FROM T; --%' "},
        ConditionCase{"Contendo", LetterCase::Maiuscula, "",
                      "WHERE Upper(\"Descrição\") LIKE '%%' "}));

// Each quote is doubled: "O'Neil's" holds two, giving 'O''Neil''s'. A column name that tries to
// close its quotes with ") OR (1=1" stays one identifier.
TEST(SearchSqlTest, QuotesLiteralsAndColumnNames) {
    EXPECT_EQ(sqlStringLiteral("O'Neil's"), "'O''Neil''s'");
    EXPECT_EQ(sqlStringLiteral(""), "''");
    EXPECT_EQ(quotedColumn("Sigla"), "\"Sigla\"");
    EXPECT_EQ(quotedColumn("A\"B"), "\"A\"\"B\"");
    EXPECT_EQ(searchConditionLine("X\") OR (1=1", "a", LetterCase::Identico, "="),
              "WHERE \"X\"\") OR (1=1\" = 'a' ");
}

// The operator must equal a list entry exactly; raw SQL "LIKE" and an entry with a trailing space
// are both refused, so the operator is neither trimmed nor case-folded.
TEST(SearchSqlTest, RefusesAnOperatorOutsideTheList) {
    EXPECT_THROW(Predicado("LIKE", "x"), std::invalid_argument);
    EXPECT_THROW(Predicado("Contendo ", "x"), std::invalid_argument);
}

// Plain wrapping selects * from the statement as a subquery, while aliased wrapping names it T;
// both are followed by the two markers. A sort line is added only when the initial sort column is
// non-blank after trimming: "  Nome \"X\" " becomes "Nome ""X""" in quotes, and "   " adds
// nothing, leaving five lines.
TEST(SearchSqlTest, WrapsTheCallersStatementWithMarkersAndInitialSort) {
    EXPECT_EQ(wrappedStatement("SELECT 1 A FROM DUAL", kPlainWrapping),
              (SqlLines{"SELECT * FROM (", "SELECT 1 A FROM DUAL", ")", "/* Clausula WHERE */",
                        "/* Clausula ORDER BY */"}));
    EXPECT_EQ(wrappedStatement("S", kAliasedWrapping, "  Nome \"X\" "),
              (SqlLines{"SELECT T.*  FROM (", "S", ") T ", "/* Clausula WHERE */",
                        "/* Clausula ORDER BY */", "ORDER BY \"Nome \"\"X\"\"\""}));
    EXPECT_EQ(wrappedStatement("S", kPlainWrapping, "   ").size(), 5u);
}

// Across several searches and sorts, only the last condition's lines (two here) sit between the
// markers, and only the last ORDER BY follows its marker; the initial sort on "A" is replaced too,
// not kept.
TEST(SearchSqlTest, SearchingAndSortingAgainKeepOneConditionAndOneSort) {
    SqlLines lines = wrappedStatement("S", kPlainWrapping, "A");
    replaceSearchCondition(lines, {"WHERE \"A\" = '1' "});
    replaceSort(lines, "B");
    replaceSearchCondition(lines, {"WHERE \"A\" = '2' ", " AND \"ATIVO\" = 1 "});
    replaceSearchCondition(lines, {"WHERE \"A\" = '3' ", " AND \"ATIVO\" = 0 "});
    replaceSort(lines, "C");
    EXPECT_EQ(lines,
              (SqlLines{"SELECT * FROM (", "S", ")", "/* Clausula WHERE */", "WHERE \"A\" = '3' ",
                        " AND \"ATIVO\" = 0 ", "/* Clausula ORDER BY */", "ORDER BY \"C\""}));
}

// A marker counts anywhere inside a line, and the index of the last such line is returned, or -1
// when there is none. Replacing on a statement without markers throws instead of appending.
TEST(SearchSqlTest, FindsTheLastMarkerAndRefusesAStatementWithout) {
    const SqlLines lines{"x /* Clausula WHERE */", "y", "/* Clausula WHERE */ z"};
    EXPECT_EQ(lastLineContaining(lines, kWhereMarker), 2);
    EXPECT_EQ(lastLineContaining(lines, kOrderByMarker), -1);
    SqlLines bare{"SELECT 1 FROM DUAL"};
    EXPECT_THROW(replaceSearchCondition(bare, {"WHERE 1=1"}), std::logic_error);
    EXPECT_THROW(replaceSort(bare, "A"), std::logic_error);
}

// A word that holds a marker's text is a value: searching again or sorting still finds the
// real markers, so the statement keeps one condition and one sort.
TEST(SearchSqlTest, MarkerTextInTheWordIsNoMarker) {
    for (const char* word : {"/* Clausula WHERE */", "/* Clausula ORDER BY */"}) {
        SqlLines lines = wrappedStatement("S", kPlainWrapping);
        // Identico with "=" keeps the word as typed, so the condition's literal carries the marker
        // text verbatim.
        const std::string condition = searchConditionLine("A", word, LetterCase::Identico, "=");
        replaceSearchCondition(lines, {condition});
        replaceSort(lines, "B");
        replaceSearchCondition(lines, {condition});
        replaceSort(lines, "C");
        EXPECT_EQ(lines, (SqlLines{"SELECT * FROM (", "S", ")", "/* Clausula WHERE */", condition,
                                   "/* Clausula ORDER BY */", "ORDER BY \"C\""}))
            << word;
    }
}

}  // namespace
}  // namespace zentro::framework::pesquisa
