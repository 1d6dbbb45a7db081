#include "Cli.h"

namespace zentro::cli {

// Closing and reopening need the clients of the maker's API and of the traceability
// service; a build without them refuses those commands with a clear line.
CliServices defaultServices() {
    return {};
}

}  // namespace zentro::cli
