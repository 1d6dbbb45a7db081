#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <sys/types.h>

#include "suite/autonomous/AutonomousRow.h"

namespace zentro::suite {

// A journal file could not be created or written; what() names the file and the reason.
class JournalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where the journals of a database folder live: its subfolder "autonomous".
std::filesystem::path journalFolder(const std::filesystem::path& databaseFolder);

// The file in which one connection of a database folder keeps the rows it wrote in
// autonomous transactions while its caller's transaction is still open, so that a crash
// of the process loses none of them: "<folder>/autonomous/<pid>-<n>.journal", locked
// (flock, exclusive) while it lives, which tells the fold at the next open that its owner
// is alive.
class AutonomousJournal {
  public:
    // Creates a new, empty journal. Throws JournalError.
    explicit AutonomousJournal(const std::filesystem::path& databaseFolder);
    // An empty journal removes its file; one still holding rows (a transaction that was
    // never settled) is left, unlocked, for the fold at the next open.
    ~AutonomousJournal();
    AutonomousJournal(const AutonomousJournal&) = delete;
    AutonomousJournal& operator=(const AutonomousJournal&) = delete;

    // The row is on disk (synced) when this returns. Throws JournalError, leaving the
    // file as it was.
    void append(const AutonomousRow& row);
    // The rows are in their tables for good: the journal forgets them. Throws JournalError.
    void clear();
    bool empty() const noexcept;
    // What the file holds, in the order written.
    const std::vector<AutonomousRow>& rows() const noexcept { return rows_; }
    const std::filesystem::path& path() const noexcept { return path_; }

  private:
    void create(const std::filesystem::path& folder);

    std::filesystem::path path_;
    int fd_ = -1;
    off_t end_ = 0;  // where the next record goes: the end of the last whole record
    std::vector<AutonomousRow> rows_;
};

}  // namespace zentro::suite
