#pragma once

namespace zentro::db {
class Query;
class UpdateSql;
}  // namespace zentro::db

namespace zentro::schedule {

// Makes a browse window's main query the schedule row: its statement, the update
// statements of its lots and the types of its date columns.
void prepareScheduleMainTable(db::Query& mainTable, db::UpdateSql& update);

}  // namespace zentro::schedule
