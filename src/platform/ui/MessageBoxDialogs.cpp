/*
 * Shows a dialog request as one modal QMessageBox and turns the click back into the request's
 * DialogButton. Each requested button is added with its own text and a role that matches its kind.
 * The request's enter and escape buttons become the box's default and escape buttons. A map from
 * each added widget to its request button turns the clicked widget into the answer.
 */
#include "platform/ui/MessageBoxDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace zentro::ui {

namespace {

QMessageBox::Icon messageBoxIcon(DialogIcon icon) {
    switch (icon) {
        case DialogIcon::Question:
            return QMessageBox::Question;
        case DialogIcon::Information:
            return QMessageBox::Information;
        case DialogIcon::Warning:
            return QMessageBox::Warning;
        case DialogIcon::Error:
            return QMessageBox::Critical;
        case DialogIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::ButtonRole buttonRole(DialogButton button) {
    switch (button) {
        case DialogButton::Yes:
            return QMessageBox::YesRole;
        case DialogButton::No:
            return QMessageBox::NoRole;
        case DialogButton::Ok:
            return QMessageBox::AcceptRole;
        case DialogButton::Cancel:
            return QMessageBox::RejectRole;
    }
    return QMessageBox::AcceptRole;
}

// Prefers an open modal window, so the box stacks over it. Otherwise it takes the active window,
// which may be null and leaves the box without a parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return QApplication::activeWindow();
}

}  // namespace

DialogButton MessageBoxDialogs::present(const DialogRequest& request) {
    QMessageBox box(messageBoxIcon(request.icon), request.caption, request.text,
                    QMessageBox::NoButton, dialogParent());
    // Plain text, so characters that look like markup in a message are shown as typed.
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, DialogButton> answers;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
        QPushButton* shown =
            box.addButton(request.buttonTexts.at(i), buttonRole(request.buttons[i]));
        answers.emplace(shown, request.buttons[i]);
        if (request.buttons[i] == request.enterButton()) {
            box.setDefaultButton(shown);
        }
        if (request.buttons[i] == request.escapeButton()) {
            box.setEscapeButton(shown);
        }
    }
    box.exec();
    auto pressed = answers.find(box.clickedButton());
    // If the box closes with no clicked button found in the map, the answer is the request's
    // escape button.
    return pressed != answers.end() ? pressed->second : request.escapeButton();
}

}  // namespace zentro::ui
