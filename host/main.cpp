// zentro-host: plays the suite's host for the slaughter schedule module.
#include <QApplication>
#include <QStandardPaths>
#include <iostream>

#include "host/HostDatabase.h"
#include "host/HostError.h"
#include "host/HostOptions.h"
#include "host/HostRun.h"
#include "host/StartupTimings.h"

namespace {

// Errors may carry the engine's multi-line texts; the host reports one line.
std::string oneLine(const char* text) {
    return QString::fromUtf8(text).simplified().toStdString();
}

zentro::host::HostDefaults hostDefaults() {
    const std::filesystem::path dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    return {dataFolder / "demo-db",
            zentro::host::defaultLibraryPath(QCoreApplication::applicationDirPath().toStdString())};
}

}  // namespace

int main(int argc, char* argv[]) {
    zentro::host::StartupTimings timings;
    try {
        // Help and a bad option are answered before the application needs a display.
        QStringList arguments;
        for (int i = 0; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        auto options = zentro::host::parseHostOptions(arguments);
        if (options.helpRequested) {
            std::cout << zentro::host::hostUsage().toStdString();
            return zentro::host::kExitOk;
        }
        QApplication application(argc, argv);
        timings.mark("Qt start");
        QApplication::setApplicationName(QStringLiteral("zentro-host"));
        zentro::host::applyHostDefaults(options, hostDefaults());
        return zentro::host::runHost(options, zentro::host::localToday(), timings);
    } catch (const zentro::host::HostError& error) {
        std::cerr << "zentro-host: " << oneLine(error.what()) << std::endl;
        return error.exitCode();
    } catch (const std::exception& error) {
        std::cerr << "zentro-host: " << oneLine(error.what()) << std::endl;
        return zentro::host::kExitFailure;
    }
}
