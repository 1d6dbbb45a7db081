/*
 * Opens an existing suite database folder for one verb, hands its connection to a db::Database and
 * checks the company and production line the user named. openExisting must come first: it refuses
 * a half-built demo folder, or one without main.db, before any connection is made. adoptConnection
 * then gives that connection's handle to the Database, with the configured busy timeout.
 * requireCompanyAndLine runs its queries on that Database, so it needs adoptConnection to have run
 * first; for an unknown code, its error lists the valid ones.
 */
#include "CliDatabase.h"

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CliError.h"
#include "ValueText.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "session/ModuleSettings.h"
#include "suite/demo/DemoFolderMarker.h"

namespace zentro::cli {
namespace {

using Params = std::initializer_list<std::pair<const char*, db::Value>>;

// Shared by exists and validChoices: sets the statement, binds every (name, value) pair by name,
// then opens; an empty Params opens the statement with no bindings.
void open(db::Query& query, const std::vector<std::string>& sql, Params params) {
    query.setSql(sql);
    for (const auto& [name, value] : params) {
        query.param(name) = value;
    }
    query.open();
}

// True when the statement yields at least one row; the row's contents are never read.
bool exists(db::Database& database, const std::vector<std::string>& sql, Params params) {
    db::Query query(database);
    open(query, sql, params);
    return !query.isEmpty();
}

// "1 (Name), 2 (Name)" from a query of a code and a name, or "none".
std::string validChoices(db::Database& database, const std::vector<std::string>& sql,
                         Params params) {
    db::Query query(database);
    open(query, sql, params);
    std::string list;
    // Column 0 is read as the code and column 1 as the name, so every query given here must select
    // them in that order; the comma is skipped while the list is still empty.
    for (query.first(); !query.eof(); query.next()) {
        list += (list.empty() ? "" : ", ") + valueText(query.field(std::size_t{0}).value()) + " (" +
                valueText(query.field(std::size_t{1}).value()) + ")";
    }
    // A table with no rows gives "none", so the error message still ends in a readable list.
    return list.empty() ? "none" : list;
}

}  // namespace

suite::SuiteConnection openExisting(const std::string& folder) {
    // The incomplete-demo check runs before the main.db check, so an interrupted demo-db run is
    // reported with its own reason rather than as a missing database.
    if (suite::demoIncomplete(folder)) {
        throw CliError("the demo database in '" + folder +
                       "' is incomplete: its creation was interrupted (delete the folder and "
                       "create it again with demo-db)");
    }
    // Refuses a path that does not exist, a path that is not a folder, and a folder without
    // main.db.
    if (!std::filesystem::is_directory(folder) ||
        !std::filesystem::exists(std::filesystem::path(folder) / "main.db")) {
        throw CliError("no database in '" + folder + "' (create one with demo-db)");
    }
    return suite::SuiteConnection({.folder = folder, .createIfMissing = false});
}

void adoptConnection(db::Database& database, const suite::SuiteConnection& connection,
                     const session::EnvironmentReader& environment) {
    // The busy timeout is set before the handle is adopted; it comes from the module settings
    // loaded through the given environment reader.
    database.setBusyTimeout(session::ModuleSettings::load(environment).busyTimeout());
    database.adoptHandle(connection.handle());
}

void requireCompanyAndLine(db::Database& database, long long company, long long line) {
    // Company 0 means all companies and skips the check; any other code must be a row of EMPRESA.
    if (company != 0 &&
        !exists(database,
                {"SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                {{"CODIGO_EMPRESA", company}})) {
        throw CliError("unknown company " + std::to_string(company) + "; valid companies: " +
                       validChoices(database,
                                    {"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZENTRO_FIS.EMPRESA",
                                     " ORDER BY CODIGO_EMPRESA"},
                                    {}) +
                       ", or 0 for all");
    }
    if (line != 0 &&
        !exists(
            database,
            {"SELECT 1 FROM ZENTRO_PCP.LINHA_PRODUCAO",
             " WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
             "   AND CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,CODIGO_EMPRESA,:CODIGO_EMPRESA)"},
            {{"ID_LINHA_PRODUCAO", line}, {"CODIGO_EMPRESA", company}})) {
        // The listed lines use the same DECODE filter, so for company 2 only company 2's lines are
        // offered.
        throw CliError(
            "unknown production line " + std::to_string(line) +
            (company != 0 ? " of company " + std::to_string(company) : "") + "; valid lines: " +
            validChoices(database,
                         {"SELECT ID_LINHA_PRODUCAO, DESCRICAO FROM ZENTRO_PCP.LINHA_PRODUCAO",
                          " WHERE CODIGO_EMPRESA = "
                          "DECODE(:CODIGO_EMPRESA,0,CODIGO_EMPRESA,:CODIGO_EMPRESA)",
                          " ORDER BY ID_LINHA_PRODUCAO"},
                         {{"CODIGO_EMPRESA", company}}) +
            ", or 0 for all");
    }
}

}  // namespace zentro::cli
