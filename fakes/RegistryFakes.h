#pragma once

#include <string>
#include <vector>

#include "fakes/FakeServices.h"

namespace zentro::db {
class Database;
}

namespace zentro::fakes {

// How the fakes meet a database's integration registry.
struct RegistrySetup {
    // false: each fake listens at the port its registry row names (the demo's);
    // true: at a port the system picks, and the registry is pointed at it.
    bool anyPorts = false;
    // Services that refuse every call (by name: "corvane", "ecotrace", "niceplanet").
    std::vector<std::string> refuse;
    // A file to append every request to, one JSON object per line; empty: none.
    std::string record;
};

// Starts every known fake for the registry of `database`. A service the registry does not
// name takes a free port. Throws std::invalid_argument for an unknown service to refuse and
// std::runtime_error for a port that cannot be taken or a record file that cannot be written.
// Answers the ready line: "fakes ready: corvane=18081 ecotrace=18082 niceplanet=18083".
std::string startForRegistry(FakeServices& fakes, db::Database& database,
                             const RegistrySetup& setup);

// The port of scheme://host:port[/path]; 0 when there is none.
int urlPort(const std::string& url);

}  // namespace zentro::fakes
