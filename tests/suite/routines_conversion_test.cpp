/*
 * Checks the hour-conversion and document-format routines through RoutineTest's helpers.
 * TRANSFORMA_NUMERO_HORA turns hours into clock text. TRANSFORMA_HORA_SEGUNDOS and
 * TRANSFORMA_HORA_MINUTO turn clock text or a day number into REAL seconds and minutes. The
 * forecast test chains them in a module expression to get lot start times. SO_NUMERO keeps digits,
 * and FORMATA_CNPJ and FORMATA_CPF lay them out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

class ConversionRoutinesTest : public RoutineTest {};

struct HoursCase {
    double hours;
    const char* clock;
};

TEST_F(ConversionRoutinesTest, NumberOfHoursBecomesClockText) {
    // 2/3 of an hour is exactly 40 minutes, and 1/7200 of an hour is half a second, shown as
    // 00:00:01, so the seconds are not truncated. Hours past 24 are kept (25.25 gives 25:15:00),
    // and a negative number carries a leading minus.
    const HoursCase cases[] = {
        {0.0, "00:00:00"},       {1.5, "01:30:00"},   {3.5, "03:30:00"},
        {2.0 / 3.0, "00:40:00"}, {25.25, "25:15:00"}, {1.0 / 7200.0, "00:00:01"},
        {-0.5, "-00:30:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(text("SELECT ZENTRO__TRANSFORMA_NUMERO_HORA(?1)", {c.hours}), c.clock);
    }
    EXPECT_TRUE(isNull("SELECT ZENTRO__TRANSFORMA_NUMERO_HORA(NULL)"));
}

struct ClockCase {
    SqlValue clock;
    std::int64_t seconds;
};

TEST_F(ConversionRoutinesTest, ClockBecomesSecondsAndMinutes) {
    const double sixThirtyOnADay = db::DateTime{2024, 5, 10, 6, 30, 0}.toSerial();
    // Text may drop the leading zero and the seconds and may pass 24 hours (36:00 is 129600 s). A
    // full date serial keeps only its time of day, so 06:30 gives 23400, while 1.5 is taken as 36
    // hours.
    const ClockCase cases[] = {
        {std::string("06:00"), 21600},   {std::string("6:30"), 23400},
        {std::string("01:30:15"), 5415}, {std::string("36:00"), 129600},
        {sixThirtyOnADay, 23400},        {1.5, 129600},  // a duration kept as days
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // REAL, so that the module's "/60/60/24" divides as Oracle does.
        const SqlValue seconds = value("SELECT ZENTRO__TRANSFORMA_HORA_SEGUNDOS(?1)", {c.clock});
        ASSERT_TRUE(std::holds_alternative<double>(seconds));
        EXPECT_DOUBLE_EQ(std::get<double>(seconds), double(c.seconds));
        const SqlValue minutes = value("SELECT ZENTRO__TRANSFORMA_HORA_MINUTO(?1)", {c.clock});
        ASSERT_TRUE(std::holds_alternative<double>(minutes));
        // Minutes are the seconds divided by 60, e.g. 23400 gives 390.
        EXPECT_DOUBLE_EQ(std::get<double>(minutes), double(c.seconds) / 60.0);
    }
    EXPECT_TRUE(isNull("SELECT ZENTRO__TRANSFORMA_HORA_MINUTO(NULL)"));
    // Minutes above 59 or a non-numeric part fail with the routine's 'hora inválida' message.
    EXPECT_NE(failure("SELECT ZENTRO__TRANSFORMA_HORA_MINUTO('06:75')").find("hora inválida"),
              std::string::npos);
    EXPECT_NE(failure("SELECT ZENTRO__TRANSFORMA_HORA_SEGUNDOS('a:10')").find("hora inválida"),
              std::string::npos);
}

// Start 06:00, 100 heads an hour, lots of 150, 200 and 50 heads: 06:00, 07:30 and 09:30.
TEST_F(ConversionRoutinesTest, StartForecastExpressionGivesExactTimes) {
    exec("CREATE TEMP TABLE TMP (SEQUENCIA INTEGER, QUANTIDADE INTEGER)");
    exec("INSERT INTO TMP VALUES (1, 150), (2, 200), (3, 50)");
    // Each row's window sum minus its own quantity gives the hours used before that lot (0, 1.5,
    // 3.5). That value goes to text, back to seconds, and then to days, and 06:00 adds 360/60/24 =
    // 0.25 day. For the second row, 5400/86400 = 0.0625 plus 0.25 gives 07:30. Dividing by 100.0
    // keeps the quantities REAL.
    routines::Statement forecast(
        db(),
        "SELECT ?1 + ((ZENTRO__TRANSFORMA_HORA_SEGUNDOS(ZENTRO__TRANSFORMA_NUMERO_HORA("
        " SUM(QUANTIDADE / 100.0) OVER (ORDER BY SEQUENCIA ROWS UNBOUNDED PRECEDING)"
        " - QUANTIDADE / 100.0)) / 60 / 60 / 24)"
        " + (ZENTRO__TRANSFORMA_HORA_MINUTO('06:00') / 60 / 24))"
        " FROM TMP ORDER BY SEQUENCIA");
    forecast.bind(1, kDay);
    std::vector<std::string> times;
    while (forecast.step()) {
        times.push_back(db::DateTime::fromSerial(forecast.real(0)).toText());
    }
    EXPECT_EQ(times, (std::vector<std::string>{"10/05/2024 06:00:00", "10/05/2024 07:30:00",
                                               "10/05/2024 09:30:00"}));
}

TEST_F(ConversionRoutinesTest, DigitsAndDocumentFormats) {
    // Everything except digits is dropped; text without digits gives NULL.
    EXPECT_EQ(text("SELECT ZENTRO__SO_NUMERO('12.345.678/0001-90')"), "12345678000190");
    EXPECT_EQ(text("SELECT SUBSTR(ZENTRO__SO_NUMERO('Lote nº 42-A'), 1, 20)"), "42");
    EXPECT_TRUE(isNull("SELECT ZENTRO__SO_NUMERO('sem números')"));
    EXPECT_TRUE(isNull("SELECT ZENTRO__SO_NUMERO(NULL)"));
    EXPECT_EQ(text("SELECT ZENTRO__FORMATA_CNPJ('12345678000190')"), "12.345.678/0001-90");
    // Thirteen digits are padded with a leading zero to the CNPJ's fourteen.
    EXPECT_EQ(text("SELECT ZENTRO__FORMATA_CNPJ('2345678000190')"), "02.345.678/0001-90");
    EXPECT_EQ(text("SELECT ZENTRO__FORMATA_CPF('12345678901')"), "123.456.789-01");
    // Already formatted input gives the same layout, and a digit count that fits no CPF comes back
    // unchanged.
    EXPECT_EQ(text("SELECT ZENTRO__FORMATA_CPF('123.456.789-01')"), "123.456.789-01");
    EXPECT_EQ(text("SELECT ZENTRO__FORMATA_CPF('123456789012345')"), "123456789012345");
}

}  // namespace
}  // namespace zentro::suite::testing
