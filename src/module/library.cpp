// The library's exports: the host's three calls and the module's start-up and unload.
// Nothing thrown inside crosses an export: errors go to the module's error presenter
// once the host handed over its connection, and to standard error before that.
#include <QApplication>
#include <QDialog>
#include <filesystem>
#include <memory>

#include "module/ExportMacro.h"
#include "module/ModuleGlobals.h"
#include "session/ModuleError.h"
#include "session/UnhandledErrors.h"
#include "suite/SuiteDriver.h"

#if ZENTRO_WITH_SCHEDULE_SCREEN
#include "module/ScheduleScreenFactory.h"
#endif

struct sqlite3;

namespace zentro::module {
namespace {

// The one set of globals while the library is loaded; null before start-up and after
// the unload. `released` keeps LibExit final.
ModuleGlobals* globals = nullptr;
bool released = false;

std::unique_ptr<QDialog> createScreen() {
#if ZENTRO_WITH_SCHEDULE_SCREEN
    return schedule::createScheduleScreen(nullptr);
#else
    throw session::ModuleError("A tela de escala de abate não está disponível nesta versão.");
#endif
}

ModuleEnvironment hostEnvironment() {
    ModuleEnvironment environment;
    environment.programFolder = QCoreApplication::applicationDirPath().toStdString();
    environment.drivers.add("ORACLE", std::make_shared<suite::SuiteDriver>());
    environment.createScheduleScreen = createScreen;
    return environment;
}

// Start-up runs at load when the host's application object exists (it creates it
// before loading the library), else at the first export call.
ModuleGlobals& startedModule() {
    if (released) {
        throw session::ModuleError("O módulo de escala de abate já foi liberado.");
    }
    if (globals == nullptr) {
        globals = new ModuleGlobals(hostEnvironment());
    }
    return *globals;
}

template <typename Body>
void atBoundary(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        session::moduleErrors().handleError(error);
    } catch (...) {
        session::moduleErrors().handleError(
            session::ModuleError("Erro inesperado no módulo de escala de abate."));
    }
}

__attribute__((constructor)) void startUpAtLoad() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        atBoundary([] { startedModule(); });
    }
}

// Whatever LibExit left is freed with the library, while Qt can still free widgets;
// without an application object they are left alone rather than crash the host.
__attribute__((destructor)) void freeAtUnload() {
    if (globals != nullptr && QCoreApplication::instance() != nullptr) {
        atBoundary([] { delete std::exchange(globals, nullptr); });
    }
}

}  // namespace
}  // namespace zentro::module

using zentro::module::atBoundary;

extern "C" {

// Second argument: the host's open connection. The first is not read.
ZENTRO_EXPORT void DBSync(void* /*unused*/, void* hostConnection) noexcept {
    atBoundary([hostConnection] {
        zentro::module::startedModule().DBSync(static_cast<sqlite3*>(hostConnection));
    });
}

// Second argument: non-zero opens the schedule modally. The first is not read.
ZENTRO_EXPORT void Ex_F_AlteraEscalaAbate(void* /*unused*/, unsigned char modal) noexcept {
    atBoundary([modal] { zentro::module::startedModule().Ex_F_AlteraEscalaAbate(modal != 0); });
}

ZENTRO_EXPORT void LibExit() noexcept {
    atBoundary([] {
        if (zentro::module::globals != nullptr) {
            zentro::module::globals->LibExit();
        }
        zentro::module::released = true;
    });
}

}  // extern "C"
