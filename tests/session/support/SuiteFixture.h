#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Binding.h"
#include "platform/db/Database.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::session::testing {

// A fresh in-memory stand-in of the suite's database, adopted by a connection component
// whose statements are recorded as the module wrote them.
class SuiteFixture : public ::testing::Test {
  protected:
    SuiteFixture() : database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
        database_.adoptHandle(host_.handle());
        database_.setTrace([this](const db::TraceEntry& entry) { trace_.push_back(entry); });
    }
    ~SuiteFixture() override { database_.dropHandle(); }

    // Runs a set-up statement straight on the host's connection, unrecorded.
    void hostExec(const std::string& sql);
    long long hostCount(const std::string& sql);

    suite::SuiteConnection host_;
    db::Database database_;
    std::vector<db::TraceEntry> trace_;
};

}  // namespace zentro::session::testing
