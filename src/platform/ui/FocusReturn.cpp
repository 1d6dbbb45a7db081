/*
 * Saves the active window and focused control when made, and on destruction gives them back the
 * activation and focus. QPointer turns destroyed widgets into null, and then they are skipped.
 */
#include "platform/ui/FocusReturn.h"

#include <QApplication>

namespace zentro::ui {

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow()), focused_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    if (QApplication::activeWindow() != window_) {
        window_->activateWindow();
    }
    // Focus goes back only to a control still in that window, visible and enabled.
    if (focused_ != nullptr && focused_->window() == window_ && focused_->isVisible() &&
        focused_->isEnabled()) {
        focused_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace zentro::ui
