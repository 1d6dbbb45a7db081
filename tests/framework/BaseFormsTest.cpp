/*
 * Tests the keyboard and toolbar behaviour of the suite's form bases. SampleForm puts two
 * single-line edits, a multi-line text and a grid on a TF_Single_Form5 and counts exit clicks;
 * SampleOptions puts two edits over a grid on a TFilter5. The tests check that Enter moves the
 * focus on from a single-line field without inserting anything, starts a new line in multi-line
 * text, and steps to the next grid column, wrapping within the same row. Esc closes the form
 * through its exit button from any control. The option dialog's OK and Cancel close it with the
 * accepted and rejected results.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "FrameworkFixture.h"
#include "framework/C_Filter5.h"
#include "framework/C_Form5.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::framework {
namespace {

using testing::RecordingErrors;

// A single form with the controls the Enter rule tells apart.
class SampleForm : public TF_Single_Form5 {
  public:
    // Every control goes into a layout on body(), in this tab order: first, memo, grid, second.
    explicit SampleForm(RecordingErrors& errors) : TF_Single_Form5(errors, nullptr) {
        auto* layout = new QVBoxLayout(body());
        first = new QLineEdit(body());
        first->setObjectName("first");
        memo = new QPlainTextEdit(body());
        grid = new QTableView(body());
        second = new QLineEdit(body());
        second->setObjectName("second");
        for (QWidget* w : std::initializer_list<QWidget*>{first, memo, grid, second}) {
            layout->addWidget(w);
        }
        // Three columns let the grid test step from column 0 through 2 and wrap back; the second
        // row shows that wrapping stays on the same row.
        model.setColumnCount(3);
        model.setRowCount(2);
        grid->setModel(&model);
    }

    int exits = 0;
    QLineEdit* first;
    QPlainTextEdit* memo;
    QTableView* grid;
    QLineEdit* second;
    QStandardItemModel model;

  protected:
    // Counts the click, then calls the base so the form still closes; the Esc test needs both.
    void B_SairClick() override {
        ++exits;
        TF_Single_Form5::B_SairClick();
    }
};

class BaseForms : public ::testing::Test {
  protected:
    // The test application is made once for the suite, before any widget exists.
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    // The key tests read focusWidget, so the form must be the active window before any key is
    // sent. The assert ends the test if activation fails.
    void SetUp() override {
        form = std::make_unique<SampleForm>(errors);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Checks that the widget really took the focus, so a later focus check tests the key and not a
    // failed setFocus.
    void focus(QWidget* widget) {
        widget->setFocus();
        ASSERT_EQ(form->focusWidget(), widget);
    }

    RecordingErrors errors;
    std::unique_ptr<SampleForm> form;
};

// Both Return and keypad Enter (Key_Enter with KeypadModifier) move the focus on. The edit stays
// empty, so the key never reached it.
TEST_F(BaseForms, EnterInSingleLineFieldMovesOnAndInsertsNothing) {
    focus(form->first);
    QTest::keyClick(form->first, Qt::Key_Return);
    EXPECT_NE(form->focusWidget(), form->first);
    EXPECT_EQ(form->first->text(), "");
    focus(form->second);
    QTest::keyClick(form->second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(form->focusWidget(), form->second);
}

// Multi-line text is left out of the Enter rule: the focus stays and the text gets a line break.
TEST_F(BaseForms, EnterInMultiLineTextStartsANewLine) {
    focus(form->memo);
    QTest::keyClicks(form->memo, "a");
    QTest::keyClick(form->memo, Qt::Key_Return);
    QTest::keyClicks(form->memo, "b");
    EXPECT_EQ(form->focusWidget(), form->memo);
    EXPECT_EQ(form->memo->toPlainText(), "a\nb");
}

// From row 1, column 0, the four Returns give columns 1, 2, 0, 1. The row never changes and the
// focus never leaves the grid.
TEST_F(BaseForms, EnterInAGridMovesToTheNextColumnAndWraps) {
    focus(form->grid);
    form->grid->setCurrentIndex(form->model.index(1, 0));
    const int expected[] = {1, 2, 0, 1};
    for (int column : expected) {
        QTest::keyClick(form->grid, Qt::Key_Return);
        EXPECT_EQ(form->grid->currentIndex().column(), column);
        EXPECT_EQ(form->grid->currentIndex().row(), 1);
        EXPECT_EQ(form->focusWidget(), form->grid);
    }
}

// Other keys go to the control as typed, and the focus stays put.
TEST_F(BaseForms, OtherKeysReachTheControl) {
    focus(form->first);
    QTest::keyClicks(form->first, "ab");
    EXPECT_EQ(form->first->text(), "ab");
    EXPECT_EQ(form->focusWidget(), form->first);
}

// Each Esc hides the form, so the loop shows and activates it again before the next control. Three
// exits, with no error, show that every close went through B_SairClick.
TEST_F(BaseForms, EscClosesThroughTheExitButtonFromAnyControl) {
    for (QWidget* control : std::initializer_list<QWidget*>{form->first, form->memo, form->grid}) {
        if (!form->isVisible()) {
            form->show();
            QApplication::setActiveWindow(form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        focus(control);
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(form->exits, 3);
    EXPECT_TRUE(errors.messages.empty());
}

// The Escape shortcut on Sair1 is the path by which Esc reaches the exit button, and the window
// offers no maximize button.
TEST_F(BaseForms, ToolbarAndMenuCarryTheSuitesNames) {
    auto* exit = form->findChild<ui::SpeedButton*>("B_Sair");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), "&Sair");
    EXPECT_EQ(exit->toolTip(), "Fechar a tela");
    EXPECT_NE(form->findChild<QWidget*>("Panel_Separator_1"), nullptr);
    EXPECT_NE(form->findChild<QWidget*>("Panel_TopToolBar"), nullptr);
    EXPECT_NE(form->findChild<QWidget*>("Bevel_Panel"), nullptr);
    auto* sair1 = form->findChild<QAction*>("Sair1");
    ASSERT_NE(sair1, nullptr);
    EXPECT_EQ(sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

// An option dialog with two edits over a grid.
class SampleOptions : public TFilter5 {
  public:
    // Two columns and one row are enough to show wrapping from the last column back to column 0.
    explicit SampleOptions(RecordingErrors& errors) : TFilter5(errors, nullptr) {
        auto* layout = new QVBoxLayout(body());
        first = new QLineEdit(body());
        second = new QLineEdit(body());
        grid = new QTableView(body());
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(grid);
        model.setColumnCount(2);
        model.setRowCount(1);
        grid->setModel(&model);
    }
    QLineEdit* first;
    QLineEdit* second;
    QTableView* grid;
    QStandardItemModel model;
};

// This test has no fixture, so it makes the test application itself. SpeedButton2 is OK and
// accepts, SpeedButton1 is Cancel and rejects. The dialog is shown again between the clicks so
// that Cancel acts on a visible dialog.
TEST(OptionDialog, EnterMovesOnAndOkCancelCloseWithTheirResult) {
    ui::testing::testApplication();
    RecordingErrors errors;
    SampleOptions dialog(errors);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.first->setFocus();
    QTest::keyClick(dialog.first, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.second);
    EXPECT_TRUE(dialog.isVisible());

    dialog.grid->setFocus();
    dialog.grid->setCurrentIndex(dialog.model.index(0, 1));
    QTest::keyClick(dialog.grid, Qt::Key_Return);
    EXPECT_EQ(dialog.grid->currentIndex().column(), 0);

    dialog.SpeedButton2()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    dialog.SpeedButton1()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.SpeedButton2()->text(), "&OK");
    EXPECT_EQ(dialog.SpeedButton1()->text(), "&Cancela");
    EXPECT_EQ(dialog.SpeedButton2()->width(), 76);
}

}  // namespace
}  // namespace zentro::framework
