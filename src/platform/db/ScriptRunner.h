#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Binding.h"
#include "Driver.h"
#include "Savepoint.h"

namespace zentro::db {

class Database;

// Runs the steps a driver made of one statement: Sql steps in order with the
// statement's values, Commit, and If/Else/EndIf branches. A block of several
// steps is all or nothing up to its last Commit, as a block is on the suite's
// database.
class ScriptRunner {
  public:
    ScriptRunner(Database& db, const std::string& reportedText, const Bindings& params);

    // Answers the rows changed by the Sql steps that ran.
    int run(const Script& script);

  private:
    struct Branch {
        bool outerRunning;
        bool condition;
        bool inElse = false;
    };

    bool running() const;
    void runStep(const ScriptStep& step);
    int runSql(const std::string& sql);
    bool evaluate(const std::string& sql);
    void commit();
    void takeWriteLock();
    void openSavepoint();
    void finishSavepoint(bool keep);

    Database& db_;
    const std::string& reportedText_;
    const Bindings& params_;
    std::vector<Branch> branches_;
    std::optional<Savepoint> savepoint_;
    bool block_ = false;
    bool savepointPending_ = false;
    int changes_ = 0;
};

}  // namespace zentro::db
