/*
 * Lets only one host on a database folder at a time reach the session table, using an exclusive
 * flock on a lock file in that folder. The lock is retried without blocking until the wait runs
 * out. It is released by closing the descriptor: in the destructor or, after releaseWhenTaken
 * installs an SQLite update hook, when the connection deletes a ZENTRO_SESSION row. The destructor
 * removes the hook before releasing, so the callback cannot reach a destroyed object.
 */
#include "host/SessionHandover.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "host/HostError.h"

namespace zentro::host {
namespace {

constexpr const char* kLockFile = "SESSION_HANDOVER.lock";
constexpr std::chrono::milliseconds kRetry{50};

}  // namespace

SessionHandover::SessionHandover(const std::filesystem::path& folder, sqlite3* db,
                                 std::chrono::milliseconds wait)
    : db_(db) {
    const std::string path = (folder / kLockFile).string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw HostError("cannot open \"" + path + "\": " + std::strerror(errno));
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    // LOCK_NB makes each attempt return at once; EWOULDBLOCK (held elsewhere) and EINTR are
    // retried every 50 ms until the deadline passes, and any other errno fails immediately.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const std::string cause = std::strerror(errno);
            // The error text is saved before release, because close may change errno. The
            // descriptor is closed here because a throwing constructor gets no destructor call.
            release();
            throw HostError("cannot lock \"" + path + "\": " + cause);
        }
        if (std::chrono::steady_clock::now() >= until) {
            release();
            throw HostError(
                "another workstation is starting on this database folder; start again in a "
                "moment");
        }
        std::this_thread::sleep_for(kRetry);
    }
}

void SessionHandover::releaseWhenTaken() {
    // Replaces any update hook the connection had; from now on every row change made through db_
    // calls onRowChange with this object.
    sqlite3_update_hook(db_, &SessionHandover::onRowChange, this);
}

SessionHandover::~SessionHandover() {
    sqlite3_update_hook(db_, nullptr, nullptr);
    release();
}

void SessionHandover::onRowChange(void* self, int operation, const char*, const char* table,
                                  long long) {
    if (operation == SQLITE_DELETE && table != nullptr &&
        ::strcasecmp(table, "ZENTRO_SESSION") == 0) {
        static_cast<SessionHandover*>(self)->release();
    }
}

// Closing the file lets the next host in.
void SessionHandover::release() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        // -1 makes release safe to repeat, and handedOver reads it as "released".
        fd_ = -1;
    }
}

}  // namespace zentro::host
