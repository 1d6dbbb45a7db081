// The notices to the inspection service printed from the schedule screen: each shows the
// company's logo, read once for the life of the screen.
#include "LogoLiteral.h"
#include "platform/report/ReportLayout.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

// Company 1 gets a logo painted dark green, layout B and one lot. Both company settings are turned
// off.
class ScreenNotices : public ScreenTest {
  protected:
    ScreenNotices() {
        world.addCompany({.code = 1});
        setParameter(1, "IMPRIME_SOMENTE_LOTE_INTEGRAL", 0);
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 0);
        world.exec(
            "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE) VALUES (1, "
            "'B')");
        world.exec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = " + logoLiteral(Qt::darkGreen) +
                   " WHERE CODIGO_EMPRESA = 1");
        addLot(1, 10, 1, 12);
    }
};

TEST_F(ScreenNotices, PrintingLayoutBThenLayoutCShowsTheLogoOnBoth) {
    auto& screen = showScreen();
    std::vector<QColor> logos;
    // Nothing is shown on screen. The report is laid out and the colour at pixel (2, 2) of
    // ppImageLogo on page one is kept. If the item is missing, an invalid QColor is kept instead,
    // which fails the comparison below.
    screen.setPreviewer([&logos](report::Report& report, QWidget*) {
        const report::PageModel pages = report::layoutReport(report);
        const report::PageItem* logo = pages.pages.at(0).item(QStringLiteral("ppImageLogo"));
        logos.push_back(logo ? logo->image.pixelColor(2, 2) : QColor());
    });
    takeStatements();
    // The layout is changed in the database before each of the three prints. Each print must carry
    // the logo, yet LOGOTIPO may be read by only one statement.
    for (const char* layout : {"B", "C", "E"}) {
        world.exec(std::string("UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = '") + layout +
                   "'");
        screen.imprimeEscala(TipoRelatorioEscala::Recebimento, &screen);
    }
    EXPECT_EQ(logos, std::vector<QColor>(3, QColor(Qt::darkGreen)));
    int logoReads = 0;
    for (const std::string& statement : takeStatements()) {
        logoReads += statement.find("LOGOTIPO") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logoReads, 1);
    EXPECT_TRUE(errors.texts.empty());
}

}  // namespace
}  // namespace zentro::schedule::testing
