/*
 * Checks parseHostOptions against one fixed pair of defaults: which field each option sets, that a
 * value may follow a space or an equals sign, and that --screenshot turns modal off. A
 * parameterised table drives every refused command line and expects a HostError whose what() is
 * exactly the given one-line message, with exit code kExitFailure. hostUsage is checked only for
 * the options it must mention.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostError.h"
#include "host/HostOptions.h"

namespace zentro::host {
namespace {

// These are only compared against, never opened, so the paths need not exist.
const HostDefaults kDefaults{"/data/demo-db", "/opt/zentro/libzentro_escala_abate.so"};

// Puts "zentro-host" first as the program name, so the parser treats only what follows as options.
QStringList commandLine(const std::vector<std::string>& arguments) {
    QStringList line{QStringLiteral("zentro-host")};
    for (const auto& argument : arguments) {
        line.append(QString::fromStdString(argument));
    }
    return line;
}

// Language and company both default to 1, and the screen is modal unless something turns it off.
TEST(HostOptions, DefaultsWhenNothingIsGiven) {
    const HostOptions options = parseHostOptions(commandLine({}), kDefaults);
    EXPECT_EQ(options.databaseFolder, kDefaults.databaseFolder);
    EXPECT_EQ(options.library, kDefaults.library);
    EXPECT_EQ(options.language, 1);
    EXPECT_EQ(options.company, 1);
    EXPECT_TRUE(options.modal);
    EXPECT_FALSE(options.screenshot.has_value());
    EXPECT_FALSE(options.helpRequested);
    EXPECT_FALSE(options.freshDemo);
}

TEST(HostOptions, EveryOptionTakesItsValue) {
    const HostOptions options =
        parseHostOptions(commandLine({"--db", "/tmp/plant", "--language", "3", "--company", "7",
                                      "--non-modal", "--library", "/tmp/lib.so", "--fresh-demo"}),
                         kDefaults);
    EXPECT_EQ(options.databaseFolder, "/tmp/plant");
    EXPECT_EQ(options.language, 3);
    EXPECT_EQ(options.company, 7);
    EXPECT_FALSE(options.modal);
    EXPECT_EQ(options.library, "/tmp/lib.so");
    EXPECT_TRUE(options.freshDemo);
}

TEST(HostOptions, ValuesMayFollowAnEqualsSign) {
    const HostOptions options =
        parseHostOptions(commandLine({"--language=2", "--db=/tmp/x"}), kDefaults);
    EXPECT_EQ(options.language, 2);
    EXPECT_EQ(options.databaseFolder, "/tmp/x");
}

// No --non-modal is given, yet modal is false: asking for a screenshot alone makes the screen
// non-modal.
TEST(HostOptions, AScreenshotShowsTheScreenNonModally) {
    const HostOptions options =
        parseHostOptions(commandLine({"--screenshot", "/tmp/shot.png"}), kDefaults);
    ASSERT_TRUE(options.screenshot.has_value());
    EXPECT_EQ(*options.screenshot, "/tmp/shot.png");
    EXPECT_FALSE(options.modal);
}

TEST(HostOptions, TimingsAreReportedOnlyWhenAsked) {
    EXPECT_FALSE(parseHostOptions(commandLine({}), kDefaults).timings);
    EXPECT_TRUE(parseHostOptions(commandLine({"--timings"}), kDefaults).timings);
    EXPECT_NE(hostUsage().indexOf(QStringLiteral("--timings")), -1);
}

TEST(HostOptions, HelpIsRecognised) {
    EXPECT_TRUE(parseHostOptions(commandLine({"--help"}), kDefaults).helpRequested);
    EXPECT_TRUE(parseHostOptions(commandLine({"-h"}), kDefaults).helpRequested);
    EXPECT_NE(hostUsage().indexOf(QStringLiteral("--screenshot FILE")), -1);
}

// One refused command line together with the exact message it must produce.
struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string message;
};

class HostOptionsRefused : public testing::TestWithParam<BadCommandLine> {};

// FAIL is reached only if parsing returns. An exception other than HostError is not caught here
// and fails the test.
TEST_P(HostOptionsRefused, WithAOneLineMessageAndExitCodeTwo) {
    const BadCommandLine& bad = GetParam();
    try {
        parseHostOptions(commandLine(bad.arguments), kDefaults);
        FAIL() << "accepted";
    } catch (const HostError& error) {
        EXPECT_EQ(error.what(), bad.message);
        EXPECT_EQ(error.exitCode(), kExitFailure);
    }
}

// An empty value ("--db" "") and a blank one ("--screenshot" " ") both give "needs a value", while
// a missing value gives a different message. Non-numeric values and out-of-range numbers share the
// range message, and a bare word is refused as an unexpected argument.
INSTANTIATE_TEST_SUITE_P(
    Table, HostOptionsRefused,
    testing::Values(
        BadCommandLine{{"--colour"}, "Unknown option 'colour'."},
        BadCommandLine{{"--db"}, "Missing value after '--db'."},
        BadCommandLine{{"--db", ""}, "--db needs a value"},
        BadCommandLine{{"--db", "a", "--db", "b"}, "--db is given more than once"},
        BadCommandLine{{"--language", "4"}, "--language must be 1, 2 or 3, not \"4\""},
        BadCommandLine{{"--language", "0"}, "--language must be 1, 2 or 3, not \"0\""},
        BadCommandLine{{"--language", "en"}, "--language must be 1, 2 or 3, not \"en\""},
        BadCommandLine{{"--company", "0"},
                       "--company must be a company code (a whole number from 1), not \"0\""},
        BadCommandLine{{"--company", "1.5"},
                       "--company must be a company code (a whole number from 1), not \"1.5\""},
        BadCommandLine{{"--company", "-3"},
                       "--company must be a company code (a whole number from 1), not \"-3\""},
        BadCommandLine{{"--screenshot", " "}, "--screenshot needs a value"},
        BadCommandLine{{"plant"}, "unexpected argument \"plant\""}),
    [](const testing::TestParamInfo<BadCommandLine>& info) {
        // Cases are named by position, Case0 to Case11, so a failing name points to its row in the
        // table.
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace zentro::host
