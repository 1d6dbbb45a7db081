/*
 * Holds the suite's shared window setup: a font and a background taken from the palette's button
 * colour, a vertical layout putting the toolbar over the body, and the root window that uses both.
 * The root window is fixed at its client size and centres itself once, at its first show by the
 * program.
 */
#include "framework/C_Global_Form5.h"

#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/ui/ToolBarStrip.h"

namespace zentro::framework {

void applySuiteWindowLook(QWidget* window) {
    window->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette look = window->palette();
    // The window background takes the button colour, and text is black.
    look.setColor(QPalette::Window, look.color(QPalette::Button));
    look.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(look);
}

void stackToolBarOverBody(QWidget* window, QWidget* toolBar, QWidget* body) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(body, 1);
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent), Panel_ToolBar_(new ui::ToolBarStrip(this)), body_(new QWidget(this)) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    applySuiteWindowLook(this);
    Panel_Separator_1_ = Panel_ToolBar_->addSeparator(QStringLiteral("Panel_Separator_1"), 1);

    stackToolBarOverBody(this, Panel_ToolBar_, body_);
    // A fixed single border: the window keeps its size.
    setFixedSize(kClientWidth, kClientHeight);
}

QWidget* TF_Global_Form5::ToolBar1() const noexcept {
    return Panel_ToolBar_->toolBar();
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show by the program centres; shows from the window system and any later show
    // keep the position.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        centreOnScreen();
    }
}

void TF_Global_Form5::centreOnScreen() {
    if (const QScreen* where = screen()) {
        // Moves the window's middle onto the available area's middle: a 398-wide window on an area
        // centred at 960 lands at x 960 - 198 = 762.
        move(where->availableGeometry().center() - rect().center());
    }
}

}  // namespace zentro::framework
