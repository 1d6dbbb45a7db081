#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ClosingCommand.h"

namespace zentro::cli {

// What the commands reach beyond the database; tests put doubles in.
struct CliServices {
    ClosingClientsFactory closingClients;
};

// The outside-service clients of the registry in the command's database.
CliServices defaultServices();

// Runs one command line (without the program name): output to `out`, a failure
// as one line on `err`. Answers the exit status: 0 done, 1 failed, 2 bad usage.
int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliServices& services = defaultServices());

}  // namespace zentro::cli
