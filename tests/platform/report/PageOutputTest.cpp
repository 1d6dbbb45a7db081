/*
 * Lays out a report of many pages with accented titles, rows and a "Página N de M" footer. It
 * sends the result to PDF through writePdf and through printPages on a QPrinter, then reads the
 * files back with the pdftotext and pdfinfo helpers. The checks cover the page count, text that
 * survives encoding, page numbering, the printed page range and the errors raised on failure.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "PdfText.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RowSource.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::report {
namespace {

// rows has static storage and is reassigned on every call, so rows from an earlier call never
// carry over into the next report.
PageModel accentedReport(int rowCount) {
    ui::testing::testApplication();
    static ValueRows rows({"NAME"});
    rows = ValueRows({"NAME"});
    // One hundred detail rows of 6 mm each are more than one A4 page holds, which the test
    // asserts.
    for (int i = 1; i <= rowCount; ++i) {
        rows.append({db::Value(QStringLiteral("Produção número %1").arg(i).toStdString())});
    }
    Report report;
    report.setRows(&rows);
    report.addBand(BandKind::PageHeader, "Header", 12)
        .add(Printable::label("Title", {0, 0, 190, 8}, QStringLiteral("Relação de Inconsistências"),
                              {14, true}));
    report.addBand(BandKind::Detail, "Detail", 6)
        .add(Printable::data("Name", {0, 0, 120, 5}, "NAME"));
    report.addBand(BandKind::PageFooter, "Footer", 8)
        .add(Printable::systemData("Pages", {120, 1, 70, 5}, SysData::PageNofM, {}, Align::Right,
                                   "Página "));
    return layoutReport(report);
}

TEST(PageOutput, PdfHoldsEveryPageWithAccentedTextAndPageNumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    const PageModel model = accentedReport(100);
    ASSERT_GT(model.pageCount(), 1);
    writePdf(model, path, "teste");
    EXPECT_EQ(testing::pdfPageCount(path), model.pageCount());
    const QString text = testing::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Inconsistências")));
    EXPECT_TRUE(text.contains(QStringLiteral("Produção número 100")));
    // Together with the next check, this covers the footer of the first page and of the last page.
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 de %1").arg(model.pageCount())));
    EXPECT_TRUE(text.contains(QStringLiteral("Página %1 de %1").arg(model.pageCount())));
}

// Prints only page 2, at high resolution, into a PDF file. The footer must still count the
// report's total pages, and page 1's footer must be absent.
TEST(PageOutput, PrinterOutputPrintsTheAskedRange) {
    QTemporaryDir dir;
    const QString path = dir.filePath("printed.pdf");
    const PageModel model = accentedReport(100);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    printPages(model, printer);
    EXPECT_EQ(testing::pdfPageCount(path), 1);
    const QString text = testing::pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Página 2 de %1").arg(model.pageCount())));
    EXPECT_FALSE(text.contains(QStringLiteral("Página 1 de")));
}

// Both a path whose folder does not exist and a model without pages must raise ReportError.
TEST(PageOutput, AFileThatCannotBeWrittenIsAnError) {
    const PageModel model = accentedReport(1);
    EXPECT_THROW(writePdf(model, "/nonexistent-folder/x/out.pdf"), ReportError);
    EXPECT_THROW(writePdf(PageModel{}, "/tmp/never.pdf"), ReportError);
}

}  // namespace
}  // namespace zentro::report
