#pragma once

#include <QPointer>
#include <QWidget>

namespace zentro::ui {

// Gives the keyboard back, when it ends, to the window and control that had it when it
// began: a short-lived window (a progress window shown and hidden within moments) may
// leave no window active, and the keyboard dead until a click.
class FocusReturn {
  public:
    FocusReturn();
    ~FocusReturn();

    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focused_;
};

}  // namespace zentro::ui
