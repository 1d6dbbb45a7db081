// zentro-cli report for a suite configured with layout F, on the demo plant.
#include <gtest/gtest.h>

#include <string>

#include "PdfText.h"
#include "cli_test_support.h"

namespace zentro::cli {
namespace {

using namespace clitest;

// Switches the demo database to layout F through the sql command. It then prints both kinds of
// report for companies 1 and 2, and checks which report the command names first on standard output
// and what the PDF text holds. The recebimento cases expect the same report for both companies, a
// "Fecha Faena" date line, a Secuencia heading and no Observação line. The previsao cases expect a
// different report name for each company under the same title.
TEST(CliReportLayoutF, EachKindWritesTheLayoutsReportForEachCompany) {
    TempFolder folder;
    const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
    ASSERT_EQ(demo.status, 0) << demo.err;
    // One update serves all four cases; only company, date and kind vary after it.
    const CliRun configured = run(
        {"sql", "--db", folder.str(), "UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = 'F'"});
    ASSERT_EQ(configured.status, 0) << configured.err;
    struct Case {
        const char* company;
        const char* date;  // company 2 prints only whole lots, on the 18th
        const char* kind;
        const char* report;  // company 2 prints the farm detail, company 1 does not
        const char* title;
    };
    const Case cases[] = {
        {"1", "15/12/2026", "recebimento", "ppRelatorioLayout_F", "Escala de Faena - Recibidas"},
        {"2", "18/12/2026", "recebimento", "ppRelatorioLayout_F", "Escala de Faena - Recibidas"},
        {"1", "15/12/2026", "previsao", "ppRelEscalaAbate_Prev", "Escala de Abate - Previsão"},
        {"2", "18/12/2026", "previsao", "ppReport2", "Escala de Abate - Previsão"},
    };
    for (const Case& c : cases) {
        // Company and kind in the file name give each of the four cases its own PDF.
        const std::string pdf = folder.str() + "/" + c.company + c.kind + ".pdf";
        const CliRun printed =
            run({"report", "--db", folder.str(), "--company", c.company, "--line", "0", "--date",
                 c.date, "--kind", c.kind, "--pdf", pdf});
        ASSERT_EQ(printed.status, 0) << c.company << c.kind << ": " << printed.err;
        // Starts-with test: the report named here must open standard output, followed by a colon.
        EXPECT_EQ(printed.out.rfind(std::string(c.report) + ": ", 0), 0u) << printed.out;
        const QString text = report::testing::pdfText(QString::fromStdString(pdf));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
        // Only the recebimento cases check the date line, the Secuencia heading and that the
        // Observação line is absent; the previsao cases check only their title.
        if (std::string(c.kind) == "recebimento") {
            // The date follows the label directly, e.g. "Fecha Faena: 18/12/2026" for company 2.
            EXPECT_TRUE(text.contains(QStringLiteral("Fecha Faena: ") + c.date));
            EXPECT_TRUE(text.contains(QStringLiteral("Secuencia")));
            EXPECT_FALSE(text.contains(QStringLiteral("Observação:")));
        }
    }
}

}  // namespace
}  // namespace zentro::cli
