// zentro-cli report prints the layout the demo company's configuration names.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "PdfText.h"
#include "cli_test_support.h"

namespace zentro::cli {
namespace {

using namespace clitest;

// Tests that the report command prints the layout stored in the configuration. The fixture writes
// the demo database dated 15/12/2026, and chooseLayout rewrites the layout column through the sql
// command before each case. Each case prints company 1's report for all lines to a PDF. It checks
// the report name that starts standard output, then a title, a heading and the date in the PDF
// text. Layout D is tried with both kinds; layout C is tried with previsao only.
class CliReportLayouts : public ::testing::Test {
  protected:
    void SetUp() override {
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
    }

    // The layout is spliced between quotes into the SQL text, so it must be a plain word with no
    // quote of its own.
    void chooseLayout(const std::string& layout) {
        const CliRun changed =
            run({"sql", "--db", folder.str(),
                 "UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = '" + layout + "'"});
        ASSERT_EQ(changed.status, 0) << changed.err;
    }

    TempFolder folder;
};

TEST_F(CliReportLayouts, LayoutsCAndDPrintTheirOwnReports) {
    const struct {
        const char* layout;
        const char* kind;
        const char* report;
        const char* title;
        const char* heading;
        const char* date;  // every report dates day first, as the session does
    } cases[] = {
        {"C", "previsao", "ppRelEscalaAbate_PrevC", "Escala de Abate - Previsão", "Femeas",
         "15/12/2026"},
        {"D", "previsao", "ppRelEscalaAbate_Prev_D", "Escala de Abate - Previsão", "Bubalinos",
         "15/12/2026"},
        {"D", "recebimento", "ppRelatorioEscalaAbate_D", "Escala de Abate - Recebidas",
         "TOTAL BUBALINOS PREV:", "15/12/2026"},
    };
    for (const auto& c : cases) {
        chooseLayout(c.layout);
        // The PDF is named after the expected report, and the three cases expect three different
        // reports, so no case overwrites another's file.
        const std::string pdf = folder.str() + "/" + c.report + ".pdf";
        const CliRun printed = run({"report", "--db", folder.str(), "--company", "1", "--line", "0",
                                    "--date", "15/12/2026", "--kind", c.kind, "--pdf", pdf});
        ASSERT_EQ(printed.status, 0) << c.report << ": " << printed.err;
        // Starts-with test: the expected report's name and a colon must open standard output.
        EXPECT_EQ(printed.out.rfind(std::string(c.report) + ": ", 0), 0u) << printed.out;
        const QString text = report::testing::pdfText(QString::fromStdString(pdf));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << c.report;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.heading))) << c.report;
        // fromLatin1 is enough for the date, which holds only digits and slashes; the title and
        // heading hold accents and go through fromUtf8.
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.date))) << c.report;
    }
}

}  // namespace
}  // namespace zentro::cli
