#include "suite/autonomous/AutonomousJournalFold.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "suite/SessionState.h"
#include "suite/autonomous/AutonomousJournal.h"
#include "suite/autonomous/JournalRecords.h"
#include "suite/routines/AutonomousWrite.h"
#include "suite/routines/RoutineSupport.h"

namespace zentro::suite {
namespace {

namespace fs = std::filesystem;

// A journal whose connection is gone, locked by this one while it is folded.
class AbandonedJournal {
  public:
    explicit AbandonedJournal(fs::path file) : path_(std::move(file)) {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        // A file no longer in the folder was folded by another connection meanwhile.
        if (fd_ >= 0 && (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd_, &status) != 0 ||
                         status.st_nlink == 0)) {
            ::close(std::exchange(fd_, -1));
        }
    }
    ~AbandonedJournal() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    AbandonedJournal(const AbandonedJournal&) = delete;
    AbandonedJournal& operator=(const AbandonedJournal&) = delete;

    bool claimed() const { return fd_ >= 0; }

    std::optional<std::string> bytes() const {
        std::string content;
        char buffer[64 * 1024];
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                return std::nullopt;
            }
            if (got == 0) {
                return content;
            }
            content.append(buffer, std::size_t(got));
            at += got;
        }
    }

    // Removed while still locked, so no other connection folds it again.
    void remove() { ::unlink(path_.c_str()); }

  private:
    fs::path path_;
    int fd_ = -1;
};

// A record of a table the suite writes autonomously, as this build writes it: the
// statements are made from what the journal names, so nothing else is taken from it.
bool accepted(const AutonomousRow& row) {
    const auto& tables = routines::autonomousTables();
    return std::find(tables.begin(), tables.end(), row.target) != tables.end() &&
           row.values.size() == row.target.columns.size();
}

// How long the fold waits for another connection's write: a busy database only delays
// the fold to a later open, it must not hold up this one.
constexpr int kFoldBusyTimeoutMs = 200;

// Shortens the connection's wait on a busy database while it lives. A connection with a
// busy handler of its own (no timeout to read back) keeps it.
class ShortBusyWait {
  public:
    explicit ShortBusyWait(sqlite3* db) : db_(db) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            configuredMs_ = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
        if (configuredMs_ > kFoldBusyTimeoutMs) {
            sqlite3_busy_timeout(db_, kFoldBusyTimeoutMs);
        }
    }
    ~ShortBusyWait() {
        if (configuredMs_ > kFoldBusyTimeoutMs) {
            sqlite3_busy_timeout(db_, configuredMs_);
        }
    }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

  private:
    sqlite3* db_;
    int configuredMs_ = 0;
};

bool run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void place(sqlite3* db, const AutonomousRow& row) {
    AutonomousRow placed = row;
    try {
        routines::placeAutonomousRow(db, placed);
    } catch (const routines::RoutineError& error) {
        // A row the table refuses would be refused at every open: it is left out.
        if ((error.engineCode() & 0xff) != SQLITE_CONSTRAINT) {
            throw;
        }
    }
}

// True when the rows are in their tables; false when the database is busy or failed.
bool foldRows(sqlite3* db, const std::vector<AutonomousRow>& rows) {
    if (rows.empty()) {
        return true;
    }
    const ShortBusyWait shortWait(db);
    if (!run(db, "BEGIN IMMEDIATE")) {
        return false;
    }
    try {
        for (const auto& row : rows) {
            if (accepted(row)) {
                place(db, row);
            }
        }
        if (run(db, "COMMIT")) {
            return true;
        }
    } catch (const std::exception&) {
    }
    if (sqlite3_get_autocommit(db) == 0) {
        run(db, "ROLLBACK");
    }
    return false;
}

std::vector<fs::path> journalFiles(const fs::path& databaseFolder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(journalFolder(databaseFolder), error), end;
         !error && entry != end; entry.increment(error)) {
        if (entry->path().extension() == ".journal") {
            files.push_back(entry->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void foldAbandonedJournals(sqlite3* db, const fs::path& databaseFolder) noexcept {
    try {
        for (const auto& file : journalFiles(databaseFolder)) {
            AbandonedJournal journal(file);
            if (!journal.claimed()) {
                continue;
            }
            const auto bytes = journal.bytes();
            if (!bytes) {
                continue;
            }
            if (!foldRows(db, decodeJournal(*bytes).rows)) {
                break;  // busy: the rest waits for a later open too
            }
            journal.remove();
        }
    } catch (const std::exception&) {
        // Whatever is left is folded at a later open.
    }
    try {
        // The fold's own values of the sequences are in place; nothing to replay.
        sessionState(db).replayAfterRollback.clear();
    } catch (const std::exception&) {
    }
}

}  // namespace zentro::suite
