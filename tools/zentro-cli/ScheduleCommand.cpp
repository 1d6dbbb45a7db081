/*
 * Prints the schedule's main query for one date, company and line: the folder's existing
 * connection is adopted by a module-side Database, the company and line are checked, then the
 * query is reopened and its rows written.
 */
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
void runSchedule(const ScheduleArgs& args, std::ostream& out) {
    suite::SuiteConnection connection = openExisting(args.folder);
    // The module's own path: its connection component adopts the host's handle.
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    // Checked before the query opens, so a missing company or line fails before any row is
    // written.
    requireCompanyAndLine(database, args.company, args.line);
    schedule::EscalaAbateQueries queries(database);
    queries.reopenMainTable({args.date, args.company, args.line});
    writeRows(queries.MainTable(), args.format, out, valueText);
    database.close();
}

}  // namespace zentro::cli
