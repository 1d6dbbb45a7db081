#pragma once

#include <chrono>
#include <filesystem>

struct sqlite3;

namespace zentro::host {

// One host at a time hands its session to the module through the folder's session table:
// the rows are shared by every workstation on the folder, and a host starting at the same
// moment as another would otherwise have its rows read, or deleted, by the other's module.
// Taken before the host writes its rows (a host that cannot take it within `wait` throws
// HostError) and held until the module, working on `db`, deletes them, or until this goes.
class SessionHandover {
  public:
    SessionHandover(const std::filesystem::path& folder, sqlite3* db,
                    std::chrono::milliseconds wait);
    // Once the host's rows are written: the hold ends when the module deletes them. (The
    // host's own clearing of rows an earlier run left must not end it.)
    void releaseWhenTaken();
    ~SessionHandover();
    SessionHandover(const SessionHandover&) = delete;
    SessionHandover& operator=(const SessionHandover&) = delete;

    // Whether the module has taken the rows over (the hold is gone).
    bool handedOver() const noexcept { return fd_ < 0; }

  private:
    static void onRowChange(void* self, int operation, const char* database, const char* table,
                            long long rowId);
    void release() noexcept;

    sqlite3* db_;
    int fd_ = -1;
};

}  // namespace zentro::host
