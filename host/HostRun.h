#pragma once

#include <filesystem>

#include "host/HostOptions.h"
#include "host/StartupTimings.h"
#include "platform/db/DateTime.h"

namespace zentro::host {

// Where the module library is looked for without --library: next to the program, as
// installed; else where the build put it.
std::filesystem::path defaultLibraryPath(const std::filesystem::path& programFolder);

// Plays the suite's host over one run: opens (or creates) the database, starts the
// session and writes its rows, loads the library, calls DBSync, opens the schedule as
// the options ask, then LibExit, unloads the library and closes the database. Needs
// the QApplication. Answers the exit code; throws HostError for what stops the run.
int runHost(const HostOptions& options, const db::DateTime& today, StartupTimings& timings);

}  // namespace zentro::host
