/*
 * Checks the helpers that edit a SELECT kept as a list of lines. The layout is the statement body,
 * then a "Clausula WHERE" marker line with an optional filter, then a "Clausula ORDER BY" marker
 * line with the sort. withSortSection writes or replaces the sort section, and splitSections cuts
 * a statement into body and sort. lastMarkerLine finds the last real marker, and hasFilterSection
 * tells whether a condition follows the WHERE marker. Marker text on the first line, or inside
 * literals, quoted names or other comments, is not taken as a marker.
 */
#include <gtest/gtest.h>

#include "framework/SqlSections.h"

namespace zentro::framework {
namespace {

// One table row holds the statement before, the field and direction passed, and the exact lines
// expected after.
struct SortCase {
    const char* name;
    SqlLines before;
    const char* field;
    const char* direction;
    SqlLines after;
};

// Google Test prints a parameter with PrintTo in failure messages; printing only the name keeps
// them short.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortRewrite : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRewrite, GivesTheExactLines) {
    const SortCase& c = GetParam();
    // An empty direction adds nothing after the quoted name.
    EXPECT_EQ(withSortSection(c.before, c.field, c.direction), c.after);
}

// The base statement has no markers, and any section belongs after its closing ") X".
const SqlLines kBase{"select * from (", "  select ID from T where ID > :MINIMO", ") X"};

// lines is taken by value so the caller's vector stays unchanged; more is appended at its end.
SqlLines plus(SqlLines lines, const SqlLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// When no marker is found, both markers and the ORDER BY line are appended. A marker on the first
// line counts as none. A quote inside the field name is doubled, so A"B becomes "A""B". The last
// argument names each instance after its case; Google Test requires those names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortRewrite,
    ::testing::Values(
        SortCase{
            "NoMarkersGetsThreeLines", kBase, "NOME", "",
            plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""})},
        SortCase{
            "SecondColumnReplacesTheSortSection",
            plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}),
            "ID", "",
            plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"ID\""})},
        SortCase{"FilterSectionStaysInPlace",
                 plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"ID\" = 1",
                              "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}),
                 "ID", "",
                 plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"ID\" = 1",
                              "/* Clausula ORDER BY */", "ORDER BY \"ID\""})},
        SortCase{
            "MarkersWrittenBeforehandAreUsed",
            plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */"}), "ID", "",
            plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"ID\""})},
        SortCase{"MarkerOnTheFirstLineCountsAsNone",
                 {"/* Clausula ORDER BY */ select ID from T"},
                 "ID",
                 "",
                 {"/* Clausula ORDER BY */ select ID from T", "/* Clausula WHERE */",
                  "/* Clausula ORDER BY */", "ORDER BY \"ID\""}},
        SortCase{"QuoteInsideTheNameIsDoubled", kBase, "A\"B", "",
                 plus(kBase,
                      {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"A\"\"B\""})},
        SortCase{"DirectionFollowsTheName", kBase, "ID", "DESC",
                 plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                              "ORDER BY \"ID\" DESC"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortRewrite, RepeatedClicksDoNotGrowTheStatement) {
    SqlLines lines = kBase;
    for (const char* field : {"ID", "NOME", "ID", "ID"}) {
        // Each call replaces the sort section instead of adding to it, so after four calls only
        // the three appended lines remain, ending with the last field.
        lines = withSortSection(lines, field);
    }
    EXPECT_EQ(lines.size(), kBase.size() + 3);
    EXPECT_EQ(lines.back(), "ORDER BY \"ID\"");
}

