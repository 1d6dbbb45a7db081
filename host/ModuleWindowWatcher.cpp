#include "host/ModuleWindowWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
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
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    messages_.append(box != nullptr ? box->text() : dialog->windowTitle());
    if (handling_ == Messages::ClosedAtOnce) {
        // Once its own event loop runs, as a person pressing Esc: a box answers its
        // escape button. One without an escape button is rejected.
        QTimer::singleShot(0, dialog, [dialog] {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog, &escape);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    }
}

}  // namespace zentro::host
