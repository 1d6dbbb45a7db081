#include "ScheduleCommand.h"

#include <filesystem>
#include <memory>

#include "CliError.h"
#include "RowWriter.h"
#include "ValueText.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "schedule/EscalaAbateQueries.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

// The stand-in of the folder, never created here: a mistyped folder is an error.
suite::SuiteConnection openExisting(const std::string& folder) {
    if (!std::filesystem::is_directory(folder) ||
        !std::filesystem::exists(std::filesystem::path(folder) / "main.db")) {
        throw CliError("no database in '" + folder + "' (create one with demo-db)");
    }
    return suite::SuiteConnection({.folder = folder, .createIfMissing = false});
}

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

void requireCompanyAndLine(db::Database& database, const ScheduleArgs& args) {
    if (args.company != 0 &&
        !exists(database,
                {"SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"},
                {{"CODIGO_EMPRESA", args.company}})) {
        throw CliError("unknown company " + std::to_string(args.company));
    }
    if (args.line != 0 &&
        !exists(
            database,
            {"SELECT 1 FROM ZENTRO_PCP.LINHA_PRODUCAO",
             " WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO",
             "   AND CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,CODIGO_EMPRESA,:CODIGO_EMPRESA)"},
            {{"ID_LINHA_PRODUCAO", args.line}, {"CODIGO_EMPRESA", args.company}})) {
        throw CliError("unknown production line " + std::to_string(args.line) +
                       (args.company != 0 ? " of company " + std::to_string(args.company) : ""));
    }
}

void writeRows(db::Query& query, OutputFormat format, std::ostream& out) {
    RowWriter writer(out, format);
    writer.write(query.fieldNames());
    std::vector<std::string> fields(query.fieldCount());
    for (query.first(); !query.eof(); query.next()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = valueText(query.field(i).value());
        }
        writer.write(fields);
    }
}

}  // namespace

void runSchedule(const ScheduleArgs& args, std::ostream& out) {
    suite::SuiteConnection connection = openExisting(args.folder);
    // The module's own path: its connection component adopts the host's handle.
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    database.adoptHandle(connection.handle());
    requireCompanyAndLine(database, args);
    schedule::EscalaAbateQueries queries(database);
    queries.reopenMainTable({args.date, args.company, args.line});
    writeRows(queries.MainTable(), args.format, out);
    database.close();
}

}  // namespace zentro::cli
