#pragma once

#include <string>
#include <vector>

#include "platform/db/Driver.h"

namespace zentro::suite::testing {

// A script as lines a table of cases can state: "SQL <text>", "COMMIT", "IF <query>",
// "ELSE", "END IF".
inline std::vector<std::string> describe(const db::Script& script) {
    std::vector<std::string> lines;
    for (const auto& step : script.steps) {
        switch (step.kind) {
            case db::ScriptStep::Kind::Sql:
                lines.push_back("SQL " + step.sql);
                break;
            case db::ScriptStep::Kind::Commit:
                lines.push_back("COMMIT");
                break;
            case db::ScriptStep::Kind::If:
                lines.push_back("IF " + step.sql);
                break;
            case db::ScriptStep::Kind::Else:
                lines.push_back("ELSE");
                break;
            case db::ScriptStep::Kind::EndIf:
                lines.push_back("END IF");
                break;
        }
    }
    return lines;
}

}  // namespace zentro::suite::testing
