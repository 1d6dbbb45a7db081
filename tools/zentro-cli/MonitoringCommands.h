#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Asks the monitoring service about the farms of the day's orders with the screen's own
// command, at the addresses of the database's integration registry. One line per farm on
// `out`. Answers 0 when every answer was stored, 1 when some farm's was not (its reason
// is on its line); throws CliError when the walk could not run or stopped.
int runMonitor(const MonitorArgs& args, std::ostream& out, std::ostream& err);

// Exports the day's schedule with the screen's own command; its question is answered Yes
// only with --yes. Throws CliError when it was not exported.
int runExport(const ExportArgs& args, std::ostream& out, std::ostream& err);

}  // namespace zentro::cli
