// The start colours: a lot whose cattle are still resting at its forecast start is red.
#include "schedule/EscalaCellDelegate.h"
#include "schedule/EscalaColourRule.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

// One row of the parameterised rule. `name` becomes the test's name, and `red` is what
// inicioNaoLiberado must return for that release and forecast.
struct ColourCase {
    const char* name;
    QDateTime liberado;
    QDateTime previsao;
    bool red;
};

// Local date-time with zero seconds.
QDateTime at(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

class ColourRule : public ::testing::TestWithParam<ColourCase> {};

// Comparing only the hours would get EarlierHourNextDay wrong (01:00 against 23:00) and
// LaterHourPreviousMonth wrong as well. The expectations hold only when the full dates are
// compared.
TEST_P(ColourRule, ComparesReleaseAndForecastAsPointsInTime) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(inicioNaoLiberado(c.liberado, c.previsao), c.red);
}

// The empty cases give a rule: a release with no forecast is red, no release is never red, and
// equal times are not red.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourRule,
    ::testing::Values(
        ColourCase{"ReleasedAfterForecast", at(2026, 12, 15, 10, 0), at(2026, 12, 15, 9, 30), true},
        ColourCase{"ReleasedBeforeForecast", at(2026, 12, 15, 9, 0), at(2026, 12, 15, 9, 30),
                   false},
        ColourCase{"ReleasedAtForecast", at(2026, 12, 15, 9, 30), at(2026, 12, 15, 9, 30), false},
        ColourCase{"NoForecast", at(2026, 12, 15, 10, 0), QDateTime(), true},
        ColourCase{"NoRelease", QDateTime(), at(2026, 12, 15, 9, 30), false},
        ColourCase{"NeitherSet", QDateTime(), QDateTime(), false},
        ColourCase{"EarlierHourNextDay", at(2026, 12, 16, 1, 0), at(2026, 12, 15, 23, 0), true},
        ColourCase{"LaterHourPreviousMonth", at(2026, 11, 30, 23, 0), at(2026, 12, 1, 1, 0), false},
        ColourCase{"AcrossTheYear", at(2027, 1, 1, 0, 30), at(2026, 12, 31, 23, 30), true}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenColours : public ScreenTest {};

// Released at arrival + 24 h; the forecast starts at 06:00 on the slaughter day.
TEST_F(ScreenColours, GridRowsFollowTheRuleAndTheFocusedRowIsHighlighted) {
    // Traced: the early order arrives at 05:00 on the 14th and is released at 05:00 on the 15th,
    // before the 06:00 forecast, so it is black. The late one is released at 08:00, after the
    // forecast, so it is red.
    world.addCompany({.code = 1, .horaInicio = "06:00", .limiteHoras = "24:00", .forma = "E"});
    OrderSpec early{.company = 1, .line = 10, .arrival = db::DateTime{2026, 12, 14, 5, 0, 0}};
    OrderSpec late{.company = 1, .line = 10, .arrival = db::DateTime{2026, 12, 14, 8, 0, 0}};
    world.addLot({world.addOrder(early), 1, 1, kSlaughterDay});
    world.addLot({world.addOrder(late), 2, 2, kSlaughterDay});
    auto& screen = showScreen();
    ASSERT_EQ(screen.MainTable().recordCount(), 2);

    const EscalaCellDelegate& cells = *screen.cellDelegate();
    EXPECT_EQ(cells.textColour(0), QColor(Qt::black));
    EXPECT_EQ(cells.textColour(1), kCorNaoLiberado);
    // After showing, row 0 is the current record. next() moves the focus together with the table's
    // cursor.
    EXPECT_TRUE(cells.isFocusedRow(0));
    screen.MainTable().next();
    EXPECT_TRUE(cells.isFocusedRow(1));
    // Masking with 0xFFFFFF compares only the RGB bits and ignores alpha.
    EXPECT_EQ(kCorFundoFocado.rgb() & 0xFFFFFF, QColor::fromRgb(0x0A246A).rgb() & 0xFFFFFF);
}

// '.' groups thousands for both int and double values, and a null QVariant gives an empty text.
TEST(HeadCounts, GroupThousandsTheSuitesWay) {
    EXPECT_EQ(formatHeads(QVariant(2300)), "2.300");
    EXPECT_EQ(formatHeads(QVariant(1234567.0)), "1.234.567");
    EXPECT_EQ(formatHeads(QVariant(0)), "0");
    EXPECT_EQ(formatHeads(QVariant()), "");
}

}  // namespace
}  // namespace zentro::schedule::testing
