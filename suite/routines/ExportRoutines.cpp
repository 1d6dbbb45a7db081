// INAC.EXPORTA_ESCALA_ABATE: hands a company's schedule of a day to the national meat
// institute and records the export in its history.
#include "suite/SessionState.h"
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

SqlValue exportaEscalaAbate(RoutineCall& call) {
    // Lots are counted with L.DATA in [day, day + 1), so day serves as the start of a one-day
    // serial range.
    const double day = dayOf(call.args.requiredDate(0, "Data de abate"));
    const std::int64_t company = call.args.requiredInteger(1, "Empresa");
    // An unknown company raises an application error before the sequence is drawn or anything is
    // written.
    if (!queryInteger(call.db, "SELECT 1 FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = ?1",
                      {company})) {
        throw RoutineError::application("Empresa " + std::to_string(company) + " não cadastrada.");
    }
    const auto lots = queryInteger(call.db,
                                   "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L"
                                   " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                                   "   ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                                   " WHERE L.DATA >= ?1 AND L.DATA < ?1 + 1"
                                   "   AND O.CODIGO_EMPRESA = ?2",
                                   {day, company});
    // The history id is drawn from the sequence before the insert that uses it.
    const auto id = queryInteger(call.db, "SELECT NEXTVAL('INAC.SQ_HISTORICO_EXPORTACAO_ESCALA')");
    const auto& session = sessionState(call.db);
    // Date and user of the export come from the session state. lots.value_or(0) records zero when
    // the count query yields no value.
    Statement(call.db,
              "INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA"
              " (ID_HISTORICO_EXPORTACAO_ESCALA, DATA_ABATE, CODIGO_EMPRESA, DATA_EXPORTACAO,"
              "  USUARIO, QUANTIDADE_LOTES) VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .bindAll(id, day, company, session.now().toSerial(), session.user, lots.value_or(0))
        .run();
    // The routine answers NULL; its effect is the history row.
    return {};
}

}  // namespace

const std::vector<RoutineDefinition>& exportRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"INAC.EXPORTA_ESCALA_ABATE", false, true}, 2, exportaEscalaAbate},
    };
    return list;
}

}  // namespace zentro::suite::routines
