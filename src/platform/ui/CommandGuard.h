#pragma once

#include <QMetaObject>
#include <functional>

#include "platform/ui/ErrorHandler.h"

class QAbstractButton;
class QAction;

namespace zentro::ui {

enum class CommandOutcome { Completed, Aborted, Failed };

// Runs one user command. The silent abort ends it quietly; any other exception goes to
// the handler exactly once. Nothing escapes, so it is safe inside a Qt slot. An error
// raised by the handler itself is reported on Qt's message channel and dropped.
CommandOutcome runCommand(const std::function<void()>& command, ErrorHandler& handler) noexcept;

// A window's access to the guard: runs commands and binds buttons and actions to guarded
// handlers. The error handler must outlive the guard and every binding made through it.
class CommandGuard {
  public:
    explicit CommandGuard(ErrorHandler& handler) : handler_(&handler) {}

    CommandOutcome run(const std::function<void()>& command) const noexcept {
        return runCommand(command, *handler_);
    }

    // The binding lives as long as the button or action.
    QMetaObject::Connection bind(QAbstractButton* button, std::function<void()> command) const;
    QMetaObject::Connection bind(QAction* action, std::function<void()> command) const;

  private:
    ErrorHandler* handler_;
};

}  // namespace zentro::ui
