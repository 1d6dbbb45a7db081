/*
 * Recognises busy errors, and swaps a connection's busy wait for the lifetime of a scope.
 */
#include "DatabaseBusy.h"

#include <sqlite3.h>

#include "Database.h"
#include "DatabaseError.h"

namespace zentro::db {

bool isBusy(const std::exception& error) noexcept {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (database == nullptr) {
        return false;
    }
    // Extended codes keep the primary code in their low byte, so the variants of BUSY and LOCKED
    // match too.
    const int primary = database->code() & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

BusyTimeoutOverride::BusyTimeoutOverride(Database& database, std::chrono::milliseconds timeout)
    : database_(database), saved_(database.busyTimeout()) {
    database_.setBusyTimeout(timeout);
}

BusyTimeoutOverride::~BusyTimeoutOverride() {
    database_.setBusyTimeout(saved_);
}

}  // namespace zentro::db
