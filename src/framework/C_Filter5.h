#pragma once

#include <QDialog>

#include "platform/ui/CommandGuard.h"

class QKeyEvent;

namespace zentro::ui {
class SpeedButton;
class ToolBarStrip;
}  // namespace zentro::ui

namespace zentro::framework {

// The small base of option dialogs asked before a report or an action: OK and Cancel on
// the toolbar strip, Enter to advance from field to field. Derived dialogs put their
// option controls in body() and may validate in SpeedButton2Click before closing.
class TFilter5 : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 405;
    static constexpr int kClientHeight = 187;

    // Errors of the dialog's commands go to `errors` (by default the module's handler).
    explicit TFilter5(QWidget* parent = nullptr);
    TFilter5(ui::ErrorHandler& errors, QWidget* parent);

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    ui::SpeedButton* SpeedButton2() const noexcept { return SpeedButton2_; }
    ui::SpeedButton* SpeedButton1() const noexcept { return SpeedButton1_; }
    QWidget* body() const noexcept { return body_; }

  protected:
    // OK: the focused control writes its pending text, then the dialog closes with OK.
    virtual void SpeedButton2Click();
    // Cancel: the same, closing with Cancel.
    virtual void SpeedButton1Click();
    // The Enter rule; answers true when the key is consumed.
    virtual bool FormKeyPress(QKeyEvent& event, QWidget* focused);

    void releaseFocus();
    const ui::CommandGuard& guard() const noexcept { return guard_; }

  private:
    ui::CommandGuard guard_;
    ui::ToolBarStrip* Panel_ToolBar_;
    ui::SpeedButton* SpeedButton2_;
    ui::SpeedButton* SpeedButton1_;
    QWidget* body_;
};

}  // namespace zentro::framework
