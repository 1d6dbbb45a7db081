/*
 * Tests geometryFaults and missingTexts on real layouts. The fixture builds a report with a header
 * label and one detail field bound to NAME, and gives it a single long row. Each case reshapes the
 * Name printable in place, lays the report out again and inspects the faults reported for the
 * first page.
 */
#include <gtest/gtest.h>

#include "PageGeometry.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportFont.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RowSource.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::report::testing {
namespace {

// A one-column listing on A4 (10 mm margins) whose column the cases move and resize.
class PageGeometryTest : public ::testing::Test {
  protected:
    // The test application and the report fonts are set up before anything is laid out or
    // measured.
    PageGeometryTest() {
        ui::testing::testApplication();
        ensureReportFonts();
        auto& header = report.addBand(BandKind::PageHeader, "Header", 8);
        header.add(Printable::label("Heading", {0, 0, 40, 5}, "Pecuarista", Font{8, true}));
        auto& detail = report.addBand(BandKind::Detail, "Detail", 5);
        detail.add(Printable::data("Name", {0, 0, 40, 5}, "NAME", Font{8}));
        // The value is too long for a 40 mm box at 8 points, so with stretch on it wraps onto more
        // than one line.
        rows.append({db::Value(std::string("Agropecuária Três Irmãos do Vale Verde"))});
        report.setRows(&rows);
    }

    Printable& name() { return *report.printable("Name"); }

    // rows is declared before report, so it is built first and destroyed last, and the pointer
    // given to setRows stays valid for report's whole life.
    ValueRows rows{{"NAME"}};
    Report report;
};

// A4 is 210 by 297 mm, and 10 mm margins leave a printable area at (10, 10) measuring 190 by 277.
TEST_F(PageGeometryTest, AcceptsAWrappedTextInsideTheMargins) {
    name().stretch = true;
    const PageModel model = layoutReport(report);
    EXPECT_GT(model.pages[0].item("Name")->lines.size(), 1);
    EXPECT_EQ(geometryFaults(model), std::vector<std::string>{});
    EXPECT_EQ(model.pages[0].printableMm, QRectF(10, 10, 190, 277));
}

TEST_F(PageGeometryTest, FindsEachWayAReaderLosesText) {
    struct Case {
        const char* what;
        QRectF rect;
        bool stretch;
        const char* fault;
    };
    // The cases give a plain 40 mm cell, a box ending at 10 + 170 + 40 = 220 mm when the right
    // margin is at 200, a box only 1 mm high, and Name at 0 to 40 mm beside Other at 30 to 50 mm,
    // which overlap by 10 mm.
    const Case cases[] = {
        {"clipped to its cell", {0, 0, 40, 5}, false, "takes"},
        {"past the right margin", {170, 0, 40, 5}, true, "outside the printable area"},
        {"taller than its box", {0, 0, 150, 1}, false, "line(s) take"},
        {"over the next column", {0, 0, 40, 5}, true, "print over each other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        name().rect = c.rect;
        name().stretch = c.stretch;
        // The cases share the fixture's report, so Other is removed every time and added back only
        // for the overlap case.
        report.band("Detail")->remove("Other");
        if (std::string(c.what) == "over the next column") {
            // Other is added after Name, so Name comes first in the overlap pair and the message
            // starts with "page 1, Name".
            report.band("Detail")->add(Printable::label("Other", {30, 0, 20, 5}, "x", Font{8}));
        }
        const std::vector<std::string> faults = geometryFaults(layoutReport(report));
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        EXPECT_NE(faults.front().find("page 1, Name"), std::string::npos) << faults.front();
    }
}

// The header prints only "Pecuarista"; no band holds "OC" or "Curral", so both are reported, in
// the order they were asked for.
TEST_F(PageGeometryTest, MissingTextsNamesTheHeadingsNotPrinted) {
    const PageModel model = layoutReport(report);
    EXPECT_EQ(missingTexts(model.pages[0], {"Pecuarista", "OC", "Curral"}),
              (QStringList{"OC", "Curral"}));
}

}  // namespace
}  // namespace zentro::report::testing
