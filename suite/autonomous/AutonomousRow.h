#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zentro::suite {

// A value of a row: NULL, integer, real or text (the routines' SqlValue).
using RowValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// A table written in autonomous transactions: its rows outlive the caller's transaction.
struct AutonomousTable {
    std::string table;                 // "SCHEMA.TABLE"
    std::string sequence;              // "SCHEMA.SEQUENCE", the one that gives its keys
    std::vector<std::string> columns;  // the key first

    bool operator==(const AutonomousTable&) const = default;
};

// One row written in an autonomous transaction, with everything needed to write it again.
struct AutonomousRow {
    AutonomousTable target;
    std::vector<RowValue> values;  // one per column, the key first

    bool operator==(const AutonomousRow&) const = default;
};

}  // namespace zentro::suite
