/*
 * Opens TF_Preview on a small report::Report whose detail band makes each row fill a page. It then
 * checks page navigation by toolbar buttons, keys and typed page numbers, the zoom choices, and
 * PDF export. Each test calls build() first; build() creates and shows the preview bound to the
 * fixture's rows and definition, and reports errors to errors_ from FrameworkFixture.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "FrameworkFixture.h"
#include "PdfText.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportViewer.h"
#include "platform/report/RowSource.h"

namespace zentro::framework {
namespace {

using report::ReportViewer;

class PreviewTest : public testing::FrameworkFixture {
  protected:
    // A report of `pages` pages, one row per page.
    void build(int pages) {
        // This reassigns the fixture's rows, and definition keeps only their address. rows is
        // declared before definition and preview, so it outlives both.
        rows = report::ValueRows({"NOME"});
        for (int i = 1; i <= pages; ++i) {
            rows.append(
                {db::Value(QStringLiteral("Página de teste número %1").arg(i).toStdString())});
        }
        definition.setRows(&rows);
        definition.setTitle("Teste");
        definition.addBand(report::BandKind::Detail, "Detail", 270)
            .add(report::Printable::data("Nome", {0, 0, 150, 6}, "NOME"));
        preview = std::make_unique<TF_Preview>(errors_);
        preview->attach(definition);
        preview->show();
    }

    // The page-number field doubles as the display of the current page; its double value is
    // truncated to int.
    int shownPage() const { return static_cast<int>(preview->NumEdit1()->Value()); }

    report::ValueRows rows{{"NOME"}};
    report::Report definition;
    std::unique_ptr<TF_Preview> preview;
};

TEST_F(PreviewTest, ShowingGeneratesOnceAndNavigatesThePages) {
    build(5);
    ReportViewer* viewer = preview->ppViewer1();
    // Showing the preview has already generated the report, so the pages exist before any button
    // is pressed.
    EXPECT_TRUE(preview->Executed());
    ASSERT_EQ(viewer->pageCount(), 5);
    EXPECT_EQ(viewer->absolutePageNo(), 1);
    EXPECT_EQ(preview->L_Status()->text(), "Página 1 de 5");

    const struct {
        const char* button;
        int page;
    } steps[] = {{"SpeedButton5", 2}, {"SpeedButton6", 5}, {"SpeedButton5", 5},
                 {"SpeedButton4", 4}, {"SpeedButton3", 1}, {"SpeedButton4", 1}};
    for (const auto& step : steps) {
        preview->findChild<QAbstractButton*>(step.button)->click();
        EXPECT_EQ(viewer->absolutePageNo(), step.page) << step.button;
        EXPECT_EQ(shownPage(), step.page);
    }
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(PreviewTest, GoToPageIsRoundedAndClampedToThePagesThereAre) {
    build(5);
    const struct {
        const char* typed;
        int page;
    } cases[] = {{"3", 3}, {"9", 5}, {"0", 1}, {"-2", 1}, {"4", 4}};
    for (const auto& c : cases) {
        preview->NumEdit1()->setText(c.typed);
        preview->goToTypedPage();
        EXPECT_EQ(preview->ppViewer1()->absolutePageNo(), c.page) << c.typed;
        EXPECT_EQ(shownPage(), c.page);
    }
    // Enter in the field goes to the page too.
    preview->NumEdit1()->setText("2");
    QTest::keyClick(preview->NumEdit1(), Qt::Key_Return);
    EXPECT_EQ(preview->ppViewer1()->absolutePageNo(), 2);
    // Ctrl+End and Ctrl+Home in the field jump to the last and first page.
    QTest::keyClick(preview->NumEdit1(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(preview->ppViewer1()->absolutePageNo(), 5);
    QTest::keyClick(preview->NumEdit1(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(preview->ppViewer1()->absolutePageNo(), 1);
}

TEST_F(PreviewTest, ZoomChoicesSetTheViewersZoom) {
    build(2);
    ReportViewer* viewer = preview->ppViewer1();
    QComboBox* zoom = preview->AdrockComboBox1();
    // The combo starts on page width, and the viewer matches it before any choice is made.
    EXPECT_EQ(zoom->currentText(), "Largura da Página");
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::PageWidth);
    const auto choose = [&](const QString& item) {
        zoom->setCurrentIndex(zoom->findText(item));
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test emits it by hand.
        emit zoom->activated(zoom->currentIndex());
    };
    choose("Página Inteira");
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::WholePage);
    choose("Tamanho Normal");
    // Normal size is 100% and serves as the reference scale: 25% gives a quarter of its pixels per
    // mm and 150% gives one and a half times.
    const double normal = viewer->pixelsPerMm();
    EXPECT_EQ(viewer->zoomPercentage(), 100);
    choose("100%");
    EXPECT_DOUBLE_EQ(viewer->pixelsPerMm(), normal);
    choose("25%");
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::ZoomSetting::Percentage);
    EXPECT_DOUBLE_EQ(viewer->pixelsPerMm(), normal / 4);
    choose("150%");
    EXPECT_DOUBLE_EQ(viewer->pixelsPerMm(), normal * 1.5);
}

TEST_F(PreviewTest, PageDownOnTheLastPageStaysThereAtItsTop) {
    build(2);
    preview->ppViewer1()->lastPage();
    preview->NumEdit1()->setFocus();
    // Fifty presses far exceed two pages, so the viewer must stop on the last page.
    for (int i = 0; i < 50; ++i) {
        QTest::keyClick(preview->NumEdit1(), Qt::Key_PageDown);
    }
    EXPECT_EQ(preview->ppViewer1()->absolutePageNo(), 2);
}

TEST_F(PreviewTest, SavedPdfHoldsThePagesShown) {
    build(3);
    QTemporaryDir dir;
    const QString path = dir.filePath("preview.pdf");
    // QTemporaryDir deletes the file when dir goes out of scope at the end of the test.
    preview->saveAsPdf(path);
    EXPECT_EQ(report::testing::pdfPageCount(path), 3);
    EXPECT_TRUE(
        report::testing::pdfText(path).contains(QStringLiteral("Página de teste número 3")));
    // The window says where the file went.
    EXPECT_EQ(preview->L_Status()->text(), QStringLiteral("Relatório gravado em %1.").arg(path));
}

}  // namespace
}  // namespace zentro::framework
