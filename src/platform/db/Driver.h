#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ParameterList.h"

struct sqlite3;

namespace zentro::db {

// One step of what the engine runs for one statement of the module. A plain
// statement adapts to a single Sql step; an anonymous block adapts to several.
struct ScriptStep {
    enum class Kind {
        Sql,     // run `sql`, binding the statement's named parameters by name
        Commit,  // commit the open transaction, if any (the block commits by itself)
        If,  // `sql` is a query giving one value: true (non-zero) runs the steps up to Else/EndIf
        Else,
        EndIf,
    };
    Kind kind = Kind::Sql;
    std::string sql;
};

struct Script {
    std::vector<ScriptStep> steps;
    // A single Sql step: a query that may return rows.
    bool isSingleStatement() const {
        return steps.size() == 1 && steps.front().kind == ScriptStep::Kind::Sql;
    }
};

// What the connection component needs from an engine: its statement dialect and
// how to open a connection of its own. The module never knows which one it uses.
class Driver {
  public:
    virtual ~Driver() = default;

    virtual std::string name() const = 0;

    // Turns the module's statement text into what the engine runs. Throws
    // DatabaseError (with the statement text) for what it cannot map.
    // Called for every execution: implementations cache.
    virtual std::shared_ptr<const Script> adapt(const std::string& sql) const = 0;

    // Opens a connection from the parameter list; the caller owns it and closes
    // it with sqlite3_close_v2. Throws DatabaseError.
    virtual sqlite3* connect(const ParameterList& params) const = 0;

    // Called by the connection component right after an explicit transaction ended
    // (committed or rolled back) on `db`, so the engine can settle per-session work.
    // A block of several steps run outside any transaction is one transaction of its
    // own (all or nothing, as on the suite's database) and ends the same way.
    virtual void transactionEnded(sqlite3* db, bool committed) const {}

    // True for an engine that keeps no empty text (it is NULL there): the connection
    // component then binds an empty text value as NULL.
    virtual bool emptyTextIsNull() const { return false; }
};

}  // namespace zentro::db
