#include "CliDatabase.h"

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CliError.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace zentro::cli {
namespace {

bool exists(db::Database& database, const std::vector<std::string>& sql,
            std::initializer_list<std::pair<const char*, db::Value>> params) {
    db::Query query(database);
    query.setSql(sql);
    for (const auto& [name, value] : params) {
        query.param(name) = value;
    }
    query.open();
    return !query.isEmpty();
}

}  // namespace

suite::SuiteConnection openExisting(const std::string& folder) {
    if (!std::filesystem::is_directory(folder) ||
        !std::filesystem::exists(std::filesystem::path(folder) / "main.db")) {
        throw CliError("no database in '" + folder + "' (create one with demo-db)");
    }
    return suite::SuiteConnection({.folder = folder, .createIfMissing = false});
}

void requireCompanyAndLine(db::Database& database, long long company, long long line) {
    if (company != 0 &&
        !exists(database,
                {"SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                {{"CODIGO_EMPRESA", company}})) {
        throw CliError("unknown company " + std::to_string(company));
    }
    if (line != 0 &&
        !exists(
            database,
            {"SELECT 1 FROM ZENTRO_PCP.LINHA_PRODUCAO",
             " WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
             "   AND CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,CODIGO_EMPRESA,:CODIGO_EMPRESA)"},
            {{"ID_LINHA_PRODUCAO", line}, {"CODIGO_EMPRESA", company}})) {
        throw CliError("unknown production line " + std::to_string(line) +
                       (company != 0 ? " of company " + std::to_string(company) : ""));
    }
}

}  // namespace zentro::cli
