#pragma once

#include <cstdint>
#include <vector>

#include "suite/autonomous/AutonomousRow.h"

struct sqlite3;

namespace zentro::suite::routines {

// The tables the suite's routines write in autonomous transactions (the integration logs).
const std::vector<AutonomousTable>& autonomousTables();

// Puts the row in its table so that it is there once: a row already there with the same
// key and values is left as it is; a key another row took meanwhile (the sequence handed
// it out again after the transaction that first took it rolled back) gives way to a new
// key from the sequence; otherwise the row goes in with its key and the sequence is kept
// past it. Updates the row's key and answers it. Throws RoutineError.
std::int64_t placeAutonomousRow(sqlite3* db, AutonomousRow& row);

// Keeps a row just written in an autonomous transaction until the caller's transaction
// ends. A connection of a folder appends it to its journal on disk (created at the first
// row), which settleJournaledRows settles; one in memory keeps it for the replay after a
// rollback. Nothing to keep outside a transaction: the row is already committed. Throws
// RoutineError.
void keepAutonomousRow(sqlite3* db, const AutonomousRow& row);

// The caller's transaction ended, committed or rolled back: each row of the connection's
// journal is put in its table unless it is there already (a rollback took it back, or a
// block that failed inside the transaction did), then the journal is emptied. Throws
// RoutineError, the journal's file then being left, rows and all, for the fold at a later
// open of the folder.
void settleJournaledRows(sqlite3* db);

}  // namespace zentro::suite::routines
