#pragma once

#include <ostream>

#include "CliArguments.h"

namespace zentro::cli {

// Writes the demo plant into the stand-in of `args.folder` (created when missing),
// its days around `args.date` or today. Refuses a folder that already holds data.
void runDemoDb(const DemoDbArgs& args, std::ostream& out);

}  // namespace zentro::cli
