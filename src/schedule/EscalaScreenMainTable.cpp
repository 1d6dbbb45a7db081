/*
 * Points a browse window's query at the schedule row's statement, sets its insert, modify and
 * delete statements, and then types its computed date columns.
 */
#include "schedule/EscalaScreenMainTable.h"

#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "schedule/EscalaAbateSql.h"

namespace zentro::schedule {

void prepareScheduleMainTable(db::Query& mainTable, db::UpdateSql& update) {
    // Closed before its statement is replaced, and nothing here opens it again, so reopening is
    // left to the caller.
    mainTable.close();
    mainTable.setSql(sql::mainTable());
    update.insertSql() = sql::mainTableInsert();
    update.modifySql() = sql::mainTableModify();
    update.deleteSql() = sql::mainTableDelete();
    // Computed date columns come back as plain numbers unless declared.
    for (const char* name :
         {"DATA", "DATA_INICIO", "DATA_FIM", "DATA_CHEGADA", "DATA_ABATE", "DIA_PROVAVEL_DESOSSA",
          "PREVISAO_INICIO", "INICIO_ABATE_LIBERADO", "data_solicitacao"}) {
        mainTable.declareField(name, db::FieldType::DateTime);
    }
}

}  // namespace zentro::schedule
