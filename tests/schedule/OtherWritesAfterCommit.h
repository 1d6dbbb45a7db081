#pragma once

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/db/Database.h"
#include "suite/SuiteDriver.h"

namespace zentro::schedule::testing {

// The suite's driver on a world's connection, with another workstation that may act in
// the instant right after each commit there (before anything else runs on the
// connection): what a breakpoint after a block's own commit shows. `other` answers
// whether it acted; it is asked after every commit until it has.
class OtherWritesAfterCommit : public suite::SuiteDriver {
  public:
    explicit OtherWritesAfterCommit(std::function<bool()> other) : other_(std::move(other)) {}

    // Puts the driver under `database`, which keeps using the connection `handle`.
    static std::shared_ptr<OtherWritesAfterCommit> install(db::Database& database, sqlite3* handle,
                                                           std::function<bool()> other) {
        auto driver = std::make_shared<OtherWritesAfterCommit>(std::move(other));
        database.dropHandle();
        database.setDriver(driver);
        database.adoptHandle(handle);
        return driver;
    }

    bool fired() const { return fired_; }

    void transactionEnded(sqlite3* db, bool committed) const override {
        suite::SuiteDriver::transactionEnded(db, committed);
        if (committed && !fired_) {
            fired_ = other_();
        }
    }

  private:
    std::function<bool()> other_;
    mutable bool fired_ = false;
};

}  // namespace zentro::schedule::testing
