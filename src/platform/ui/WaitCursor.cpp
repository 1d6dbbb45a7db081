#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zentro::ui {

WaitCursor::WaitCursor() : pushed_(QGuiApplication::instance() != nullptr) {
    // Without an application object there is no screen to show busy.
    if (pushed_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

WaitCursor::~WaitCursor() {
    if (pushed_ && QGuiApplication::instance() != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace zentro::ui
