/*
 * Implements the helpers declared in error_test_support.h. OnModal polls every 5 ms for a newly
 * active modal widget and hands it to the test's action. ErrorWindowFixture builds a data module
 * on the host's SQLite connection, with scripted dialogs and a trace of every statement. The other
 * helpers run set-up SQL and counts straight on the host handle, and replace suite routines with
 * SQLite functions that fail with a given message or answer null.
 */
#include "error_test_support.h"

#include <sqlite3.h>

#include <QApplication>
#include <QWidget>

#include "platform/ui/testing/TestApplication.h"
#include "suite/SuiteDriver.h"

namespace zentro::session::testing {
namespace {

// Answers only the settings-file variable, pointing it at a path that does not exist, so no
// settings file on the machine is read; every other variable reads as unset.
std::optional<std::string> noEnvironment(const char* name) {
    if (std::string(name) == "ZENTRO_SETTINGS_FILE") {
        return std::string("/nonexistent/zentro-error-window-test.ini");
    }
    return std::nullopt;
}

// SQLite callback: its user data is the std::string kept by breakRoutine, and -1 makes SQLite read
// the message up to its terminator.
void failWithMessage(sqlite3_context* context, int, sqlite3_value**) {
    const auto* message = static_cast<const std::string*>(sqlite3_user_data(context));
    sqlite3_result_error(context, message->c_str(), -1);
}

void answerNull(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

}  // namespace

OnModal::OnModal(std::function<void(QWidget*)> action) : action_(std::move(action)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
    timer_.start();
}

// Ignores having no modal and the modal already handled. The timer stops while the action runs, so
// a nested event loop inside the action cannot re-enter check. A window still visible afterwards
// is recorded as a failure and hidden, which ends its loop so the test cannot hang.
void OnModal::check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_) {
        return;
    }
    last_ = modal;
    ++seen_;
    timer_.stop();
    action_(modal);
    if (modal->isVisible()) {
        ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " stayed open";
        modal->hide();
    }
    // Cleared after each window so a later modal that reuses the same address is still handled.
    last_ = nullptr;
    timer_.start();
}

ErrorWindowFixture::ErrorWindowFixture() {
    // The application must exist before any widget is built; the suite driver is registered under
    // the name the data module looks up.
    ui::testing::testApplication();
    drivers_.add(TDataModule_Library::kDriverName, std::make_shared<suite::SuiteDriver>());
    dataModule_ = std::make_unique<TDataModule_Library>(
        drivers_, TDataModule_Library::Options{{}, ModuleSettings::load(noEnvironment)});
    auto scripted =
        std::make_unique<ui::testing::ScriptedDialogs>(&dataModule_->siLangDispatcher_Main());
    dialogs_ = scripted.get();
    // The module takes ownership of the scripted dialogs, so the raw pointer stays valid only as
    // long as dataModule_.
    dataModule_->dialogs().replace(std::move(scripted));
    database().adoptHandle(host_.handle());
    database().setTrace([this](const db::TraceEntry& entry) { trace_.push_back(entry); });
    // Made current last, once the module is fully set up; the destructor undoes this first, then
    // closes the database and only then destroys the module.
    current_.emplace(dataModule_.get());
}

ErrorWindowFixture::~ErrorWindowFixture() {
    current_.reset();
    database().close();
    dataModule_.reset();
}

std::vector<std::string> ErrorWindowFixture::tracedStatements() const {
    std::vector<std::string> statements;
    for (const auto& entry : trace_) {
        statements.push_back(entry.sql);
    }
    return statements;
}

// SQLite allocates the error text, so it is copied and freed before the assertion, which returns
// early on failure.
void ErrorWindowFixture::hostExec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(host_.handle(), sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

// Returns -1 when the statement fails to prepare or yields no row; a prepare failure is also
// reported without stopping the test.
long long ErrorWindowFixture::hostCount(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(host_.handle(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    long long value = -1;
    if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

void ErrorWindowFixture::breakRoutine(const std::string& sqliteName, int arguments,
                                      const std::string& message) {
    // SQLite keeps only the raw pointer as user data, so each message lives on the heap for the
    // fixture's lifetime; the unique_ptr keeps its address stable as the vector grows.
    brokenMessages_.push_back(std::make_unique<std::string>(message));
    ASSERT_EQ(sqlite3_create_function_v2(host_.handle(), sqliteName.c_str(), arguments, SQLITE_UTF8,
                                         brokenMessages_.back().get(), failWithMessage, nullptr,
                                         nullptr, nullptr),
              SQLITE_OK);
}

void ErrorWindowFixture::nullRoutine(const std::string& sqliteName, int arguments) {
    ASSERT_EQ(sqlite3_create_function_v2(host_.handle(), sqliteName.c_str(), arguments, SQLITE_UTF8,
                                         nullptr, answerNull, nullptr, nullptr, nullptr),
              SQLITE_OK);
}

}  // namespace zentro::session::testing
