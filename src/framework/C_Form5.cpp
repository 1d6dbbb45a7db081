/*
 * Builds the single window on top of the root window: an exit button added to the inherited
 * toolbar, an Esc action that clicks that button, a context menu holding the action, and a key
 * preview that sends each key to FormKeyPress first. Esc and the button share one path, so an
 * override of B_SairClick also runs on Esc.
 */
#include "framework/C_Form5.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "framework/EnterKeyRule.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarStrip.h"
#include "session/UnhandledErrors.h"

namespace zentro::framework {

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Single_Form5(session::moduleErrors(), parent) {}

TF_Single_Form5::TF_Single_Form5(ui::ErrorHandler& errors, QWidget* parent)
    : TF_Global_Form5(parent),
      guard_(errors),
      B_Sair_(Panel_ToolBar()->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"))),
      PopupMenu3_(new QMenu(this)),
      Sair1_(new QAction(QStringLiteral("&Sair"), this)) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    // A sizeable border with the system menu and minimise, but no maximise.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(kClientWidth, kClientHeight);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    B_Sair_->setHint(QStringLiteral("Fechar a tela"));
    B_Sair_->setShowHint(true);
    guard_.bind(B_Sair_, [this] { B_SairClick(); });

    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1_->setObjectName(QStringLiteral("Sair1"));
    Sair1_->setShortcut(QKeySequence(Qt::Key_Escape));
    // With the window context, the shortcut fires from any control of this window but not from
    // other windows.
    Sair1_->setShortcutContext(Qt::WindowShortcut);
    PopupMenu3_->addAction(Sair1_);
    addAction(Sair1_);  // the shortcut works wherever the focus is in the window
    guard_.bind(Sair1_, [this] { Sair1Click(); });

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TF_Single_Form5::showContextMenu);
    new KeyPreview(
        this, [this](QKeyEvent& event, QWidget* focused) { return FormKeyPress(event, focused); });
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::Sair1Click() {
    // Clicking the button, not calling B_SairClick, sends Esc through the button's guard binding.
    B_Sair_->click();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent& event, QWidget* focused) {
    // Keys outside the Enter rule stay with the focused control.
    if (!enterMovesToNextControl(event, focused)) {
        return false;
    }
    focusNextChild();
    return true;
}

// The position comes in window coordinates and popup needs screen ones.
void TF_Single_Form5::showContextMenu(const QPoint& position) {
    PopupMenu3_->popup(mapToGlobal(position));
}

}  // namespace zentro::framework
