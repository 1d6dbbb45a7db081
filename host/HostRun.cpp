#include "host/HostRun.h"

#include <QApplication>
#include <QEvent>
#include <iostream>

#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/ModuleLibrary.h"
#include "host/ModuleWindowWatcher.h"
#include "host/ScreenshotTaker.h"
#include "host/SessionRows.h"
#include "host/StartupTimings.h"
#include "suite/SessionState.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kLibraryFile = "libzentro_escala_abate.so";
// The longest the host waits for the schedule's first paint before it takes the picture.
constexpr auto kFirstPaintLimit = 10s;

// LibExit runs whatever way the run ends, and the module's windows deleted later are
// gone before the library is unloaded.
class LibExitGuard {
  public:
    explicit LibExitGuard(const ModuleLibrary& library) : library_(library) {}
    ~LibExitGuard() {
        library_.LibExit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LibExitGuard(const LibExitGuard&) = delete;
    LibExitGuard& operator=(const LibExitGuard&) = delete;

  private:
    const ModuleLibrary& library_;
};

HostError noScreen(const ModuleWindowWatcher& watcher) {
    std::string message = "the module opened no schedule screen";
    if (!watcher.messages().isEmpty()) {
        message += "; it said: " + watcher.messages().constLast().simplified().toStdString();
    }
    return HostError(message, kExitNoScreen);
}

// The screen searches while it is shown; the picture is taken once it has painted.
void takeScreenshot(const ModuleLibrary& library, const ModuleWindowWatcher& watcher,
                    const fs::path& file, StartupTimings& timings) {
    library.Ex_F_AlteraEscalaAbate(false);
    timings.mark("show and first search");
    QWidget* window = watcher.visibleWindow();
    if (window == nullptr) {
        throw noScreen(watcher);
    }
    if (waitForFirstPaint(*window, kFirstPaintLimit)) {
        timings.markFirstPaint();
    }
    saveScreenshot(*window, file);
    timings.mark("screenshot");
    window->close();
    // Answered unattended: the person reading the picture should know what was said.
    for (const QString& message : watcher.messages()) {
        std::cerr << "zentro-host: the module said: " << message.simplified().toStdString()
                  << std::endl;
    }
}

void showSchedule(const ModuleLibrary& library, const ModuleWindowWatcher& watcher, bool modal) {
    library.Ex_F_AlteraEscalaAbate(modal);
    if (!modal && watcher.visibleWindow() != nullptr) {
        QApplication::exec();
    }
}

void runModule(const ModuleLibrary& library, const HostOptions& options, sqlite3* connection,
               StartupTimings& timings) {
    LibExitGuard exitGuard(library);
    const bool unattended = options.screenshot.has_value();
    ModuleWindowWatcher watcher(unattended ? ModuleWindowWatcher::Messages::ClosedAtOnce
                                           : ModuleWindowWatcher::Messages::LeftToTheUser);
    QApplication::setQuitOnLastWindowClosed(!unattended);
    library.DBSync(connection);
    timings.mark("DBSync");
    if (unattended) {
        takeScreenshot(library, watcher, *options.screenshot, timings);
    } else {
        showSchedule(library, watcher, options.modal);
    }
    if (!watcher.sawWindow()) {
        throw noScreen(watcher);
    }
}

}  // namespace

fs::path defaultLibraryPath(const fs::path& programFolder) {
    const fs::path besideProgram = programFolder / kLibraryFile;
    std::error_code ignored;
    if (fs::exists(besideProgram, ignored)) {
        return besideProgram;
    }
#ifdef ZENTRO_MODULE_BUILD_LIBRARY
    return ZENTRO_MODULE_BUILD_LIBRARY;
#else
    return besideProgram;
#endif
}

int runHost(const HostOptions& options, const db::DateTime& today, StartupTimings& timings) {
    suite::SuiteConnection database = openHostDatabase(options.databaseFolder, today);
    timings.mark("open database");
    startHostSession(database.handle(), options.company);
    writeSessionRows(database.handle(), {fs::absolute(options.databaseFolder),
                                         suite::sessionState(database.handle()).user,
                                         options.company, options.language});
    timings.mark("session");
    const ModuleLibrary library(options.library);
    timings.mark("load library");
    runModule(library, options, database.handle(), timings);
    if (options.timings) {
        timings.report(std::cerr);
    }
    return kExitOk;
}

}  // namespace zentro::host
