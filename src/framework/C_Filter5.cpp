/*
 * Builds the OK/Cancel option dialog. The two toolbar buttons are created in the member
 * initialisers, then sized, bound through the command guard and stacked over the body. Both
 * buttons first clear the focus so the focused control gives up its pending edit, then close the
 * dialog. A key preview sends each key to FormKeyPress before the controls see it.
 */
#include "framework/C_Filter5.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/C_Global_Form5.h"
#include "framework/EnterKeyRule.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "session/UnhandledErrors.h"

namespace zentro::framework {
namespace {

constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 25;

}  // namespace

// Delegates to the main constructor with the module's error handler.
TFilter5::TFilter5(QWidget* parent) : TFilter5(session::moduleErrors(), parent) {}

TFilter5::TFilter5(ui::ErrorHandler& errors, QWidget* parent)
    : QDialog(parent),
      guard_(errors),
      Panel_ToolBar_(new ui::ToolBarStrip(this)),
      SpeedButton2_(
          Panel_ToolBar_->addButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"))),
      SpeedButton1_(
          Panel_ToolBar_->addButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"))),
      body_(new QWidget(this)) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    applySuiteWindowLook(this);
    resize(kClientWidth, kClientHeight);
    for (auto* button : {SpeedButton2_, SpeedButton1_}) {
        button->setFixedSize(kButtonWidth, kButtonHeight);
    }
    guard_.bind(SpeedButton2_, [this] { SpeedButton2Click(); });
    guard_.bind(SpeedButton1_, [this] { SpeedButton1Click(); });

    stackToolBarOverBody(this, Panel_ToolBar_, body_);

    new KeyPreview(
        this, [this](QKeyEvent& event, QWidget* focused) { return FormKeyPress(event, focused); });
}

void TFilter5::releaseFocus() {
    if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
}

void TFilter5::SpeedButton2Click() {
    releaseFocus();
    accept();
}

void TFilter5::SpeedButton1Click() {
    releaseFocus();
    reject();
}

bool TFilter5::FormKeyPress(QKeyEvent& event, QWidget* focused) {
    // Only Enter with a focused control is handled; every other key stays with the control.
    if (!isEnterKey(event) || focused == nullptr) {
        return false;
    }
    // When selectNextGridColumn answers true for the focused control, the key is reported as not
    // consumed.
    if (selectNextGridColumn(focused)) {
        return false;
    }
    // A control that refuses to let the focus go must not turn Enter into an error.
    try {
        focusNextChild();
    } catch (...) {
    }
    // Enter counts as consumed even when the focus move threw.
    return true;
}

}  // namespace zentro::framework
