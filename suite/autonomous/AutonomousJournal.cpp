#include "suite/autonomous/AutonomousJournal.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "suite/autonomous/JournalRecords.h"

namespace zentro::suite {
namespace {

namespace fs = std::filesystem;

// Names tried per process before giving up: far more than the connections it opens.
constexpr int kMaxNames = 10000;

// `what`: what could not be done ("criado", "gravado").
[[noreturn]] void fail(const fs::path& file, const std::string& what, int error) {
    throw JournalError("o diário de transações autônomas \"" + file.string() + "\" não pôde ser " +
                       what + ": " + std::strerror(error));
}

bool writeAll(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written == 0) {
            errno = EIO;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
        at += written;
    }
    return true;
}

// The folder's entry of a new file survives a crash of the machine too.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new file of this name, locked by us and still in the folder, or -1 when the name is
// taken (by a journal of a process that had the same id, or by one being folded).
int claimNewFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) {
            return -1;
        }
        fail(file, "criado", errno);
    }
    struct stat status {};
    // Between the creation and the lock, a fold may have found the file unlocked and
    // removed it: that name is lost, the next one is tried.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &status) != 0 || status.st_nlink == 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

fs::path journalFolder(const fs::path& databaseFolder) {
    return databaseFolder / "autonomous";
}

AutonomousJournal::AutonomousJournal(const fs::path& databaseFolder) {
    const fs::path folder = journalFolder(databaseFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw JournalError(
            "a pasta \"" + folder.string() +
            "\" dos diários de transações autônomas não pôde ser criada: " + error.message());
    }
    create(folder);
}

void AutonomousJournal::create(const fs::path& folder) {
    const std::string prefix = std::to_string(::getpid()) + "-";
    for (int n = 1; n <= kMaxNames && fd_ < 0; ++n) {
        path_ = folder / (prefix + std::to_string(n) + ".journal");
        fd_ = claimNewFile(path_);
    }
    if (fd_ < 0) {
        fail(folder / (prefix + "*.journal"), "criado", EEXIST);
    }
    if (!writeAll(fd_, kJournalHeader, 0) || ::fdatasync(fd_) != 0) {
        const int error = errno;
        ::unlink(path_.c_str());
        ::close(fd_);
        fail(path_, "gravado", error);
    }
    end_ = off_t(kJournalHeader.size());
    syncFolder(folder);
}

AutonomousJournal::~AutonomousJournal() {
    if (empty()) {
        ::unlink(path_.c_str());  // while still locked: no fold is reading it
    }
    ::close(fd_);
}

void AutonomousJournal::append(const AutonomousRow& row) {
    const std::string record = encodeJournalRecord(row);
    if (!writeAll(fd_, record, end_) || ::fdatasync(fd_) != 0) {
        const int error = errno;
        // A record cut short would hide every record written after it.
        // When even that fails, the next append still writes over the torn tail at end_.
        [[maybe_unused]] const int truncated = ::ftruncate(fd_, end_);
        fail(path_, "gravado", error);
    }
    end_ += off_t(record.size());
    rows_.push_back(row);
}

void AutonomousJournal::clear() {
    if (empty()) {
        return;
    }
    const off_t header = off_t(kJournalHeader.size());
    if (::ftruncate(fd_, header) != 0) {
        fail(path_, "esvaziado", errno);
    }
    end_ = header;
    rows_.clear();
}

bool AutonomousJournal::empty() const noexcept {
    return end_ <= off_t(kJournalHeader.size());
}

}  // namespace zentro::suite
