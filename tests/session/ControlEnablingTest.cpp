/*
 * Checks HabilitaControles, which walks every widget under a container and switches it between
 * editable and locked. The fixture builds one window holding line edits, a plain-text memo, a push
 * and a tool button, a check box, a radio inside a group box, a date edit, an editable combo, a
 * table view, a label and an owned dialog, some nested under a panel. Tests call the function with
 * false and then true on that window and read back isReadOnly and isEnabled on each widget. A last
 * test passes a null container.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/testing/TestApplication.h"
#include "session/ControlEnabling.h"

using zentro::session::HabilitaControles;

namespace {

// A detail window's typical controls: edits, buttons, a radio group in a group box,
// a date edit, a combo, a grid and labels, some nested in panels.
class HabilitaControlesTest : public testing::Test {
  protected:
    // Runs testApplication once per suite, before SetUp constructs any widget, because Qt widgets
    // need an application object to exist first.
    static void SetUpTestSuite() { zentro::ui::testing::testApplication(); }

    void SetUp() override {
        // Every widget gets window_ as parent, directly or through panel or group_, so window_'s
        // destructor deletes them all and the member pointers never own anything.
        auto* layout = new QVBoxLayout(&window_);
        auto* panel = new QWidget(&window_);
        layout->addWidget(panel);
        edit_ = new QLineEdit("texto", panel);
        memo_ = new QPlainTextEdit(panel);
        button_ = new QPushButton("Ok", panel);
        speed_ = new QToolButton(&window_);
        check_ = new QCheckBox(&window_);
        group_ = new QGroupBox("Tipo", &window_);
        radio_ = new QRadioButton("A", group_);
        nestedEdit_ = new QLineEdit(group_);
        date_ = new QDateEdit(&window_);
        combo_ = new QComboBox(&window_);
        // Made editable so the combo has an inner QLineEdit, which the first test reads through
        // lineEdit(); a non-editable combo has none.
        combo_->setEditable(true);
        grid_ = new QTableView(&window_);
        label_ = new QLabel("Rótulo", &window_);
        // A QDialog with a parent is still its own top-level window, and the first test expects it
        // untouched.
        owned_ = new QDialog(&window_);
    }

    QWidget window_;
    QLineEdit* edit_;
    QPlainTextEdit* memo_;
    QPushButton* button_;
    QToolButton* speed_;
    QCheckBox* check_;
    QGroupBox* group_;
    QRadioButton* radio_;
    QLineEdit* nestedEdit_;
    QDateEdit* date_;
    QComboBox* combo_;
    QTableView* grid_;
    QLabel* label_;
    QDialog* owned_;
};

TEST_F(HabilitaControlesTest, DisablingMakesEditsReadOnlyAndDisablesInputControls) {
    HabilitaControles(&window_, false);

    // Line edits, including the one nested in the group box, are the only kind expected to stay
    // enabled and become read-only instead of disabled.
    for (QLineEdit* edit : {edit_, nestedEdit_}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(edit->isEnabled());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{memo_, button_, speed_, check_, radio_,
                                                            date_, combo_, grid_}) {
        // The class name in the failure message shows which control broke the expectation.
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    }
    // Containers, labels and separate windows are left alone.
    EXPECT_TRUE(group_->isEnabled());
    EXPECT_TRUE(label_->isEnabled());
    EXPECT_TRUE(owned_->isEnabled());
    // Inner parts of compound controls are not touched.
    EXPECT_FALSE(combo_->lineEdit()->isReadOnly());
    EXPECT_FALSE(date_->findChild<QLineEdit*>()->isReadOnly());
}

TEST_F(HabilitaControlesTest, EnablingRestoresEverything) {
    // Disabling first gives the enabling call something to undo.
    HabilitaControles(&window_, false);
    HabilitaControles(&window_, true);

    // Only the line edits' read-only flags and the input controls are checked again; the group
    // box, label and dialog were never changed.
    EXPECT_FALSE(edit_->isReadOnly());
    EXPECT_FALSE(nestedEdit_->isReadOnly());
    for (QWidget* control : std::initializer_list<QWidget*>{memo_, button_, speed_, check_, radio_,
                                                            date_, combo_, grid_}) {
        EXPECT_TRUE(control->isEnabled()) << control->metaObject()->className();
    }
}

TEST_F(HabilitaControlesTest, NullContainerDoesNothing) {
    // Passes if the call returns without a fatal test failure; with no container there is nothing
    // to inspect afterwards.
    EXPECT_NO_FATAL_FAILURE(HabilitaControles(nullptr, false));
}

}  // namespace
