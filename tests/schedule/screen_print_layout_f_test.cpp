// Print on the schedule screen of a suite configured with layout F.
#include <QDateEdit>

#include "platform/report/ReportLayout.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

// Company 1 is set to layout F, with two lots holding sequences 1 and 2.
class ScreenPrintLayoutF : public ScreenTest {
  protected:
    ScreenPrintLayoutF() {
        world.addCompany({.code = 1});
        setParameter(1, "IMPRIME_SOMENTE_LOTE_INTEGRAL", 0);
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 0);
        world.exec(
            "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE) VALUES (1, "
            "'F')");
        addLot(1, 10, 1, 12);
        addLot(1, 10, 2, 8);
    }
};

TEST_F(ScreenPrintLayoutF, ReceivedCattleShowsTheSpanishListingWithTheScreensDate) {
    auto& screen = showScreen();
    std::vector<report::PageModel> shown;
    screen.setPreviewer(
        [&](report::Report& report, QWidget*) { shown.push_back(report::layoutReport(report)); });
    screen.imprimeEscala(TipoRelatorioEscala::Recebimento, &screen);
    ASSERT_EQ(shown.size(), 1u);
    const report::Page& page = shown[0].pages.at(0);
    ASSERT_NE(page.item("ppLabelTitulo"), nullptr);
    EXPECT_EQ(page.item("ppLabelTitulo")->text(), "Escala de Faena - Recibidas");
    ASSERT_NE(page.item("Label14"), nullptr);
    // The heading must repeat the date edit's text exactly as displayed.
    EXPECT_EQ(page.item("Label14")->text(), "Fecha Faena: " + screen.AdrockDateTimeEdit1()->text());
    std::vector<QString> numbers;
    // Only the SEQUENCIA_ items of the detail band are collected, in the order the page lists
    // them.
    for (const report::PageItem* item : page.itemsOf("ppDetailBand1")) {
        if (item->name.startsWith(QLatin1String("SEQUENCIA_"))) {
            numbers.push_back(item->text());
        }
    }
    EXPECT_EQ(numbers, (std::vector<QString>{"1", "12", "13", "20"}));
    EXPECT_TRUE(errors.texts.empty());
}

}  // namespace
}  // namespace zentro::schedule::testing
