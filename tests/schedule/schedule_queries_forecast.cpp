// Start forecast and release time of the schedule row.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

using db::DateTime;

// The start hour is text and the rate is heads per hour. Heads gives one lot per entry. expected
// holds one forecast per schedule row, in sequence order.
struct ForecastCase {
    const char* name;
    std::optional<std::string> horaInicio;
    std::optional<long long> rate;
    std::vector<long long> heads;  // 0: a lot without pens
    std::vector<std::optional<DateTime>> expected;
};

// Builds times on the fixture's slaughter day at whole minutes.
DateTime at(int hour, int minute) {
    return DateTime{2026, 12, 15, hour, minute, 0};
}

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ForecastCase& c, std::ostream* os) {
    *os << c.name;
}

class ForecastTest : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(ForecastTest, EachLotStartsAfterTheHeadsBeforeIt) {
    const ForecastCase& c = GetParam();
    ScheduleWorld world;
    world.addCompany({.code = 1, .horaInicio = c.horaInicio, .rate = c.rate});
    const long long order = world.addOrder({.company = 1, .line = 10, .headsBought = 80});
    for (std::size_t i = 0; i < c.heads.size(); ++i) {
        const long long lot = world.addLot({.order = order,
                                            .sequencia = static_cast<long long>(i + 1),
                                            .numeroLote = static_cast<long long>(i + 1)});
        // A zero entry adds the lot without pens.
        if (c.heads[i] > 0) {
            world.allocate(lot, kBoi, c.heads[i]);
        }
    }

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    db::Query& main = queries.MainTable();
    ASSERT_EQ(main.recordCount(), static_cast<int>(c.expected.size()));
    for (const auto& expected : c.expected) {
        const db::Value forecast = main.field("PREVISAO_INICIO").value();
        if (expected) {
            ASSERT_FALSE(forecast.isNull()) << "row " << main.recNo();
            EXPECT_EQ(forecast.asDateTime(), *expected) << "row " << main.recNo();
        } else {
            EXPECT_TRUE(forecast.isNull()) << "row " << main.recNo();
        }
        main.next();
    }
}

// Each lot starts after the heads of the lots before it, divided by the rate. With rate 100, 150
// heads take 1.5 hours and the second lot starts at 7:30. Another 200 heads take 2 hours, giving
// 9:30. A lot without pens adds nothing. A null rate counts as 1 head per hour: 2 heads give 8:00
// and 3 more give 11:00. At 60 per hour, 30 heads move 05:45 to 06:15. Without a start hour every
// forecast is null.
INSTANTIATE_TEST_SUITE_P(
    Schedule, ForecastTest,
    ::testing::Values(
        ForecastCase{
            "HeadsOverRate", "06:00", 100, {150, 200, 50}, {at(6, 0), at(7, 30), at(9, 30)}},
        ForecastCase{"LotWithoutPensTakesNoTime",
                     "06:00",
                     100,
                     {150, 0, 50},
                     {at(6, 0), at(7, 30), at(7, 30)}},
        ForecastCase{"NullRateIsOneHeadPerHour",
                     "06:00",
                     std::nullopt,
                     {2, 3, 1},
                     {at(6, 0), at(8, 0), at(11, 0)}},
        ForecastCase{"StartHourWithMinutes", "05:45", 60, {30, 30}, {at(5, 45), at(6, 15)}},
        ForecastCase{
            "NoStartHourNoForecast", std::nullopt, 100, {150, 200}, {std::nullopt, std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

// An arrival at 20:00 plus a 12:30 rest period is released at 8:30 on the slaughter day.
TEST(ReleaseTime, ArrivalPlusRestPeriod) {
    ScheduleWorld world;
    world.addCompany({.code = 1, .limiteHoras = "12:30"});
    const long long order =
        world.addOrder({.company = 1, .line = 10, .arrival = DateTime{2026, 12, 14, 20, 0, 0}});
    world.addLot({.order = order});

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    ASSERT_EQ(queries.MainTable().recordCount(), 1);
    EXPECT_EQ(queries.MainTable().field("DATA_CHEGADA").asDateTime(),
              (DateTime{2026, 12, 14, 20, 0, 0}));
    EXPECT_EQ(queries.MainTable().field("INICIO_ABATE_LIBERADO").asDateTime(),
              (DateTime{2026, 12, 15, 8, 30, 0}));
}

TEST(ReleaseTime, NullWithoutRestPeriodOrArrival) {
    ScheduleWorld world;
    world.addCompany({.code = 1, .limiteHoras = "12:00"});
    world.addCompany({.code = 2, .limiteHoras = std::nullopt});
    const long long noArrival = world.addOrder({.company = 1, .line = 10});
    const long long noRest =
        world.addOrder({.company = 2, .line = 20, .arrival = DateTime{2026, 12, 14, 20, 0, 0}});
    world.addLot({.order = noArrival, .sequencia = 1});
    world.addLot({.order = noRest, .sequencia = 2});

    EscalaAbateQueries queries(world.database());
    queries.reopenMainTable({kSlaughterDay, 0, 0});
    db::Query& main = queries.MainTable();
    ASSERT_EQ(main.recordCount(), 2);
    EXPECT_TRUE(main.field("INICIO_ABATE_LIBERADO").isNull());
    main.next();
    EXPECT_FALSE(main.field("DATA_CHEGADA").isNull());
    EXPECT_TRUE(main.field("INICIO_ABATE_LIBERADO").isNull());
}

}  // namespace
}  // namespace zentro::schedule::testing
