#include "host/HostRun.h"

#include <QApplication>
#include <QEvent>
#include <iostream>

#include <iostream>
#include <memory>
#include "fakes/RegistryFakes.h"
#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/ModuleLibrary.h"
#include "host/ModuleWindowWatcher.h"
#include "host/ScreenshotTaker.h"
#include "host/SessionHandover.h"
#include "host/SessionRows.h"
#include "host/StartupTimings.h"
#include "platform/db/Database.h"
#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kLibraryFile = "libzentro_escala_abate.so";
// The longest the host waits for the schedule's first paint before it takes the picture.
constexpr auto kFirstPaintLimit = 10s;
// The longest a host waits for another one starting on the same folder to hand over.
constexpr std::chrono::milliseconds kHandoverWait = 15s;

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
    // The picture then shows a screen that failed: the run did not do its work.
    if (!watcher.errors().isEmpty()) {
        throw HostError("the module reported an error: " +
                            watcher.errors().constLast().simplified().toStdString(),
                        kExitNoScreen);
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

namespace {

// The fakes at the registry's ports; when one of them is taken, at free ports with the
// registry pointed at them, so a person can still close a schedule end to end.
std::unique_ptr<fakes::FakeServices> startFakeServices(sqlite3* handle) {
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    database.adoptHandle(handle);
    auto services = std::make_unique<fakes::FakeServices>();
    std::string ready;
    try {
        ready = fakes::startForRegistry(*services, database, {});
    } catch (const std::runtime_error&) {
        services = std::make_unique<fakes::FakeServices>();
        fakes::RegistrySetup anyPorts;
        anyPorts.anyPorts = true;
        ready = fakes::startForRegistry(*services, database, anyPorts);
    }
    database.dropHandle();
    std::cerr << ready << std::endl;
    return services;
}

}  // namespace

int runHost(const HostOptions& options, const db::DateTime& today, StartupTimings& timings) {
    suite::SuiteConnection database =
        openHostDatabase(options.databaseFolder, today, options.freshDemo);
    timings.mark("open database");
    std::unique_ptr<fakes::FakeServices> fakeServices;
    if (options.fakeServices) {
        fakeServices = startFakeServices(database.handle());
    }
    startHostSession(database.handle(), options.company);
    SessionHandover handover(options.databaseFolder, database.handle(), kHandoverWait);
    writeSessionRows(database.handle(), {fs::absolute(options.databaseFolder),
                                         suite::sessionState(database.handle()).user,
                                         options.company, options.language});
    handover.releaseWhenTaken();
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
