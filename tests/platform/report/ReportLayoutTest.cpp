/*
 * Tests layoutReport on a listing whose fixture has a page header, a column header, a two-field
 * detail band and a page footer showing "Página N de M" and the print date, in the Brazilian
 * Portuguese locale. Cases fill the shared rows object, lay the report out and inspect the pages
 * of the resulting PageModel: their count, the items on each page, the printed texts and their
 * positions in millimetres.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RowSource.h"
#include "platform/report/TextLines.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::report {
namespace {

class ReportLayoutTest : public ::testing::Test {
  protected:
    ReportLayoutTest() {
        ui::testing::testApplication();
        // A fixed print time makes the footer text predictable: "Emissão: 09/03/2026".
        report.setPrintedAt(QDateTime(QDate(2026, 3, 9), QTime(14, 30)));
        auto& header = report.addBand(BandKind::PageHeader, "Header", 20);
        header.add(Printable::label("Title", {0, 0, 100, 8}, QStringLiteral("Relação de Animais")));
        auto& columns = report.addBand(BandKind::ColumnHeader, "Columns", 6);
        columns.add(Printable::label("TitleName", {0, 0, 50, 5}, "Nome"));
        auto& detail = report.addBand(BandKind::Detail, "Detail", 5);
        detail.add(Printable::data("Name", {0, 0, 50, 5}, "NAME"));
        detail.add(
            Printable::data("Weight", {60, 0, 30, 5}, "WEIGHT", {}, Align::Right, "#,##0.00"));
        auto& footer = report.addBand(BandKind::PageFooter, "Footer", 8);
        footer.add(Printable::systemData("Pages", {150, 1, 40, 5}, SysData::PageNofM, {},
                                         Align::Right, "Página "));
        footer.add(Printable::systemData("Printed", {0, 1, 60, 5}, SysData::PrintDate, {},
                                         Align::Left, "Emissão: "));
        report.setRows(&rows);
        // The Brazilian locale makes the "#,##0.00" format print 1000.5 as "1.000,50".
        report.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }

    // Row i gets the name "Boi i" and the weight 1000.5 * i, so row 2 weighs 2001.0 and prints
    // "2.001,00".
    void addRows(int count) {
        for (int i = 1; i <= count; ++i) {
            rows.append(
                {db::Value(QStringLiteral("Boi %1").arg(i).toStdString()), db::Value(1000.5 * i)});
        }
    }

    // Detail rows a page takes: A4 is 297 mm, less margins, header, column header, footer.
    static int rowsPerPage() { return static_cast<int>((297.0 - 20 - 20 - 6 - 8) / 5); }

    ValueRows rows{{"NAME", "WEIGHT"}};
    Report report;
};

TEST_F(ReportLayoutTest, RowsFillPagesAndEveryPageHasItsHeaderAndFooter) {
    // The space left for details is (297 - 20 - 20 - 6 - 8) mm = 243 mm, and 243 / 5 = 48.6, so 48
    // rows fit on a page.
    const int perPage = rowsPerPage();
    struct Case {
        int rows;
        int pages;
    };
    for (const Case c :
         {Case{1, 1}, Case{perPage, 1}, Case{perPage + 1, 2}, Case{3 * perPage, 3}}) {
        // rows belongs to the fixture, so it is emptied before each case.
        rows = ValueRows({"NAME", "WEIGHT"});
        addRows(c.rows);
        const PageModel model = layoutReport(report);
        ASSERT_EQ(model.pageCount(), c.pages) << c.rows << " rows";
        int details = 0;
        for (int p = 0; p < model.pageCount(); ++p) {
            const Page& page = model.pages[p];
            // Each detail row lays out two items, Name and Weight, so halving the item count gives
            // the number of rows.
            details += static_cast<int>(page.itemsOf("Detail").size()) / 2;
            ASSERT_NE(page.item("Title"), nullptr);
            ASSERT_NE(page.item("TitleName"), nullptr);
            EXPECT_EQ(page.item("Pages")->text(),
                      QStringLiteral("Página %1 de %2").arg(p + 1).arg(c.pages));
            // The footer stands at the foot of the page, under every detail.
            const double footerTop = page.item("Pages")->rect.top();
            // The footer band starts at 297 - 10 - 8 = 279 mm, and Pages sits 1 mm into it, at 280
            // mm.
            EXPECT_NEAR(footerTop, 297.0 - 10 - 8 + 1, 1e-6);
            for (const PageItem* item : page.itemsOf("Detail")) {
                EXPECT_LE(item->rect.bottom(), footerTop);
            }
        }
        EXPECT_EQ(details, c.rows);
    }
}

// With no rows, one page still carries the header and footer; after setPrintIfEmpty(false) the
// same report lays out to no pages at all.
TEST_F(ReportLayoutTest, NoRowsStillPrintsOnePageWithHeaderAndFooterUnlessTold) {
    PageModel model = layoutReport(report);
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_NE(model.pages[0].item("Title"), nullptr);
    EXPECT_EQ(model.pages[0].item("Pages")->text(), "Página 1 de 1");
    EXPECT_EQ(model.pages[0].item("Printed")->text(), "Emissão: 09/03/2026");
    EXPECT_TRUE(model.pages[0].itemsOf("Detail").empty());

    report.setPrintIfEmpty(false);
    EXPECT_EQ(layoutReport(report).pageCount(), 0);
}

// Adding Nothing makes three items per row, so two rows give six items. detail[2] is row 1's blank
// Nothing and detail[4] is row 2's weight. The left edge of 10 mm is the margin plus the
// printable's x of 0.
TEST_F(ReportLayoutTest, FieldsPrintInTheirDisplayFormatAndMissingFieldsBlank) {
    addRows(2);
    report.band("Detail")->add(Printable::data("Nothing", {100, 0, 20, 5}, "NO_SUCH_FIELD"));
    const PageModel model = layoutReport(report);
    const Page& page = model.pages[0];
    const auto detail = page.itemsOf("Detail");
    ASSERT_EQ(detail.size(), 6u);
    EXPECT_EQ(detail[0]->text(), "Boi 1");
    EXPECT_EQ(detail[1]->text(), "1.000,50");
    EXPECT_EQ(detail[1]->field, "WEIGHT");
    EXPECT_EQ(detail[2]->text(), "");
    EXPECT_EQ(detail[4]->text(), "2.001,00");
    // Rows follow one another by the band's height, inside the margins.
    EXPECT_NEAR(detail[3]->rect.top() - detail[0]->rect.top(), 5.0, 1e-6);
    EXPECT_NEAR(detail[0]->rect.left(), 10.0, 1e-6);
}

TEST_F(ReportLayoutTest, AStretchingTextGrowsItsBandAndContinuesOnTheNextPage) {
    const int perPage = rowsPerPage();
    // This leaves 10 mm, two rows' room, on the first page for the long row.
    addRows(perPage - 2);  // two rows' room left on the first page
    QString longText;
    for (int i = 0; i < 60; ++i) {
        longText += QStringLiteral("palavra%1 ").arg(i);
    }
    rows.append({db::Value(longText.toStdString()), db::Value(1.0)});
    Printable& name = *report.band("Detail")->printable("Name");
    name.stretch = true;
    // wrapText gives the number of lines the whole text needs at the Name box's width, which the
    // two pages' parts must add up to.
    const int lines = wrapText(longText, name.font, name.rect.width()).size();
    ASSERT_GT(lines, 4);

    const PageModel model = layoutReport(report);
    ASSERT_EQ(model.pageCount(), 2);
    const auto firstPart = model.pages[0].itemsOf("Detail");
    const auto rest = model.pages[1].itemsOf("Detail");
    ASSERT_FALSE(rest.empty());
    // The last row's items are Name then Weight, so the item before last is the start of the long
    // text.
    const PageItem* startOfText = firstPart[firstPart.size() - 2];
    // No line is lost or repeated across the page break.
    EXPECT_EQ(startOfText->lines.size() + rest[0]->lines.size(), lines);
    EXPECT_TRUE(startOfText->lines.first().startsWith("palavra0"));
    EXPECT_TRUE(rest[0]->lines.last().contains("palavra59"));
    // The continuation starts under the column header of the new page.
    EXPECT_NEAR(rest[0]->rect.top(), 10 + 20 + 6, 1e-6);
}

// Lot 1 holds a (10 heads) and b (5), and lot 2 holds c (7). The group footer's Sum gives 15 and
// 7, and the same Sum copied into the summary under another name gives 22 over all rows. The
// footer's hook sees the last row of its group, "b" then "c". A lot header prints each time LOT
// changes.
TEST_F(ReportLayoutTest, GroupsPrintHeadersFootersAndTotalsWhereTheirFieldChanges) {
    ValueRows grouped({"LOT", "NAME", "HEADS"});
    for (const auto& [lot, name, heads] :
         std::vector<std::tuple<int, const char*, int>>{{1, "a", 10}, {1, "b", 5}, {2, "c", 7}}) {
        grouped.append({db::Value(lot), db::Value(name), db::Value(heads)});
    }
    report.setRows(&grouped);
    auto& groupHeader = report.addBand(BandKind::GroupHeader, "LotHeader", 5);
    groupHeader.setGroupField("LOT");
    groupHeader.add(Printable::data("Lot", {0, 0, 20, 5}, "LOT"));
    auto& groupFooter = report.addBand(BandKind::GroupFooter, "LotFooter", 5);
    Printable sum = Printable::data("LotHeads", {0, 0, 20, 5}, "HEADS");
    sum.kind = Printable::Kind::Sum;
    groupFooter.add(sum);
    auto& summary = report.addBand(BandKind::Summary, "Summary", 5);
    Printable total = sum;
    total.name = "AllHeads";
    summary.add(total);
    int hookCalls = 0;
    groupFooter.setBeforePrint([&](Band&, const PrintContext& context) {
        ++hookCalls;
        EXPECT_EQ(context.value("NAME").asText(), hookCalls == 1 ? "b" : "c");
    });

    const PageModel model = layoutReport(report);
    const Page& page = model.pages[0];
    std::vector<QString> printed;
    for (const PageItem& item : page.items) {
        if (item.name == "Lot" || item.name == "Name" || item.name == "LotHeads" ||
            item.name == "AllHeads") {
            printed.push_back(item.name + "=" + item.text());
        }
    }
    EXPECT_EQ(printed, (std::vector<QString>{"Lot=1", "Name=a", "Name=b", "LotHeads=15", "Lot=2",
                                             "Name=c", "LotHeads=7", "AllHeads=22"}));
    EXPECT_EQ(hookCalls, 2);
}

// The report hook runs once per layout. The detail hook runs for each row and sets visible both
// ways, since the flag stays on the printable between rows. Only one of the three rows has row
// equal to 1, so two weights print.
TEST_F(ReportLayoutTest, BeforePrintHooksRunOnceForTheReportAndPerBandPrinting) {
    addRows(3);
    int reportCalls = 0;
    report.setBeforePrint([&](Report&) { ++reportCalls; });
    report.band("Detail")->setBeforePrint([](Band& band, const PrintContext& context) {
        band.printable("Weight")->visible = context.row != 1;
    });
    const PageModel model = layoutReport(report);
    const Page& page = model.pages[0];
    EXPECT_EQ(reportCalls, 1);
    int weights = 0;
    for (const PageItem* item : page.itemsOf("Detail")) {
        weights += item->name == "Weight" ? 1 : 0;
    }
    EXPECT_EQ(weights, 2);
}

}  // namespace
}  // namespace zentro::report
