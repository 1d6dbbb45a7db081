/*
 * Builds a window with a ToolBarStrip above a line edit in a vertical layout. The tests check the
 * strip's nested panels and geometry, its left-to-right and wrapping layout, and the SpeedButton
 * look, tooltips, mnemonics and focus behaviour. The fixture adds a 1-pixel separator, a button,
 * an 8-pixel divider and another button, in that order, so the expected x positions are running
 * sums: 0, 1, 1+65 and 1+65+8. clickOnTrigger links a menu action to a button.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "platform/ui/MenuBinding.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

class ToolBarTest : public ::testing::Test {
  protected:
    // A fresh window for each test; the strip, edit and buttons are its children, so destroying
    // the window through the unique_ptr deletes them too.
    void SetUp() override {
        testing::testApplication();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        strip = new ToolBarStrip(window.get());
        layout->addWidget(strip);
        edit = new QLineEdit(window.get());
        edit->setObjectName("Edit1");
        layout->addWidget(edit);
        layout->addStretch(1);
        strip->addSeparator("Panel_Separator_1", 1);
        novo = strip->addButton("B_Novo", "&Novo");
        strip->addDivider("Template_Separator2");
        sair = strip->addButton("B_Sair", "&Sair");
        window->resize(400, 120);
    }

    // Tests that send mouse or key events need the window shown and active first; the others only
    // check properties.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QWidget> window;
    ToolBarStrip* strip = nullptr;
    QLineEdit* edit = nullptr;
    SpeedButton* novo = nullptr;
    SpeedButton* sair = nullptr;
};

TEST_F(ToolBarTest, StripHasTheSuiteComponentsNestedAndSized) {
    showActive();
    // The strip itself carries the name "Panel_ToolBar", so findChild must return the strip.
    auto* panel = window->findChild<QWidget*>("Panel_ToolBar");
    ASSERT_EQ(panel, strip);
    auto* top = panel->findChild<QWidget*>("Panel_TopToolBar");
    auto* toolBar = panel->findChild<QWidget*>("ToolBar1");
    auto* bevel = panel->findChild<QWidget*>("Bevel_Panel");
    ASSERT_NE(top, nullptr);
    ASSERT_NE(toolBar, nullptr);
    ASSERT_NE(bevel, nullptr);
    // 37 = 34 + 3: the 3-pixel bevel sits at the bottom, below the 5-pixel top panel and the
    // 30-pixel toolbar row.
    EXPECT_EQ(panel->height(), 37);
    EXPECT_EQ(panel->width(), window->width());
    EXPECT_EQ(panel->y(), 0);
    EXPECT_EQ(top->geometry(), QRect(0, 0, panel->width(), 5));
    EXPECT_EQ(toolBar->geometry(), QRect(0, 5, panel->width(), 30));
    EXPECT_EQ(bevel->geometry(), QRect(0, 34, panel->width(), 3));
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(panel->autoFillBackground());
}

TEST_F(ToolBarTest, ButtonsDividersAndSeparatorsLineUpLeftToRight) {
    showActive();
    auto* toolBar = strip->toolBar();
    auto* first = toolBar->findChild<QWidget*>("Panel_Separator_1");
    auto* divider = toolBar->findChild<QWidget*>("Template_Separator2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(novo->parentWidget(), toolBar);
    EXPECT_EQ(first->width(), 1);
    EXPECT_EQ(divider->width(), 8);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(novo->x(), 1);
    // novo starts at 1, just after the 1-pixel separator, and is 65 wide, so the divider starts at
    // 66 and sair at 74.
    EXPECT_EQ(divider->x(), 1 + 65);
    EXPECT_EQ(sair->x(), 1 + 65 + 8);
    EXPECT_EQ(novo->size(), QSize(65, 26));
}

// Narrower than its row, the strip wraps onto rows of the same height and grows, so no
// button is cut; a divider does not open a row; wide again, it is one row.
TEST_F(ToolBarTest, ANarrowStripWrapsOntoAnotherRowAndGrows) {
    showActive();
    EXPECT_EQ(strip->rowCount(), 1);
    // The minimum is one default-width button (65); the preferred width holds the whole row,
    // 1+65+8+65 = 139.
    EXPECT_EQ(strip->minimumSizeHint().width(), SpeedButton::kDefaultWidth);
    EXPECT_EQ(strip->sizeHint().width(), 1 + 65 + 8 + 65);
    window->setMinimumWidth(0);
    // At 70 pixels only the separator and novo fit (66), so sair wraps to a second row and the
    // strip grows by one 30-pixel row.
    window->resize(70, 120);
    // Several rounds let the resize pass down through the nested layouts before the geometry is
    // read.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    ASSERT_EQ(strip->width(), 70);
    EXPECT_EQ(strip->rowCount(), 2);
    EXPECT_EQ(strip->height(), ToolBarStrip::kHeight + ToolBarStrip::kToolBarHeight);
    auto* divider = strip->toolBar()->findChild<QWidget*>("Template_Separator2");
    EXPECT_EQ(novo->geometry().topLeft(), QPoint(1, 2));
    // The divider that would end the first row is moved out of view to the left instead of taking
    // space.
    EXPECT_LT(divider->geometry().right(), 0);
    // The second row starts at y 32 (a 30-pixel row plus the same 2-pixel offset novo has) and at
    // x 0, since the separator stays on the first row.
    EXPECT_EQ(sair->geometry(), QRect(0, 32, 65, 26));
    EXPECT_EQ(strip->toolBar()->height(), 2 * ToolBarStrip::kToolBarHeight);
    // The edit below is pushed down by the taller strip rather than covered by it.
    EXPECT_GE(edit->y(), strip->y() + strip->height());

    window->resize(400, 120);
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    EXPECT_EQ(strip->rowCount(), 1);
    EXPECT_EQ(strip->height(), ToolBarStrip::kHeight);
    EXPECT_EQ(sair->x(), 1 + 65 + 8);
    // A hidden button leaves no gap.
    novo->hide();
    // With novo hidden, sair follows the separator and the divider directly: 1 + 8 = 9.
    EXPECT_EQ(sair->x(), 1 + 8);
    novo->show();

    // A divider after the last button that no longer fits opens no empty row.
    strip->addDivider("Template_Separator3");
    // The width of 143 holds the 139-pixel row but not the extra 8-pixel divider (147); the
    // trailing divider still must not open a second row.
    window->resize(1 + 65 + 8 + 65 + 4, 120);
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
    }
    EXPECT_EQ(strip->rowCount(), 1);
    EXPECT_EQ(strip->height(), ToolBarStrip::kHeight);
}

// A hint set while hints are hidden leaves a tooltip set directly untouched; turning hints on
// replaces that tooltip with the hint.
TEST_F(ToolBarTest, AHiddenHintLeavesTheWindowsOwnTooltipAlone) {
    novo->setHint("Cria um novo registro");
    novo->setShowHint(true);
    EXPECT_EQ(novo->toolTip(), "Cria um novo registro");
    novo->setShowHint(false);
    EXPECT_EQ(novo->toolTip(), "");
    novo->setToolTip("Comando não disponível nesta versão.");
    novo->setHint("Creates a new record");  // reworded in another language
    EXPECT_EQ(novo->toolTip(), "Comando não disponível nesta versão.");
    novo->setShowHint(true);
    EXPECT_EQ(novo->toolTip(), "Creates a new record");
}

// A caption wider than the suite's button widens it; a short one keeps the default width.
TEST_F(ToolBarTest, AButtonIsAsWideAsItsCaptionNeeds) {
    // The short caption "&Novo" keeps the default width.
    EXPECT_EQ(novo->sizeHint().width(), SpeedButton::kDefaultWidth);
    novo->setText("Solicitar &Monitoramento");
    EXPECT_GT(novo->sizeHint().width(), SpeedButton::kDefaultWidth);
    // The width covers the caption as drawn, without the mnemonic ampersand.
    EXPECT_GE(novo->sizeHint().width(),
              novo->fontMetrics().horizontalAdvance("Solicitar Monitoramento"));
}

TEST_F(ToolBarTest, SpeedButtonIsFlatBoldNavyAndNeverTakesFocus) {
    // With NoFocus, clicking the button leaves the keyboard in the edit, as the end of the test
    // checks.
    EXPECT_EQ(novo->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(novo->autoRaise());
    EXPECT_TRUE(novo->font().bold());
    EXPECT_EQ(novo->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    // The same navy is used when the window is inactive.
    EXPECT_EQ(novo->palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(0, 0, 0x80));
    // A disabled command looks disabled.
    EXPECT_NE(novo->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 0x80));
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextOnly);

    showActive();
    edit->setFocus();
    QSignalSpy clicks(novo, &QAbstractButton::clicked);
    QTest::mouseClick(novo, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ToolBarTest, AltWithTheMarkedLetterClicksTheButton) {
    showActive();
    edit->setFocus();
    QSignalSpy novoClicks(novo, &QAbstractButton::clicked);
    QSignalSpy sairClicks(sair, &QAbstractButton::clicked);
    // A mnemonic press animates the click, so the signal comes a moment later.
    QTest::keyClick(edit, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return novoClicks.count() == 1; }, 2000));
    EXPECT_EQ(sairClicks.count(), 0);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(edit->hasFocus());

    novo->setText("&Incluir");
    QTest::keyClick(edit, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return novoClicks.count() == 2; }, 2000));
    QTest::qWait(150);
    EXPECT_EQ(novoClicks.count(), 2);
}

// The hint becomes the tooltip only while showHint is on, and hint() keeps its text either way.
TEST_F(ToolBarTest, HintIsATooltipOnlyWhereShown) {
    novo->setHint("Cria um novo registro");
    EXPECT_TRUE(novo->toolTip().isEmpty());
    novo->setShowHint(true);
    EXPECT_EQ(novo->toolTip(), "Cria um novo registro");
    novo->setHint("Novo");
    EXPECT_EQ(novo->toolTip(), "Novo");
    novo->setShowHint(false);
    EXPECT_TRUE(novo->toolTip().isEmpty());
    EXPECT_EQ(novo->hint(), "Novo");
}

// A non-empty glyph puts the caption under the picture, and an empty icon goes back to text only.
TEST_F(ToolBarTest, GlyphPutsTheCaptionUnderThePicture) {
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    novo->setGlyph(QIcon(picture));
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    novo->setGlyph(QIcon());
    EXPECT_EQ(novo->toolButtonStyle(), Qt::ToolButtonTextOnly);
}

TEST_F(ToolBarTest, MenuCommandClicksItsButton) {
    QAction sair1("&Sair");
    // From now on, triggering the action clicks the sair button.
    clickOnTrigger(&sair1, sair);
    QSignalSpy clicks(sair, &QAbstractButton::clicked);
    sair1.trigger();
    EXPECT_EQ(clicks.count(), 1);

    // A disabled button ignores the trigger, so the count stays at 1.
    sair->setEnabled(false);
    sair1.trigger();
    EXPECT_EQ(clicks.count(), 1);

    sair->setEnabled(true);
    // The link ends when the button is deleted; the trigger after this must not reach the deleted
    // button.
    delete sair;
    sair = nullptr;
    sair1.trigger();  // the link went away with the button
}

}  // namespace
}  // namespace zentro::ui
