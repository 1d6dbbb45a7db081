// Closing a day's schedule, renumbering its lots and the company's forecast state.
#include "suite/SessionState.h"
#include "suite/routines/RoutineDefinition.h"
#include "suite/routines/ScheduleSelection.h"

namespace zentro::suite::routines {
namespace {

// The schedule of (company, date, line), the argument order of the closing procedures.
ScheduleDay closingArguments(const Arguments& args) {
    return {dayOf(args.requiredDate(1, "Data de abate")), args.integer(0).value_or(0),
            args.integer(2).value_or(0)};
}

void setClosing(sqlite3* db, const ScheduleDay& schedule, const SqlValue& when,
                const SqlValue& who) {
    Statement statement(db,
                        "UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = ?4,"
                        " USUARIO_FECHAMENTO = ?5 WHERE ID_LOTE_ABATE IN (SELECT L.ID_LOTE_ABATE" +
                            ScheduleDay::lotsFromWhere() + ")");
    schedule.bindTo(statement);
    statement.bind(4, when).bind(5, who).run();
}

SqlValue fecharEscala(RoutineCall& call) {
    const auto& session = sessionState(call.db);
    setClosing(call.db, closingArguments(call.args), session.now().toSerial(), session.user);
    return {};
}

SqlValue desfazFechamentoEscala(RoutineCall& call) {
    setClosing(call.db, closingArguments(call.args), SqlValue(), SqlValue());
    return {};
}

// Numbers the day's lots 1, 2, ... in slaughter order; neighbours that shared a lot
// number keep sharing their new one.
SqlValue refazerSeqNumeroLote(RoutineCall& call) {
    const ScheduleDay schedule{dayOf(call.args.requiredDate(0, "Data de abate")),
                               call.args.integer(1).value_or(0), call.args.integer(2).value_or(0)};
    Statement update(call.db,
                     "UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = ?1"
                     " WHERE ID_LOTE_ABATE = ?2");
    std::int64_t next = 0;
    std::optional<std::int64_t> previousNumber;
    for (const auto& lot : lotsInOrder(call.db, schedule)) {
        const bool sharesWithPrevious = next > 0 && lot.number && lot.number == previousNumber;
        if (!sharesWithPrevious) {
            ++next;
        }
        previousNumber = lot.number;
        update.bindAll(next, lot.id);
        update.run();
        update.reset();
    }
    return {};
}

// The forecast state of a company's day: "F" when every lot of the day is closed,
// "P" when only some are, "A" when none is (or the day has no lot).
SqlValue situacaoPrevisaoEmpresa(RoutineCall& call) {
    const ScheduleDay schedule{dayOf(call.args.requiredDate(1, "Data de abate")),
                               call.args.integer(2).value_or(0), call.args.integer(0).value_or(0)};
    Statement count(call.db,
                    "SELECT COUNT(*), COUNT(L.DATA_FECHAMENTO)" + ScheduleDay::lotsFromWhere());
    schedule.bindTo(count);
    count.step();
    const std::int64_t lots = count.integer(0);
    const std::int64_t closed = count.integer(1);
    if (lots > 0 && closed == lots) {
        return std::string("F");
    }
    return std::string(closed > 0 ? "P" : "A");
}

}  // namespace

const std::vector<RoutineDefinition>& scheduleClosingRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.FECHAR_ESCALA", false, true}, 3, fecharEscala},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.DESFAZ_FECHAMENTO_ESCALA", false, true},
         3,
         desfazFechamentoEscala},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.REFAZER_SEQ_NUMERO_LOTE", false, true},
         3,
         refazerSeqNumeroLote},
        {{"ZENTRO_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA", false, false},
         3,
         situacaoPrevisaoEmpresa},
    };
    return list;
}

}  // namespace zentro::suite::routines
