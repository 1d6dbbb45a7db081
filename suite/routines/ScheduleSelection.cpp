/*
 * Holds the one query shape used to pick a day's lots for a company and line, together with its
 * parameter binding, so every routine built on it selects the same lots with the same parameters.
 * lotsInOrder reads them in slaughter order.
 */
#include "suite/routines/ScheduleSelection.h"

namespace zentro::suite::routines {

std::string ScheduleDay::lotsFromWhere() {
    // ?1 is used twice to form the half-open range [day, day + 1), which covers any time on that
    // day. A 0 bound to ?2 or ?3 turns that filter off.
    return " FROM ZENTRO_PEC.LOTE_ABATE L"
           " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
           "   ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
           " WHERE L.DATA >= ?1 AND L.DATA < ?1 + 1"
           "   AND (?2 = 0 OR O.CODIGO_EMPRESA = ?2)"
           "   AND (?3 = 0 OR O.ID_LINHA_PRODUCAO = ?3)";
}

void ScheduleDay::bindTo(Statement& statement) const {
    statement.bindAll(day, company, line);
}

std::vector<ScheduledLot> lotsInOrder(sqlite3* db, const ScheduleDay& schedule) {
    // "X IS NULL" is 0 for values and 1 for NULL, so empty values sort last. The key is the final
    // tie-break, so equal sequences and numbers still come back in a fixed order.
    Statement statement(db, "SELECT L.ID_LOTE_ABATE, L.SEQUENCIA, L.NUMERO_LOTE" +
                                ScheduleDay::lotsFromWhere() +
                                " ORDER BY L.SEQUENCIA IS NULL, L.SEQUENCIA,"
                                " L.NUMERO_LOTE IS NULL, L.NUMERO_LOTE, L.ID_LOTE_ABATE");
    schedule.bindTo(statement);
    std::vector<ScheduledLot> lots;
    while (statement.step()) {
        lots.push_back(
            {statement.integer(0), statement.optionalInteger(1), statement.optionalInteger(2)});
    }
    return lots;
}

}  // namespace zentro::suite::routines
