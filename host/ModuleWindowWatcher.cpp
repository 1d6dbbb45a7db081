#include "host/ModuleWindowWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

namespace zentro::host {
namespace {

// Menus, tool tips and other pop-ups are windows to Qt, but not the module's windows.
bool isModuleWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// A dialog run with exec(): it blocks the caller until answered.
bool isRunModally(const QDialog* dialog) {
    return dialog->windowModality() != Qt::NonModal;
}

}  // namespace

ModuleWindowWatcher::ModuleWindowWatcher(Messages messages) : handling_(messages) {
    qApp->installEventFilter(this);
}

ModuleWindowWatcher::~ModuleWindowWatcher() {
    qApp->removeEventFilter(this);
}

QWidget* ModuleWindowWatcher::visibleWindow() const {
    const auto found = std::find_if(windows_.rbegin(), windows_.rend(),
                                    [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
    return found != windows_.rend() ? found->data() : nullptr;
}

bool ModuleWindowWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (!isModuleWindow(widget)) {
        return false;
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && isMessage(dialog)) {
        messageShown(dialog);
        return false;
    }
    const bool known = std::any_of(windows_.begin(), windows_.end(),
                                   [widget](const QPointer<QWidget>& w) { return w == widget; });
    if (!known) {
        windows_.emplace_back(widget);
    }
    sawWindow_ = true;
    return false;
}

// A message box always; unattended, also any other dialog run modally (the screen
// itself is then shown non-modally), since nobody could answer it.
bool ModuleWindowWatcher::isMessage(const QDialog* dialog) const {
    return qobject_cast<const QMessageBox*>(dialog) != nullptr ||
           (handling_ == Messages::ClosedAtOnce && isRunModally(dialog));
}

void ModuleWindowWatcher::messageShown(QDialog* dialog) {
    messages_.append(messageText(*dialog));
    if (isError(*dialog)) {
        errors_.append(messages_.constLast());
    }
    if (handling_ == Messages::ClosedAtOnce) {
        // Once its own event loop runs, as a person pressing Esc: a box answers its
        // escape button. One without an escape button is rejected; one that refuses
        // both (the error window closes only by its OK) is answered with OK.
        QTimer::singleShot(0, dialog, [dialog] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog, &escape);
            if (dialog->isVisible()) {
                dialog->reject();
            }
            if (dialog->isVisible()) {
                dialog->accept();
            }
        });
    }
}

// A box says its text; another dialog its title, and what its read-only text area holds.
QString ModuleWindowWatcher::messageText(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        return box->text();
    }
    QString text = dialog.windowTitle();
    const auto* memo = dialog.findChild<QPlainTextEdit*>();
    if (memo != nullptr && memo->isReadOnly() && !memo->toPlainText().trimmed().isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + memo->toPlainText();
    }
    return text;
}

// An error box, or the module's error window.
bool ModuleWindowWatcher::isError(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        return box->icon() == QMessageBox::Critical;
    }
    return dialog.objectName() == QLatin1String(kErrorWindowName);
}

}  // namespace zentro::host
