#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Prints the rows of the schedule's main query for a day, company and line of the
// stand-in in `args.folder`, a header line first. Throws CliError when the
// database, the company or the line does not exist.
void runSchedule(const ScheduleArgs& args, std::ostream& out);

}  // namespace zentro::cli