TEST(StatementSections, SplitsBodyAndSortAndDropsTheFilter) {
    // The filter between the markers lands in neither part. body holds the lines before the WHERE
    // marker, and sort holds the ORDER BY marker and what follows it.
    const auto sections =
        splitSections(plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"ID\" = 1",
                                   "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(sections.body, kBase);
    EXPECT_EQ(sections.sort, (SqlLines{"/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));

    // Without markers, the whole statement is body and sort is empty.
    const auto plain = splitSections(kBase);
    EXPECT_EQ(plain.body, kBase);
    EXPECT_TRUE(plain.sort.empty());
}

TEST(StatementSections, LastMarkerLineIgnoresTheFirstLine) {
    // Index 0 is never a marker, so a single marker line gives -1. With two marker lines, the
    // later one, index 3, is returned.
    EXPECT_EQ(lastMarkerLine({"/* Clausula WHERE */"}, kWhereMarker), -1);
    EXPECT_EQ(
        lastMarkerLine({"x", "/* Clausula WHERE */", "y", "/* Clausula WHERE */"}, kWhereMarker),
        3);
    EXPECT_EQ(lastMarkerLine(kBase, kOrderByMarker), -1);
}

TEST(StatementSections, AFilterSectionIsAConditionAfterTheWhereMarker) {
    const SqlLines sortOnly = withSortSection(kBase, "ID");
    const SqlLines filtered = plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"ID\" = 1"});
    // A filter is recognised by a condition after the WHERE marker, not by the marker alone, and a
    // sort section after a filter does not hide it.
    EXPECT_FALSE(hasFilterSection(kBase));
    EXPECT_FALSE(hasFilterSection(sortOnly)) << "a sort adds the marker alone";
    EXPECT_TRUE(hasFilterSection(filtered));
    EXPECT_TRUE(hasFilterSection(withSortSection(filtered, "NOME")));
    EXPECT_FALSE(hasFilterSection(
        plus(kBase, {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"ID\""})));
}

// Marker text typed as a value sits inside a literal (or a quoted name, or another
// comment): it is no marker, so the filter and sort sections stay where they are.
TEST(StatementSections, MarkerTextInsideALiteralIsNoMarker) {
    struct Case {
        const char* name;
        SqlLines lines;
        std::string_view marker;
        int wanted;
    };
    const Case cases[] = {
        {"literal",
         {"x", "/* Clausula WHERE */", "  \"A\" = '/* Clausula WHERE */'"},
         kWhereMarker,
         1},
        {"literal with a doubled quote",
         {"x", "/* Clausula WHERE */", "  \"A\" = 'it''s /* Clausula ORDER BY */'"},
         kOrderByMarker,
         -1},
        {"literal over two lines",
         {"x", "where A = 'one", "/* Clausula WHERE */ two'"},
         kWhereMarker,
         -1},
        {"quoted name", {"x", "select \"/* Clausula ORDER BY */\" from T"}, kOrderByMarker, -1},
        {"inside another comment", {"x", "/* a /* Clausula WHERE */"}, kWhereMarker, -1},
        {"line comment", {"x", "-- /* Clausula WHERE */"}, kWhereMarker, -1},
        {"after a literal", {"x", "'a' /* Clausula WHERE */"}, kWhereMarker, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lastMarkerLine(c.lines, c.marker), c.wanted) << c.name;
    }

    const SqlLines filtered =
        plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = '/* Clausula ORDER BY */'"});
    // The ORDER BY text inside the filter's literal is not taken for a sort section, so the sort
    // is appended after the filter.
    const auto sorted = withSortSection(filtered, "ID");
    EXPECT_EQ(sorted, plus(filtered, {"/* Clausula ORDER BY */", "ORDER BY \"ID\""}))
        << "the value stays in the filter and the sort is appended after it";
    const auto sections = splitSections(sorted);
    EXPECT_EQ(sections.body, kBase);
    EXPECT_EQ(sections.sort, (SqlLines{"/* Clausula ORDER BY */", "ORDER BY \"ID\""}));

    const SqlLines onlyValue =
        plus(kBase, {"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = '/* Clausula WHERE */'"});
    // A WHERE marker inside a literal likewise leaves the real one at index 3 as the start of the
    // filter, so the body is still kBase.
    EXPECT_EQ(withSortSection(onlyValue, "ID"),
              plus(onlyValue, {"/* Clausula ORDER BY */", "ORDER BY \"ID\""}));
    EXPECT_EQ(splitSections(onlyValue).body, kBase);
}

}  // namespace
}  // namespace zentro::framework
