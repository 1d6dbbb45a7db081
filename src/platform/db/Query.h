#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Binding.h"
#include "DataSet.h"
#include "UpdateSql.h"

namespace zentro::db {

class Database;

// A dataset filled by a statement. The SQL is kept as lines that callers read
// and edit; its ":NAME" parameters keep their values by name across edits.
// open() runs the statement and reads every row (errors show there); exec()
// runs a statement without rows. Changes are cached until applyUpdates() runs
// the update object's statements in one transaction. Without a Database it is
// an in-memory table of the declared fields.
class Query : public DataSet {
  public:
    Query() = default;  // in memory
    explicit Query(Database& db);
    ~Query() override;

    Database* database() const noexcept { return database_; }

    const std::vector<std::string>& sql() const noexcept { return sql_; }
    // Every change of the SQL closes the query and finds its parameters again.
    void setSql(std::vector<std::string> lines);
    void addSql(std::string line);
    void editSql(const std::function<void(std::vector<std::string>&)>& edit);
    // Sets the lines from a text, one line per line break.
    void setText(std::string_view text);
    std::string text() const;

    // The parameters of the current SQL, in order of first appearance.
    const std::vector<std::string>& paramNames() const noexcept { return paramNames_; }
    bool hasParam(std::string_view name) const noexcept;
    // The value of a parameter of the current SQL (any case); unknown names throw.
    Value& param(std::string_view name);
    const Value& param(std::string_view name) const;

    // Runs the statement (or block) for its effect; answers the rows changed.
    int exec();

    void setUpdateSql(std::shared_ptr<UpdateSql> updateSql) { updateSql_ = std::move(updateSql); }
    const std::shared_ptr<UpdateSql>& updateSql() const noexcept { return updateSql_; }
    // Posts a pending edit and stores every cached change: all or nothing. On
    // failure the rows, the cache and the state are as they were before the call.
    // A modify or delete that finds its row gone (no row changed) or, with the update
    // object's check statement, changed since it was read, fails with RowConflictError.
    void applyUpdates();

  protected:
    void load(std::vector<FieldDef>& fields, std::vector<std::vector<Value>>& rows) override;
    void requireModifiable() const override;
    bool cachesUpdates() const override { return !inMemory_; }

  private:
    friend class Database;
    void sqlChanged();
    void requireDatabase() const;
    Bindings bindings() const;
    void applyRow(const Row& row);
    void requireUnchangedElsewhere(const Row& row) const;
    Bindings rowBindings(const std::string& statement, const Row& row) const;

    Database* database_ = nullptr;
    bool inMemory_ = true;
    std::vector<std::string> sql_;
    std::vector<std::string> paramNames_;
    std::map<std::string, Value> paramValues_;  // by upper-case name
    std::shared_ptr<UpdateSql> updateSql_;
};

// The lines of a text split at line breaks ("\r\n" or "\n").
std::vector<std::string> splitLines(std::string_view text);
// Lines joined with "\n", the text the engine sees.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace zentro::db
