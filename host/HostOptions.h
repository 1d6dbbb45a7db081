#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace zentro::host {

// What the host uses when an option is not given.
struct HostDefaults {
    std::filesystem::path databaseFolder;
    std::filesystem::path library;
};

struct HostOptions {
    std::filesystem::path databaseFolder;
    // 1 Portuguese, 2 Spanish, 3 English.
    int language = 1;
    // The session's company, a code of ZENTRO_FIS.EMPRESA.
    long long company = 1;
    bool modal = true;
    std::filesystem::path library;
    // Set: show the screen non-modally, save a picture of it there and quit.
    std::optional<std::filesystem::path> screenshot;
    // Replace a demo database whose creation was interrupted with a fresh one.
    bool freshDemo = false;
    // Run the fake outside services in this process, at the ports of the registry.
    bool fakeServices = false;
    // Report on standard error where the start-up time went.
    bool timings = false;
    bool helpRequested = false;
};

// Reads the command line (the program's name first). Throws HostError with a one-line
// message for an unknown option, a missing or bad value or a stray argument. Without
// defaults the paths not given stay empty, for applyHostDefaults.
HostOptions parseHostOptions(const QStringList& arguments, const HostDefaults& defaults = {});

// Gives the paths not given on the command line their defaults, which the application
// must exist to know.
void applyHostDefaults(HostOptions& options, const HostDefaults& defaults);

// The text of --help.
QString hostUsage();

}  // namespace zentro::host
