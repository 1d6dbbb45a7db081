#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Writes the day's schedule report, in the layout the company's configuration chooses, to
// a PDF file and says how many pages it has. Throws CliError when the layout prints no
// report or the day has nothing to print.
void runReport(const ReportArgs& args, std::ostream& out);

}  // namespace zentro::cli
