// The schedule window's size, toolbar and column widths, and what it remembers per user.
#include <QCoreApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "screen_fixture.h"
#include "suite/SessionState.h"

namespace zentro::schedule::testing {
namespace {

class WindowSizeTest : public ScreenTest {
  protected:
    WindowSizeTest() {
        world.addCompany({});
        for (long long sequencia = 1; sequencia <= 3; ++sequencia) {
            addLot(1, 10, sequencia, 10);
        }
    }

    int sectionOf(const char* field) {
        return screen->DS_MainTable()->column(QString::fromUtf8(field));
    }

    void reopen() {
        screen->close();
        screen.reset();
        showScreen();
    }

    QTemporaryDir folder;
};

// The grid's main columns, each fully inside the grid without scrolling.
TEST_F(WindowSizeTest, FirstOpeningShowsTheMainColumnsAndAnUncutToolbar) {
    static_assert(TF_AlteraEscalaAbate::kTamanhoInicial.width() <= 1366);
    static_assert(TF_AlteraEscalaAbate::kTamanhoInicial.height() <= 768 - 40);
    showScreen();
    screen->resize(TF_AlteraEscalaAbate::kTamanhoInicial);
    QCoreApplication::processEvents();

    QTableView* grid = screen->grdEscala();
    QHeaderView* header = grid->horizontalHeader();
    for (const char* field : {"SEQUENCIA", "NUMERO_LOTE", "CURRAL", "ID_ORDEM_COMPRA_GADO",
                              "PECUARISTA", "ESPECIE", "QUANTIDADE", "Status", "PREVISAO_INICIO"}) {
        const int section = sectionOf(field);
        ASSERT_GE(section, 0) << field;
        EXPECT_FALSE(grid->isColumnHidden(section)) << field;
        EXPECT_GE(header->sectionViewportPosition(section), 0) << field;
        EXPECT_LE(header->sectionViewportPosition(section) + header->sectionSize(section),
                  grid->viewport()->width())
            << field;
    }

    // Every button of the toolbar as wide as its caption, none over the next.
    QWidget* toolBar = screen->Panel_ToolBar()->toolBar();
    QList<ui::SpeedButton*> buttons = toolBar->findChildren<ui::SpeedButton*>();
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    int previousRight = 0;
    for (ui::SpeedButton* button : buttons) {
        if (button->isHidden() || button->width() == 0) {
            continue;
        }
        EXPECT_GE(button->x(), previousRight) << button->objectName().toStdString();
        EXPECT_LE(button->geometry().right(), toolBar->width())
            << button->objectName().toStdString();
        if (button->minimumWidth() != button->maximumWidth()) {
            EXPECT_GE(button->width(), button->sizeHint().width())
                << button->objectName().toStdString();
        }
        previousRight = button->geometry().right() + 1;
    }
    // At the first opening's size the toolbar is one row; it never needs to be cut.
    EXPECT_EQ(screen->Panel_ToolBar()->rowCount(), 1);
    EXPECT_GE(screen->minimumWidth(), screen->Panel_ToolBar()->minimumSizeHint().width());
    EXPECT_LE(previousRight, toolBar->width());
}

// On a narrow screen (800 px, the smallest a desktop offers) the toolbar wraps onto a
// second row: every button is whole, inside the window, over no other, in every language.
TEST_F(WindowSizeTest, AtEightHundredPixelsEveryToolbarButtonIsWholeAndInside) {
    ui::LanguageDispatcher dispatcher;
    services.languages = &dispatcher;
    setParameter(1, "FECHAMENTO_ESCALA_ABATE", 1);
    world.insert("ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO",
                 {{"CODIGO_EMPRESA", 1}, {"UTILIZA_INTEGRACAO_NICEPLANET", 1}});
    showScreen();
    for (ui::Language language :
         {ui::Language::Portuguese, ui::Language::Spanish, ui::Language::English}) {
        SCOPED_TRACE(ui::languageIndex(language));
        dispatcher.setActive(language);
        screen->resize(800, 600);
        // A new caption re-places the row, which regrows the strip, then its panel, then the
        // window's layout: one posted layout request each.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(screen->width(), 800);
        QWidget* toolBar = screen->Panel_ToolBar()->toolBar();
        std::vector<QRect> placed;
        int shown = 0;
        for (ui::SpeedButton* button : toolBar->findChildren<ui::SpeedButton*>()) {
            if (button->isHidden()) {
                continue;
            }
            ++shown;
            const QRect inWindow(button->mapTo(screen.get(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(screen->rect().contains(inWindow))
                << button->objectName().toStdString() << " at " << inWindow.x() << "+"
                << inWindow.width();
            EXPECT_GE(button->width(), button->sizeHint().width())
                << button->objectName().toStdString();
            // Whole inside each panel that holds it: none clips it.
            for (QWidget* part = button; part != screen.get(); part = part->parentWidget()) {
                EXPECT_TRUE(part->parentWidget()->rect().contains(
                    QRect(button->mapTo(part->parentWidget(), QPoint(0, 0)), button->size())))
                    << button->objectName().toStdString() << " in "
                    << part->parentWidget()->objectName().toStdString();
            }
            for (const QRect& other : placed) {
                EXPECT_FALSE(other.intersects(button->geometry()))
                    << button->objectName().toStdString();
            }
            placed.push_back(button->geometry());
        }
        EXPECT_GE(shown, 10);
        // One row when the buttons fit side by side, else two.
        EXPECT_EQ(screen->Panel_ToolBar()->rowCount(),
                  screen->Panel_ToolBar()->sizeHint().width() > 800 ? 2 : 1);
        EXPECT_GT(screen->grdEscala()->mapTo(screen.get(), QPoint(0, 0)).y(),
                  screen->Panel_ToolBar()->mapTo(screen.get(), QPoint(0, 0)).y() +
                      screen->Panel_ToolBar()->height());
    }
    dispatcher.setActive(ui::Language::Portuguese);
}

TEST_F(WindowSizeTest, SizeAndColumnWidthsAreRememberedPerUser) {
    ASSERT_TRUE(folder.isValid());
    settingsFile = folder.filePath(QStringLiteral("janelas.ini"));
    showScreen();
    const int pecuarista = sectionOf("PECUARISTA");
    screen->grdEscala()->horizontalHeader()->resizeSection(pecuarista, 233);
    screen->resize(screen->minimumWidth(), 450);
    // A search resets the grid's columns; the width the user set stays.
    screen->B_LocalizaClick();
    EXPECT_EQ(screen->grdEscala()->columnWidth(sectionOf("PECUARISTA")), 233);

    reopen();
    EXPECT_EQ(screen->grdEscala()->columnWidth(sectionOf("PECUARISTA")), 233);
    EXPECT_EQ(screen->height(), 450);

    // Another user of the same computer opens the window as the first time.
    screen->close();
    screen.reset();
    suite::sessionState(world.handle()).user = "OUTRO";
    showScreen();
    EXPECT_EQ(screen->grdEscala()->columnWidth(sectionOf("PECUARISTA")),
              screen->gridLayout().width(QStringLiteral("PECUARISTA")));
    EXPECT_NE(screen->grdEscala()->columnWidth(sectionOf("PECUARISTA")), 233);
    EXPECT_NE(screen->height(), 450);
}

TEST_F(WindowSizeTest, WithoutASettingsFileNothingIsKept) {
    showScreen();
    screen->grdEscala()->horizontalHeader()->resizeSection(sectionOf("PECUARISTA"), 233);
    reopen();
    EXPECT_NE(screen->grdEscala()->columnWidth(sectionOf("PECUARISTA")), 233);
}

}  // namespace
}  // namespace zentro::schedule::testing
