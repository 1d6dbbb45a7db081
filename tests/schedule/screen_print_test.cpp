// Print on the schedule screen: the print-type dialog at once, then the report the
// company's layout chooses, shown in the preview.
#include <QApplication>
#include <QRadioButton>
#include <QTimer>

#include "framework/U_Preview.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/SpeedButton.h"
#include "schedule/U_SelTipoEscalaAbate.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

class ScreenPrint : public ScreenTest {
  protected:
    ScreenPrint() {
        world.addCompany({.code = 1});
        setParameter(1, "IMPRIME_SOMENTE_LOTE_INTEGRAL", 0);
        setParameter(1, "FECHAMENTO_ESCALA_ABATE", 0);
        world.exec(
            "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE) VALUES (1, "
            "'A')");
        addLot(1, 10, 1, 12);
    }

    // The titles of the pages shown in the preview windows that open, closing each.
    void closePreviewsAndChoose(bool previsao, QStringList& shown) {
        QTimer::singleShot(0, [this, previsao, &shown] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* preview = qobject_cast<framework::TF_Preview*>(modal)) {
                const auto& pages = preview->ppViewer1()->pages();
                shown << (pages.pages.empty() ? QString() : pages.pages[0].items.front().text());
                preview->close();
                closePreviewsAndChoose(previsao, shown);
            } else if (auto* dialog = qobject_cast<TF_SelTipoEscalaAbate*>(modal)) {
                EXPECT_TRUE(dialog->RBtn_Recebimento()->isChecked());
                (previsao ? dialog->RBtn_Previsao() : dialog->RBtn_Recebimento())->setChecked(true);
                closePreviewsAndChoose(previsao, shown);
                dialog->SpeedButton2()->click();
            }
        });
    }
};

// No generic listing of the grid comes first: the screen's own reports are its print.
TEST_F(ScreenPrint, PrintGoesStraightToTheChoiceThenPreviewsTheChosenReport) {
    auto& screen = showScreen();
    ASSERT_TRUE(screen.B_Print()->isEnabled());
    for (const bool previsao : {false, true}) {
        QStringList shown;
        closePreviewsAndChoose(previsao, shown);
        screen.B_Print()->click();
        QCoreApplication::processEvents();  // the last step finds no window left and stops
        ASSERT_EQ(shown.size(), 1) << previsao;
        EXPECT_EQ(shown[0],
                  previsao ? "Escala de Abate - Previsão" : "Escala de Abate - Recebidas");
    }
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(ScreenPrint, TheReportHoldsTheScreensScheduleAndAnUnknownLayoutPrintsNothing) {
    auto& screen = showScreen();
    std::vector<int> rows;
    screen.setPreviewer([&](report::Report& report, QWidget*) {
        const report::PageModel pages = report::layoutReport(report);
        rows.push_back(static_cast<int>(pages.pages[0].itemsOf("ppDetailBand1").size()));
    });
    screen.imprimeEscala(TipoRelatorioEscala::Recebimento, &screen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GT(rows[0], 0);
    world.exec("UPDATE ZENTRO.CONFIG_ZENTRO SET LAYOUT_ESCALA_ABATE = 'Z'");
    screen.imprimeEscala(TipoRelatorioEscala::Recebimento, &screen);
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace zentro::schedule::testing
