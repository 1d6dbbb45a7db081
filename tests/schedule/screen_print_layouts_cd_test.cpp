// Print on the schedule screen with layouts C and D: each kind previews its own report.
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

class ScreenPrintLayoutsCD : public ScreenTest {
  protected:
    ScreenPrintLayoutsCD() {
        world.addCompany({.code = 1});
        setParameter(1, "IMPRIME_SOMENTE_LOTE_INTEGRAL", 0);
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 0);
        world.exec(
            "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE) VALUES (1, "
            "'C')");
        addLot(1, 10, 1, 12);
    }
};

TEST_F(ScreenPrintLayoutsCD, EachKindPreviewsTheReportOfTheLayout) {
    auto& screen = showScreen();
    QStringList captions;
    // The previewer stands in for the preview window. It lays out the report, requires a first
    // page with detail rows, and records the title joined to the categories label, or to an empty
    // text where that label is absent.
    screen.setPreviewer([&](report::Report& report, QWidget*) {
        const report::PageModel pages = report::layoutReport(report);
        ASSERT_FALSE(pages.pages.empty());
        ASSERT_FALSE(pages.pages[0].itemsOf("ppDetailBand1").empty());
        const report::PageItem* categories = pages.pages[0].item("ppLabelCategorias");
        captions << report.title() + " | " + (categories ? categories->text() : QString());
    });
    // Both Previsao cases differ only in the trailing "@" of the categories caption between C and
    // D. The Recebimento case on D names the species instead.
    const struct {
        const char* layout;
        TipoRelatorioEscala tipo;
        const char* caption;
    } cases[] = {
        {"C", TipoRelatorioEscala::Previsao,
         "Escala de Abate - Previsão | Quantidade Cabeça / Valor"},
        {"D", TipoRelatorioEscala::Previsao,
         "Escala de Abate - Previsão | Quantidade Cabeça / Valor @"},
        {"D", TipoRelatorioEscala::Recebimento, "Escala de Abate - Recebidas | BUBALINOS"},
    };
    for (const auto& c : cases) {
        world.exec(std::string("UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = '") +
                   c.layout + "'");
        // Each print must call the previewer exactly once, so the list is emptied before every
        // case.
        captions.clear();
        screen.imprimeEscala(c.tipo, &screen);
        EXPECT_EQ(captions, QStringList{QString::fromUtf8(c.caption)}) << c.layout;
    }
    // gtest streams the message only when the check fails, so front() is reached only on a
    // non-empty list.
    EXPECT_TRUE(errors.texts.empty()) << errors.texts.front();
}

}  // namespace
}  // namespace zentro::schedule::testing
