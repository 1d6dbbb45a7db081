#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zentro::cli {

// Runs one command line (without the program name): output to `out`, a failure
// as one line on `err`. Answers the exit status: 0 done, 1 failed, 2 bad usage.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zentro::cli
