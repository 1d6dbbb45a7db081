/*
 * Parameterised cases check clocksAgree against a tolerance of three hours either way between a
 * server clock and a local clock. Each ClockCase pairs the two DateTime values with the expected
 * answer. PrintTo and the instantiation's name generator make each case appear in gtest output
 * under its own name.
 */
#include <gtest/gtest.h>

#include "module/ClockGuard.h"

using zentro::db::DateTime;
using zentro::module::clocksAgree;

namespace {

struct ClockCase {
    const char* name;
    DateTime server;
    DateTime local;
    bool agree;
};

// Without this overload gtest would print the struct's raw bytes; with it, a failure names only
// the case.
void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockGuardTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockGuardTest, AllowsAtMostThreeHoursEitherWay) {
    EXPECT_EQ(clocksAgree(GetParam().server, GetParam().local), GetParam().agree);
}

const DateTime kLocal{2024, 3, 10, 10, 0, 0};

// Traced boundaries: 13:00:00 against 10:00 is exactly three hours and agrees, while 13:00:01 does
// not. 22:30 to 01:30 the next day also agrees, so the difference spans the date and not just the
// time of day.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ClockGuardTest,
    testing::Values(ClockCase{"Same", kLocal, kLocal, true},
                    ClockCase{"ServerAhead2h59", {2024, 3, 10, 12, 59, 0}, kLocal, true},
                    ClockCase{"ServerAheadExactly3h", {2024, 3, 10, 13, 0, 0}, kLocal, true},
                    ClockCase{"ServerAhead3hAnd1s", {2024, 3, 10, 13, 0, 1}, kLocal, false},
                    ClockCase{"ServerBehindExactly3h", {2024, 3, 10, 7, 0, 0}, kLocal, true},
                    ClockCase{"ServerBehind3hAnd1s", {2024, 3, 10, 6, 59, 59}, kLocal, false},
                    ClockCase{"ServerBehind3h01", {2024, 3, 10, 6, 59, 0}, kLocal, false},
                    ClockCase{"AcrossMidnightExactly3h",
                              {2024, 3, 11, 1, 30, 0},
                              {2024, 3, 10, 22, 30, 0},
                              true},
                    ClockCase{"DayApart", {2024, 3, 11, 10, 0, 0}, kLocal, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
