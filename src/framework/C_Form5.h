#pragma once

#include "framework/C_Global_Form5.h"
#include "platform/ui/CommandGuard.h"

class QAction;
class QKeyEvent;
class QMenu;

namespace zentro::ui {
class SpeedButton;
}

namespace zentro::framework {

// A single (non-grid) window: the exit button, Esc to leave through it, and Enter to
// advance from field to field. The window sees every key before its controls do.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

  public:
    // Errors of the window's commands go to `errors` (by default the module's handler).
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    TF_Single_Form5(ui::ErrorHandler& errors, QWidget* parent);

    ui::SpeedButton* B_Sair() const noexcept { return B_Sair_; }
    QMenu* PopupMenu3() const noexcept { return PopupMenu3_; }
    QAction* Sair1() const noexcept { return Sair1_; }

  protected:
    virtual void B_SairClick();
    // Clicks B_Sair, so Esc leaves by the same path as the button.
    virtual void Sair1Click();
    // The Enter rule; answers true when the key is consumed.
    virtual bool FormKeyPress(QKeyEvent& event, QWidget* focused);

    const ui::CommandGuard& guard() const noexcept { return guard_; }

  private:
    void showContextMenu(const QPoint& position);

    ui::CommandGuard guard_;
    ui::SpeedButton* B_Sair_;
    QMenu* PopupMenu3_;
    QAction* Sair1_;
};

}  // namespace zentro::framework
