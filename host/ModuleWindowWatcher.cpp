#include "host/ModuleWindowWatcher.h"

#include <QApplication>
#include <QEvent>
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
    if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && isRunModally(dialog)) {
        modalDialogShown(dialog);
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

void ModuleWindowWatcher::modalDialogShown(QDialog* dialog) {
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    messages_.append(box != nullptr ? box->text() : dialog->windowTitle());
    if (handling_ == Messages::ClosedAtOnce) {
        // Once its own event loop runs: rejecting answers a box's escape button.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    }
}

}  // namespace zentro::host
