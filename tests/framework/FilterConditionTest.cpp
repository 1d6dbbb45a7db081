/*
 * Checks that conditionLine and filterSection turn criteria rows into lines of a SQL WHERE
 * section. A row holds a connector, a column, an operator and two values, and each expected line
 * is compared as exact text. One parameterised table pairs each row with either the line it must
 * give or the message of the FilterError it must raise, and a single test body accepts whichever
 * happens. Columns are resolved through fieldOf, a fixed list of five typed fields, so the column
 * type decides quoting, number checks and date conversion. Further tests cover an unknown column,
 * several rows forming one section, and the list of operator names.
 */
#include <gtest/gtest.h>

#include "framework/FilterCondition.h"
#include "framework/FilterError.h"
#include "platform/db/DatabaseError.h"

namespace zentro::framework {
namespace {

using db::FieldType;

// Resolves a column name case-insensitively and returns the stored definition, so "nome" yields
// the field spelled "NOME"; the NameTakesTheQuerysSpelling case depends on this. Sizes are
// compared first because the three-iterator std::equal reads as many characters of field.name as
// name has. An unmatched name throws db::DatabaseError, not FilterError.
db::FieldDef fieldOf(std::string_view name) {
    // The last entry has a double quote inside its name so that the column-quoting case can show
    // the quote doubled.
    static const std::vector<db::FieldDef> fields{{"NOME", FieldType::Text, 40},
                                                  {"ID", FieldType::Integer, 0},
                                                  {"CODIGO", FieldType::Float, 0},
                                                  {"DATA_ABATE", FieldType::DateTime, 0},
                                                  {"A\"B", FieldType::Text, 0}};
    for (const auto& field : fields) {
        if (name.size() == field.name.size() &&
            std::equal(name.begin(), name.end(), field.name.begin(),
                       [](char a, char b) { return std::toupper(a) == std::toupper(b); })) {
            return field;
        }
    }
    throw db::DatabaseError("Campo '" + std::string(name) + "' não encontrado");
}

// The first flag marks the first row of a section, which gets no connector: true gives "  \"NOME\"
// ...", false gives "AND  ..." or "OR  ...".
struct ConditionCase {
    const char* name;
    CriteriaRow row;
    bool first;
    const char* expected;  // the line, or the message of the rejection
};

// Lets gtest name a failing case by its name field instead of dumping the struct.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.name;
}

class Condition : public ::testing::TestWithParam<ConditionCase> {};

// Passes when the call returns the expected line, or when it throws a FilterError whose message
// equals expected. A case expecting a line that gets a rejection fails on the message comparison,
// and the reverse fails on the line comparison. Other exception types are not caught and fail the
// test.
TEST_P(Condition, GivesTheExactLineOrTheMessage) {
    const ConditionCase& c = GetParam();
    try {
        EXPECT_EQ(conditionLine(c.row, c.first, fieldOf), c.expected);
    } catch (const FilterError& rejected) {
        EXPECT_STREQ(rejected.what(), c.expected);
    }
}

// Short aliases for the two rejection messages used throughout the table.
const char* const kBadDate = kInvalidDateText;
const char* const kBad = kInvalidCriterionText;

// Dates are padded, so "5/3/2026" becomes '05/03/2026' inside TO_DATE, while "31/02/2026",
// "01/01/26" and a trailing time are refused with the date message. Numbers keep their spelling
// (+1.50 stays +1.50), but 1e5, 0x10, inf, nan, "1." and the empty string are refused. The last
// lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Operators, Condition,
    ::testing::Values(
        ConditionCase{"TextEqual", {"E", "NOME", "IGUAL", "Boi", ""}, true, "  \"NOME\" = 'Boi'"},
        ConditionCase{"TrimmedValuesAndNames",
                      {"E", " NOME ", " IGUAL ", "  Boi  ", ""},
                      true,
                      "  \"NOME\" = 'Boi'"},
        ConditionCase{"NameTakesTheQuerysSpelling",
                      {"E", "nome", "IGUAL", "x", ""},
                      true,
                      "  \"NOME\" = 'x'"},
        ConditionCase{"AndConnector", {"E", "ID", "DIFERENTE", "7", ""}, false, "AND  \"ID\" <> 7"},
        ConditionCase{"OrConnector", {"OU", "ID", "MAIOR", "-7", ""}, false, "OR  \"ID\" > -7"},
        ConditionCase{"GreaterOrEqual",
                      {"E", "CODIGO", "MAIOR IGUAL", "+1.50", ""},
                      true,
                      "  \"CODIGO\" >= +1.50"},
        ConditionCase{"Less", {"E", "CODIGO", "MENOR", "3", ""}, true, "  \"CODIGO\" < 3"},
        ConditionCase{
            "LessOrEqual", {"E", "CODIGO", "MENOR IGUAL", "3.0", ""}, true, "  \"CODIGO\" <= 3.0"},
        ConditionCase{
            "Contains", {"E", "NOME", "CONTENDO", "oi", ""}, true, "  \"NOME\" LIKE '%oi%'"},
        ConditionCase{
            "StartsWith", {"E", "NOME", "INICIADO", "B", ""}, true, "  \"NOME\" LIKE 'B%'"},
        ConditionCase{
            "EndsWith", {"E", "NOME", "FINALIZADO", "i", ""}, true, "  \"NOME\" LIKE '%i'"},
        ConditionCase{
            "NullHasNoValue", {"E", "NOME", "NULO", "ignored", "x"}, true, "  \"NOME\" IS NULL "},
        ConditionCase{
            "NumericList", {"E", "ID", "DENTRO", "1, 2,3", ""}, true, "  \"ID\" IN (1,2,3)"},
        ConditionCase{"TextListQuotesEachItem",
                      {"E", "NOME", "DENTRO", "a'b, c", ""},
                      true,
                      "  \"NOME\" IN ('a''b','c')"},
        ConditionCase{
            "NumericRange", {"E", "ID", "ENTRE", "1", " 9 "}, true, "  \"ID\" BETWEEN 1 AND 9"},
        ConditionCase{"TextRangeQuotesBothBounds",
                      {"E", "NOME", "ENTRE", "a'", "z'"},
                      true,
                      "  \"NOME\" BETWEEN 'a''' AND 'z'''"},
        ConditionCase{"DateWithShortDayAndMonth",
                      {"E", "DATA_ABATE", "IGUAL", "5/3/2026", ""},
                      true,
                      "  \"DATA_ABATE\" = TO_DATE('05/03/2026','DD-MM-YYYY')"},
        ConditionCase{"DateRange",
                      {"E", "DATA_ABATE", "ENTRE", "01/02/2026", "28/02/2026"},
                      true,
                      "  \"DATA_ABATE\" BETWEEN TO_DATE('01/02/2026','DD-MM-YYYY') AND "
                      "TO_DATE('28/02/2026','DD-MM-YYYY')"},
        ConditionCase{"QuoteInTextIsDoubled",
                      {"E", "NOME", "IGUAL", "O'Neil", ""},
                      true,
                      "  \"NOME\" = 'O''Neil'"},
        ConditionCase{"InjectionStaysInsideTheLiteral",
                      {"E", "NOME", "IGUAL", "x' OR '1'='1", ""},
                      true,
                      "  \"NOME\" = 'x'' OR ''1''=''1'"},
        ConditionCase{"QuoteDoubledAfterPercent",
                      {"E", "NOME", "CONTENDO", "'", ""},
                      true,
                      "  \"NOME\" LIKE '%''%'"},
        ConditionCase{"QuoteInColumnNameIsDoubled",
                      {"E", "A\"B", "IGUAL", "1", ""},
                      true,
                      "  \"A\"\"B\" = '1'"},
        ConditionCase{"NumberWithInjection", {"E", "ID", "IGUAL", "1 OR 1=1", ""}, true, kBad},
        ConditionCase{"NumberInf", {"E", "CODIGO", "IGUAL", "inf", ""}, true, kBad},
        ConditionCase{"NumberNan", {"E", "CODIGO", "IGUAL", "nan", ""}, true, kBad},
        ConditionCase{"NumberExponent", {"E", "CODIGO", "IGUAL", "1e5", ""}, true, kBad},
        ConditionCase{"NumberHex", {"E", "ID", "IGUAL", "0x10", ""}, true, kBad},
        ConditionCase{"NumberDotOnly", {"E", "CODIGO", "IGUAL", "1.", ""}, true, kBad},
        ConditionCase{"NumberEmpty", {"E", "ID", "IGUAL", "", ""}, true, kBad},
        ConditionCase{"NumberContainsPercent", {"E", "ID", "CONTENDO", "5", ""}, true, kBad},
        ConditionCase{"ListItemInjection", {"E", "ID", "DENTRO", "1,2) OR (1=1", ""}, true, kBad},
        ConditionCase{"RangeUpperInjection", {"E", "ID", "ENTRE", "1", "2 OR 1=1"}, true, kBad},
        ConditionCase{"DateText", {"E", "DATA_ABATE", "IGUAL", "ontem", ""}, true, kBadDate},
        ConditionCase{
            "DateNotReal", {"E", "DATA_ABATE", "IGUAL", "31/02/2026", ""}, true, kBadDate},
        ConditionCase{"DateWithInjection",
                      {"E", "DATA_ABATE", "IGUAL", "01/01/2026') OR ('1'='1", ""},
                      true,
                      kBadDate},
        ConditionCase{
            "DateWithTime", {"E", "DATA_ABATE", "IGUAL", "01/01/2026 10:00", ""}, true, kBadDate},
        ConditionCase{
            "DateTwoDigitYear", {"E", "DATA_ABATE", "IGUAL", "01/01/26", ""}, true, kBadDate},
        ConditionCase{"UnknownOperator", {"E", "NOME", "PARECIDO", "x", ""}, true, kBad},
        ConditionCase{"UnknownConnector", {"X", "NOME", "IGUAL", "x", ""}, false, kBad}),
    [](const auto& info) { return std::string(info.param.name); });

