// zentro-cli report with the layouts that print the notices to the inspection service.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "PdfText.h"
#include "cli_test_support.h"

namespace zentro::cli {
namespace {

using namespace clitest;

// Checks the report command's recebimento output under layouts B, C and E. The fixture writes the
// demo database dated 15/12/2026 into a temporary folder before the test runs. The test then
// rewrites the configured layout through the sql command and prints the report to one PDF per
// case. It reads the PDF's text back and checks that standard output starts with the report's
// name, and that the text holds the common headings, the company's identification, the date and a
// text only that layout prints.
class CliNotices : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every case reuses this one database, and each case's layout update changes it in place,
        // so the cases run in order on shared state.
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
    }

    TempFolder folder;
};

TEST_F(CliNotices, ReceivedCattleInLayoutsBCAndEWritesTheCompanysNotice) {
    struct Case {
        const char* layout;
        const char* report;
        const char* company;
        const char* date;
        const char* identification;
        const char* only;  // a text that only this layout prints
    };
    // Layout B appears twice, once per company, so its own text is checked on both companies'
    // notices.
    const Case cases[] = {
        {"B", "ppRelEscAbate_LB", "1", "15/12/2026", "ZENTRO CARNES - CUIABÁ", "Castrados"},
        {"C", "ppRelEscAbate_LC", "1", "15/12/2026", "ZENTRO CARNES - CUIABÁ", "Peso Vivo"},
        {"E", "ppRelEscAbate_LE", "2", "18/12/2026", "VALE DO ARAGUAIA", "Hora Abate"},
        {"B", "ppRelEscAbate_LB", "2", "18/12/2026", "VALE DO ARAGUAIA", "Bubalinos"},
    };
    for (const Case& c : cases) {
        const CliRun set =
            run({"sql", "--db", folder.str(),
                 std::string("UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = '") + c.layout +
                     "'"});
        ASSERT_EQ(set.status, 0) << set.err;
        // Layout and company in the file name keep the two B cases from writing the same PDF, e.g.
        // B1.pdf and B2.pdf.
        const std::string pdf = folder.str() + "/" + c.layout + c.company + ".pdf";
        const CliRun printed =
            run({"report", "--db", folder.str(), "--company", c.company, "--line", "0", "--date",
                 c.date, "--kind", "recebimento", "--pdf", pdf});
        ASSERT_EQ(printed.status, 0) << c.layout << ": " << printed.err;
        // rfind with position 0 is a starts-with test: the output must begin with the report's
        // name and a colon, e.g. "ppRelEscAbate_LB: ".
        EXPECT_EQ(printed.out.rfind(std::string(c.report) + ": ", 0), 0u) << printed.out;
        const QString text = report::testing::pdfText(QString::fromStdString(pdf));
        for (const char* wanted : {"Escala de Abate", c.identification, c.date, "Resumo do Abate",
                                   "Inspetor da Rastreabilidade", c.only}) {
            // fromUtf8 because the identifications carry accented letters, such as the Á in
            // CUIABÁ.
            EXPECT_TRUE(text.contains(QString::fromUtf8(wanted)))
                << c.layout << " company " << c.company << " lacks " << wanted;
        }
    }
}

}  // namespace
}  // namespace zentro::cli
