/*
 * Runs user commands so that no exception leaves a Qt slot. The silent abort gives Aborted. Any
 * std::exception goes to the error handler, and anything else is first wrapped in a generic error;
 * both give Failed. report also shields the caller from errors raised by the handler itself. bind
 * connects a button's clicked signal or an action's triggered signal to a lambda that runs the
 * command through runCommand.
 */
#include "platform/ui/CommandGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QtDebug>

#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"

namespace zentro::ui {

namespace {

// Stands in for anything thrown that is not a std::exception.
class UnknownError : public zentro::Error {
  public:
    UnknownError() : zentro::Error("Erro desconhecido.") {}
};

void report(const std::exception& error, ErrorHandler& handler) noexcept {
    try {
        // A failure inside the handler is logged instead of rethrown; this is what lets report and
        // runCommand be noexcept.
        handler.handleError(error);
    } catch (const EAbort&) {
        // The handler chose to stay silent.
    } catch (const std::exception& failure) {
        qCritical("error while presenting \"%s\": %s", error.what(), failure.what());
    } catch (...) {
        qCritical("error while presenting \"%s\"", error.what());
    }
}

}  // namespace

CommandOutcome runCommand(const std::function<void()>& command, ErrorHandler& handler) noexcept {
    try {
        // EAbort is caught before std::exception, so an abort never reaches the handler.
        command();
        return CommandOutcome::Completed;
    } catch (const EAbort&) {
        return CommandOutcome::Aborted;
    } catch (const std::exception& error) {
        report(error, handler);
    } catch (...) {
        report(UnknownError(), handler);
    }
    return CommandOutcome::Failed;
}

QMetaObject::Connection CommandGuard::bind(QAbstractButton* button,
                                           std::function<void()> command) const {
    // The handler pointer and the command are captured by the lambda, so the connection does not
    // depend on the guard object itself; the handler must still outlive it.
    ErrorHandler* handler = handler_;
    return QObject::connect(
        button, &QAbstractButton::clicked, button,
        [handler, command = std::move(command)] { runCommand(command, *handler); });
}

QMetaObject::Connection CommandGuard::bind(QAction* action, std::function<void()> command) const {
    ErrorHandler* handler = handler_;
    return QObject::connect(
        action, &QAction::triggered, action,
        [handler, command = std::move(command)] { runCommand(command, *handler); });
}

}  // namespace zentro::ui