// A column name carrying quotes and SQL text matches no field, so the lookup's DatabaseError
// leaves conditionLine as a DatabaseError.
TEST(Condition, UnknownColumnRaisesTheFieldNotFoundError) {
    EXPECT_THROW(conditionLine({"E", "NOME\" = 'x' OR \"ID", "IGUAL", "1", ""}, true, fieldOf),
                 db::DatabaseError);
}

// The first row's connector OU is dropped and each later row keeps its own, after the comment line
// and the WHERE header. An empty list gives no lines at all, not a bare WHERE.
TEST(FilterSection, RowsBecomeTheWhereSectionInOrder) {
    const std::vector<CriteriaRow> rows{{"OU", "NOME", "IGUAL", "a", ""},
                                        {"E", "ID", "MAIOR", "1", ""},
                                        {"OU", "ID", "NULO", "", ""}};
    EXPECT_EQ(filterSection(rows, fieldOf),
              (SqlLines{"/* Clausula WHERE */", "WHERE ", "  \"NOME\" = 'a'", "AND  \"ID\" > 1",
                        "OR  \"ID\" IS NULL "}));
    EXPECT_TRUE(filterSection({}, fieldOf).empty());
}

// Twelve names in plain string order, which puts CONTENDO first and NULO last.
TEST(FilterSection, OperatorsAreListedAlphabetically) {
    const auto& names = filterOperators();
    ASSERT_EQ(names.size(), 12u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(names.front(), "CONTENDO");
    EXPECT_EQ(names.back(), "NULO");
}

}  // namespace
}  // namespace zentro::framework
