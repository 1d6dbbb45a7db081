#pragma once

#include <memory>
#include <string>

#include "platform/db/Driver.h"
#include "suite/dialect/OracleDialect.h"

namespace zentro::suite {

// The "ORACLE" driver of the connection component, played by the SQLite stand-in of the
// suite's database: statements go through the Oracle dialect adapter, connections of its
// own open the stand-in (parameter "DATABASE FOLDER": the folder of its files; missing or
// empty: all in memory), and the end of a transaction settles the session's autonomous
// writes (the integration log survives a rollback).
class SuiteDriver : public db::Driver {
  public:
    static constexpr const char* kFolderParameter = "DATABASE FOLDER";

    std::string name() const override { return "ORACLE"; }
    std::shared_ptr<const db::Script> adapt(const std::string& sql) const override;
    sqlite3* connect(const db::ParameterList& params) const override;
    void transactionEnded(sqlite3* db, bool committed) const override;
    // As on the suite's database: an empty text is NULL, also as a statement's value.
    bool emptyTextIsNull() const override { return true; }

    std::size_t cachedStatements() const { return dialect_.cachedCount(); }

  private:
    // The cache of adapted statements changes under const calls; one thread only.
    mutable OracleDialect dialect_;
};

}  // namespace zentro::suite
