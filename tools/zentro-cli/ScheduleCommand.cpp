#include "ScheduleCommand.h"

#include <memory>

#include "CliDatabase.h"
#include "RowWriter.h"
#include "ValueText.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "schedule/EscalaAbateQueries.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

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
    requireCompanyAndLine(database, args.company, args.line);
    schedule::EscalaAbateQueries queries(database);
    queries.reopenMainTable({args.date, args.company, args.line});
    writeRows(queries.MainTable(), args.format, out);
    database.close();
}

}  // namespace zentro::cli
