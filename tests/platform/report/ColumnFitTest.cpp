#include <gtest/gtest.h>

#include "platform/report/ColumnFit.h"
#include "platform/report/ReportError.h"

namespace zentro::report {
namespace {

TEST(ColumnFit, OnlyTextColumnsGiveUpWidthAndNeverBelowTheirMinimum) {
    struct Case {
        const char* what;
        double available;
        std::vector<double> widths;
    };
    // Two numbers (10 mm each) and two texts (50 and 30 mm, at least 20 and 10), 1 mm apart.
    const std::vector<ColumnSpace> columns = {
        {10, 10, false}, {50, 20, true}, {10, 10, false}, {30, 10, true}};
    const Case cases[] = {
        {"fits as designed", 200, {10, 50, 10, 30}},
        {"exactly fits", 103, {10, 50, 10, 30}},
        // 10 mm too wide: the texts spare 30 and 20 above their minimums, giving 6 and 4.
        {"ten too wide", 93, {10, 44, 10, 26}},
        {"down to the minimums", 53, {10, 20, 10, 10}},
    };
    for (const Case& c : cases) {
        const std::vector<double> widths = fitColumns(columns, c.available, 1);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.what;
        double total = 3;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << c.what << " column " << i;
            total += widths[i];
        }
        EXPECT_LE(total, c.available + 1e-9) << c.what;
    }
    EXPECT_THROW(fitColumns(columns, 52, 1), ReportError);
}

}  // namespace
}  // namespace zentro::report
