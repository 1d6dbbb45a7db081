// Command-line parsing and output escaping of zentro-cli.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliError.h"
#include "RowWriter.h"
#include "ValueText.h"

namespace zentro::cli {
namespace {

using Args = std::vector<std::string>;

TEST(CliArguments, ScheduleWithEveryOption) {
    // Options may come in any order after the command. The date is written day/month/year and
    // becomes a date-only DateTime.
    const Command command =
        parseArguments({"schedule", "--db", "/tmp/x", "--company", "2", "--line", "0", "--date",
                        "15/12/2026", "--format", "csv"});
    // parseArguments answers a variant. get_if gives null when another command's arguments came
    // back, and the ASSERT then stops the test.
    const auto* args = std::get_if<ScheduleArgs>(&command);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->folder, "/tmp/x");
    EXPECT_EQ(args->company, 2);
    EXPECT_EQ(args->line, 0);
    EXPECT_EQ(args->date, db::DateTime::date(2026, 12, 15));
    EXPECT_EQ(args->format, OutputFormat::Csv);
}

TEST(CliArguments, ScheduleDefaultsToTsvAndDemoDateIsOptional) {
    const Command schedule = parseArguments(
        {"schedule", "--date", "01/02/2027", "--line", "10", "--company", "1", "--db", "d"});
    // Without --format, schedule output is TSV.
    EXPECT_EQ(std::get<ScheduleArgs>(schedule).format, OutputFormat::Tsv);

    const Command demo = parseArguments({"demo-db", "--db", "d"});
    // demo-db needs only --db, and its date stays empty unless one is given.
    EXPECT_FALSE(std::get<DemoDbArgs>(demo).date.has_value());
    const Command dated = parseArguments({"demo-db", "--db", "d", "--date", "29/02/2028"});
    // A leap day is accepted in a year that has one.
    EXPECT_EQ(std::get<DemoDbArgs>(dated).date, db::DateTime::date(2028, 2, 29));
    EXPECT_TRUE(std::holds_alternative<HelpArgs>(parseArguments({"help"})));
}

TEST(CliArguments, CloseAndReopenTakeTheScheduleAndAnOptionalYes) {
    const Command close = parseArguments(
        {"close", "--db", "d", "--company", "1", "--line", "0", "--yes", "--date", "15/12/2026"});
    const auto& closing = std::get<ClosingArgs>(close);
    EXPECT_EQ(closing.action, ClosingArgs::Action::Close);
    EXPECT_EQ(closing.folder, "d");
    EXPECT_EQ(closing.company, 1);
    EXPECT_EQ(closing.line, 0);
    EXPECT_EQ(closing.date, db::DateTime::date(2026, 12, 15));
    EXPECT_TRUE(closing.yes);

    const Command reopen = parseArguments(
        {"reopen", "--db", "d", "--company", "2", "--line", "201", "--date", "16/12/2026"});
    EXPECT_EQ(std::get<ClosingArgs>(reopen).action, ClosingArgs::Action::Reopen);
    // Without --yes the flag stays false.
    EXPECT_FALSE(std::get<ClosingArgs>(reopen).yes);
}

// One refused argument list: name labels the test instance, args is parsed, and message must
// appear in the error text.
struct BadCase {
    const char* name;
    Args args;
    const char* message;
};

class CliArgumentErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(CliArgumentErrors, ExplainInOneLine) {
    const BadCase& c = GetParam();
    try {
        // The list must be refused with a CliError. Any other exception fails the test, and an
        // accepted list reaches FAIL.
        parseArguments(c.args);
        FAIL() << "accepted";
    } catch (const CliError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        // The explanation must fit on one line, with no newline in it.
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
}

// A schedule command complete except for the date value, so with() appends the date under test and
// anything after it.
const Args kGood = {"schedule", "--db", "d", "--company", "1", "--line", "10", "--date"};

// The base is taken by value, so kGood itself is never changed.
Args with(Args args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
}

// The cases show that the day must exist in its month, only day/month/year is taken with no time
// part, and --company must be a whole number. They also show that close refuses company 0 and
// takes no --format. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliArgumentErrors,
    ::testing::Values(
        BadCase{"NoCommand", {}, "no command"},
        BadCase{"UnknownCommand", {"harvest"}, "unknown command 'harvest'"},
        BadCase{"ReportKind",
                {"report", "--db", "d", "--company", "1", "--line", "0", "--date", "15/12/2026",
                 "--kind", "prevista", "--pdf", "x.pdf"},
                "unknown kind 'prevista'"},
        BadCase{"ReportWithoutPdf",
                {"report", "--db", "d", "--company", "1", "--line", "0", "--date", "15/12/2026",
                 "--kind", "previsao"},
                "missing option --pdf"},
        BadCase{"BadDay", with(kGood, {"31/02/2026"}), "bad date '31/02/2026'"},
        BadCase{"IsoDate", with(kGood, {"2026-12-15"}), "bad date"},
        BadCase{"DateWithTime", with(kGood, {"15/12/2026 10:00"}), "bad date"},
        BadCase{"MissingDate",
                {"schedule", "--db", "d", "--company", "1", "--line", "1"},
                "missing option --date"},
        BadCase{"CompanyNotANumber",
                {"schedule", "--db", "d", "--company", "um", "--line", "1", "--date", "15/12/2026"},
                "--company needs a whole number"},
        BadCase{"OptionWithoutValue", {"schedule", "--db"}, "--db needs a value"},
        BadCase{"UnknownOption", {"demo-db", "--db", "d", "--seed", "1"}, "unknown option"},
        BadCase{"Repeated", {"demo-db", "--db", "d", "--db", "e"}, "given twice"},
        BadCase{"BadFormat", with(kGood, {"15/12/2026", "--format", "json"}),
                "unknown format 'json'"},
        BadCase{"CloseEveryCompany",
                {"close", "--db", "d", "--company", "0", "--line", "0", "--date", "15/12/2026"},
                "close needs one company"},
        BadCase{"YesTwice",
                {"reopen", "--db", "d", "--company", "1", "--line", "0", "--date", "15/12/2026",
                 "--yes", "--yes"},
                "--yes given twice"},
        BadCase{"CloseWithoutLine",
                {"close", "--db", "d", "--company", "1", "--date", "15/12/2026", "--yes"},
                "missing option --line"},
        BadCase{"CloseWithFormat",
                {"close", "--db", "d", "--company", "1", "--line", "0", "--date", "15/12/2026",
                 "--format", "csv"},
                "unknown option '--format'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowWriter, TsvKeepsEachRowOnOneLine) {
    std::ostringstream out;
    RowWriter writer(out, OutputFormat::Tsv);
    writer.write({"A", "B C", ""});
    writer.write({"tab\there", "line\nbreak", "back\\slash"});
    // TSV escapes tab, newline and backslash with a backslash so each row stays on one line. An
    // empty last field still gets its separator, leaving a tab just before the newline.
    EXPECT_EQ(out.str(), "A\tB C\t\ntab\\there\tline\\nbreak\tback\\\\slash\n");
}

TEST(RowWriter, CsvQuotesWhatNeedsIt) {
    std::ostringstream out;
    RowWriter writer(out, OutputFormat::Csv);
    writer.write({"plain", "a,b", "say \"oi\"", "two\nlines", "São José"});
    // CSV quotes a field only when it holds a comma, a quote or a line break. It doubles inner
    // quotes and keeps a newline inside the quotes, while accented text passes unquoted.
    EXPECT_EQ(out.str(), "plain,\"a,b\",\"say \"\"oi\"\"\",\"two\nlines\",São José\n");
}

TEST(ValueText, EachTypeSpelledForScripts) {
    // A null Value is written as the empty string.
    EXPECT_EQ(valueText(db::Value()), "");
    EXPECT_EQ(valueText(db::Value(42)), "42");
    EXPECT_EQ(valueText(db::Value(1.5)), "1.5");
    // A double with no fraction is written without a decimal point.
    EXPECT_EQ(valueText(db::Value(3.0)), "3");
    EXPECT_EQ(valueText(db::Value("Fazenda Três Irmãos")), "Fazenda Três Irmãos");
    // A date with no time is written day/month/year, and a time adds hours, minutes and seconds in
    // 24-hour form.
    EXPECT_EQ(valueText(db::Value(db::DateTime::date(2026, 12, 15))), "15/12/2026");
    EXPECT_EQ(valueText(db::Value(db::DateTime{2026, 12, 15, 7, 30, 0})), "15/12/2026 07:30:00");
    // Bytes are written as 0x followed by two lowercase hex digits per byte.
    EXPECT_EQ(valueText(db::Value(db::Bytes{0x0a, 0xff})), "0x0aff");
}

}  // namespace
}  // namespace zentro::cli
