#pragma once

#include <chrono>
#include <exception>

namespace zentro::db {

class Database;

// True when the error is the engine saying that another connection holds the database
// (busy or locked), also when it arrived wrapped in the error of a routine that met it.
bool isBusy(const std::exception& error) noexcept;

// Gives a connection another busy wait while it lives (0: fail at once), for work that
// had better be skipped than waited for; the previous wait comes back on every path.
class BusyTimeoutOverride {
  public:
    BusyTimeoutOverride(Database& database, std::chrono::milliseconds timeout);
    ~BusyTimeoutOverride();
    BusyTimeoutOverride(const BusyTimeoutOverride&) = delete;
    BusyTimeoutOverride& operator=(const BusyTimeoutOverride&) = delete;

  private:
    Database& database_;
    std::chrono::milliseconds saved_;
};

}  // namespace zentro::db
