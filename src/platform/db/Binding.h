#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Value.h"

namespace zentro::db {

// The values a statement runs with, by parameter name as the statement spells it.
// Engines match the names without regard to case.
using Bindings = std::vector<std::pair<std::string, Value>>;

// One statement as it reached the connection: the module's text (before any
// dialect adaptation) and the values bound to it.
struct TraceEntry {
    std::string sql;
    Bindings params;
};

}  // namespace zentro::db
