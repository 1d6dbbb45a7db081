#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Driver.h"
#include "platform/db/SqliteDriver.h"

namespace zentro::db::test {

// A driver for tests: texts registered with a script adapt to it, every other
// text runs as written; transaction ends are recorded.
class RecordingDriver : public Driver {
  public:
    std::string name() const override { return "TESTE"; }

    std::shared_ptr<const Script> adapt(const std::string& sql) const override {
        const auto it = scripts_.find(sql);
        return it != scripts_.end() ? it->second : plain_.adapt(sql);
    }

    sqlite3* connect(const ParameterList& params) const override {
        ++connects;
        return plain_.connect(params);
    }

    void transactionEnded(sqlite3*, bool committed) const override {
        ended.push_back(committed);
        if (afterEnd) {
            afterEnd(committed);
        }
    }

    void addScript(const std::string& sql, std::vector<ScriptStep> steps) {
        auto script = std::make_shared<Script>();
        script->steps = std::move(steps);
        scripts_[sql] = std::move(script);
    }

    mutable std::vector<bool> ended;
    // Runs right after each transaction end: another workstation acting in that instant.
    std::function<void(bool committed)> afterEnd;
    mutable int connects = 0;

  private:
    SqliteDriver plain_;
    std::map<std::string, std::shared_ptr<const Script>> scripts_;
};

}  // namespace zentro::db::test
