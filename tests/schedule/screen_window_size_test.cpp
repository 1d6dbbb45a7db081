// The schedule window's size, toolbar and column widths, and what it remembers per user.
#include <QCoreApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include "platform/ui/DatasetTableModel.h"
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
    // The window cannot be made so narrow that the toolbar is cut.
    EXPECT_GE(screen->minimumWidth(), toolBar->minimumSizeHint().width());
    EXPECT_GE(screen->minimumWidth(), previousRight);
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
