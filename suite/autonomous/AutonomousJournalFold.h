#pragma once

#include <filesystem>

struct sqlite3;

namespace zentro::suite {

// Puts into their tables the rows of the journals of autonomous writes that connections
// of the folder left behind: their process died, or they closed inside a transaction.
// A journal whose lock is held belongs to a live connection and is left alone. The rows
// of each journal go in one transaction; the journal is then removed. When the database
// is busy (another connection writes for longer than a moment), the journals stay for a
// later open; the open never fails for them. A torn or unreadable last record (a crash while it was
// written) is left out; the records before it are folded.
void foldAbandonedJournals(sqlite3* db, const std::filesystem::path& databaseFolder) noexcept;

}  // namespace zentro::suite
