#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Writes the day's schedule report, in the layout the company's configuration chooses, to
// a PDF file and says how many pages it has. A day without lots writes the report with
// its headings and empty totals, as the screen previews it, and says so on `err`. Throws
// CliError when the layout prints no report.
void runReport(const ReportArgs& args, std::ostream& out, std::ostream& err);

}  // namespace zentro::cli
