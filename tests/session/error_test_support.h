#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Binding.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "session/DriverRegistry.h"
#include "session/ModuleContext.h"
#include "session/U_Datamodule_Library.h"
#include "suite/SuiteDatabase.h"

class QWidget;

namespace zentro::session::testing {

// Runs an action on each modal window that opens while it lives, once per window, from
// inside the window's own event loop. The action must close the window; if it does not,
// the window is closed for it, so a failing test never hangs.
class OnModal {
  public:
    explicit OnModal(std::function<void(QWidget*)> action);
    int windowsSeen() const noexcept { return seen_; }

  private:
    void check();

    std::function<void(QWidget*)> action_;
    QTimer timer_;
    QWidget* last_ = nullptr;
    int seen_ = 0;
};

// The module as the host leaves it after DBSync: a data module on an in-memory stand-in
// of the suite's database, current for the test, with scripted dialogs and every
// statement recorded.
class ErrorWindowFixture : public ::testing::Test {
  protected:
    ErrorWindowFixture();
    ~ErrorWindowFixture() override;

    ui::testing::ScriptedDialogs& dialogs() noexcept { return *dialogs_; }
    db::Database& database() noexcept { return dataModule_->Database1(); }
    const std::vector<db::TraceEntry>& trace() const noexcept { return trace_; }
    std::vector<std::string> tracedStatements() const;

    void hostExec(const std::string& sql);
    long long hostCount(const std::string& sql);
    // Replaces a suite routine (by the name the dialect gives it) with one that fails
    // with the given message, as a broken package would.
    void breakRoutine(const std::string& sqliteName, int arguments, const std::string& message);
    // Replaces a suite routine with one that answers null.
    void nullRoutine(const std::string& sqliteName, int arguments);

    suite::SuiteConnection host_;

  private:
    DriverRegistry drivers_;
    std::unique_ptr<TDataModule_Library> dataModule_;
    std::optional<CurrentDataModule> current_;
    ui::testing::ScriptedDialogs* dialogs_ = nullptr;
    std::vector<db::TraceEntry> trace_;
    std::vector<std::unique_ptr<std::string>> brokenMessages_;
};

}  // namespace zentro::session::testing
