#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "suite/autonomous/AutonomousRow.h"

namespace zentro::suite {

// How a journal of autonomous writes lays out its file: this header, then one record per
// row, each [payload size: u32][CRC-32 of the payload: u32][payload], little-endian. The
// payload holds the table, the sequence, the number of columns and, per column, its name
// and its typed value. A record cut short by a crash fails its size or its CRC.
inline constexpr std::string_view kJournalHeader = "zentro autonomous journal 1\n";

std::string encodeJournalRecord(const AutonomousRow& row);

struct JournalContents {
    std::vector<AutonomousRow> rows;
    // False when the bytes end in a record that is torn or unreadable (left out of `rows`),
    // or when they are not a journal.
    bool intact = true;
};

// The rows of a journal file's bytes, up to the first record that cannot be read: records
// are only ever appended, so only the last one can be torn.
JournalContents decodeJournal(std::string_view bytes);

}  // namespace zentro::suite
