// Loads the built library the way the host does: dlopen after the application object
// exists, the three exports resolved by name, the host's connection handed over.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include "HostSqlite.h"
#include "platform/ui/testing/TestApplication.h"
#include "suite/SuiteDatabase.h"

namespace {

using DBSyncFn = void (*)(void*, void*);
using OpenScheduleFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

class LoadedLibrary {
  public:
    LoadedLibrary() : handle_(dlopen(ZENTRO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }
    void* handle() const { return handle_; }
    template <typename Fn>
    Fn resolve(const char* name) const {
        return reinterpret_cast<Fn>(dlsym(handle_, name));
    }

  private:
    void* handle_;
};

// Closes the first modal window that opens and remembers what it said.
class ModalWatcher {
  public:
    ModalWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            ++seen_;
            name_ = modal->objectName();
            title_ = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text_ = box->text();
            } else if (auto* memo = modal->findChild<QPlainTextEdit*>("Memo1")) {
                text_ = memo->toPlainText();
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(QDialog::Accepted);
            } else {
                modal->close();
            }
        });
        timer_.start(10);
    }
    int seen() const { return seen_; }
    const QString& name() const { return name_; }
    const QString& title() const { return title_; }
    const QString& text() const { return text_; }

  private:
    QTimer timer_;
    int seen_ = 0;
    QString name_;
    QString title_;
    QString text_;
};

class LibraryLoadTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { zentro::ui::testing::testApplication(); }

    void hostExec(const std::string& sql) {
        zentro::module::testing::hostExec(host_.handle(), sql);
    }
    long long sessionRows() { return zentro::module::testing::sessionRows(host_.handle()); }

    static int visibleWindows(const QString& name) {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count += window->objectName() == name && window->isVisible() ? 1 : 0;
        }
        return count;
    }

    zentro::suite::SuiteConnection host_;
};

TEST_F(LibraryLoadTest, OnlyTheThreeExportsAreVisible) {
    LoadedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    EXPECT_NE(library.resolve<DBSyncFn>("DBSync"), nullptr);
    EXPECT_NE(library.resolve<OpenScheduleFn>("Ex_F_AlteraEscalaAbate"), nullptr);
    EXPECT_NE(library.resolve<LibExitFn>("LibExit"), nullptr);
    // Internal functions stay hidden, mangled or not.
    EXPECT_EQ(dlsym(library.handle(),
                    "_ZN6zentro7session14SubstituiTextoESt17basic_string_viewIcSt11char_"
                    "traitsIcEES4_S4_"),
              nullptr);
    EXPECT_EQ(dlsym(library.handle(), "sqlite3_open"), dlsym(RTLD_DEFAULT, "sqlite3_open"));
    library.resolve<LibExitFn>("LibExit")();
}

TEST_F(LibraryLoadTest, DBSyncTakesOverTheHostsSessionAndErrorsNeverEscape) {
    hostExec(
        "INSERT INTO ZENTRO.ZENTRO_SESSION VALUES ('*BDE*LANGUAGE', '3', 2), "
        "('*BDE*DEFAULT COMPANY', '7', 1)");
    LoadedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    auto dbSync = library.resolve<DBSyncFn>("DBSync");
    auto openSchedule = library.resolve<OpenScheduleFn>("Ex_F_AlteraEscalaAbate");
    auto libExit = library.resolve<LibExitFn>("LibExit");

    dbSync(nullptr, host_.handle());
    EXPECT_EQ(sessionRows(), 0);

    {
        ModalWatcher watcher;
        openSchedule(nullptr, 1);
        EXPECT_EQ(watcher.seen(), 1);
#if ZENTRO_WITH_SCHEDULE_SCREEN
        // The clocks agree (the stand-in's clock is the machine's): the screen runs modally.
        EXPECT_EQ(watcher.name(), "F_AlteraEscalaAbate");
#else
        // Without the screen the user is told so by the module's error window.
        EXPECT_EQ(watcher.name(), "F_Erro");
        EXPECT_EQ(watcher.text(), "A tela de escala de abate não está disponível nesta versão.");
#endif
    }

#if ZENTRO_WITH_SCHEDULE_SCREEN
    // A non-modal screen stays open after the call, and goes with the module's release.
    openSchedule(nullptr, 0);
    EXPECT_EQ(visibleWindows("F_AlteraEscalaAbate"), 1);
#endif
    libExit();
    QApplication::processEvents();
    EXPECT_EQ(visibleWindows("F_AlteraEscalaAbate"), 0);
    libExit();
    // After the release nothing is shown: the error goes to standard error.
    ::testing::internal::CaptureStderr();
    dbSync(nullptr, host_.handle());
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("já foi liberado"), std::string::npos) << stderrText;
    // The host's connection is still the host's.
    hostExec("SELECT 1 FROM DUAL");
}

TEST_F(LibraryLoadTest, ErrorsBeforeDBSyncGoToStandardError) {
    LoadedLibrary library;
    ASSERT_NE(library.handle(), nullptr) << dlerror();
    ::testing::internal::CaptureStderr();
    library.resolve<DBSyncFn>("DBSync")(nullptr, nullptr);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("não entregou uma conexão"), std::string::npos) << stderrText;
    library.resolve<LibExitFn>("LibExit")();
}

}  // namespace
