// ZENTRO_PEC.PKG_LOTE_ABATE.NUMERO_LOTE: the lot number proposed for a lot when a pen
// is allocated to it.
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

// A number already given to a lot of the same order and day whose pens came from the
// same owner and farm, in the same situation (and traceability, when it is given):
// such cattle share a lot number.
std::optional<std::int64_t> sharedNumber(const RoutineCall& call, std::int64_t order, double day) {
    const auto& a = call.args;
    Statement statement(call.db,
                        "SELECT L.NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE L"
                        " JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE"
                        " JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
                        "   ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO"
                        " JOIN ZENTRO_PEC.RECEBIMENTO_GADO R"
                        "   ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"
                        " WHERE L.ID_ORDEM_COMPRA_GADO = ?1"
                        "   AND L.DATA >= ?2 AND L.DATA < ?2 + 1"
                        "   AND L.ID_LOTE_ABATE IS NOT ?3"
                        "   AND COALESCE(L.NUMERO_LOTE, 0) <> 0"
                        "   AND R.ID_ENTIDADE_PROPRIETARIO IS ?4"
                        "   AND R.ID_PROPRIEDADE_RURAL IS ?5"
                        "   AND C.SITUACAO IS ?6"
                        "   AND (?7 IS NULL OR C.RASTREADO = ?7)"
                        " ORDER BY L.SEQUENCIA, L.ID_LOTE_ABATE LIMIT 1");
    statement.bindAll(order, day, a.integer(6), a.integer(1), a.integer(2), a.text(3),
                      a.integer(5));
    return statement.step() ? statement.optionalInteger(0) : std::nullopt;
}

// The next free number of the day on the order's company and line.
std::int64_t nextNumber(const RoutineCall& call, std::int64_t order, double day) {
    return 1 + queryInteger(call.db,
                            "SELECT COALESCE(MAX(L.NUMERO_LOTE), 0)"
                            " FROM ZENTRO_PEC.LOTE_ABATE L"
                            " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                            "   ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                            " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO THIS"
                            "   ON THIS.ID_ORDEM_COMPRA_GADO = ?1"
                            " WHERE L.DATA >= ?2 AND L.DATA < ?2 + 1"
                            "   AND O.CODIGO_EMPRESA = THIS.CODIGO_EMPRESA"
                            "   AND O.ID_LINHA_PRODUCAO = THIS.ID_LINHA_PRODUCAO"
                            "   AND L.ID_LOTE_ABATE IS NOT ?3",
                            {order, day, call.args.value(6)})
                   .value_or(0);
}

// (order, owner, farm, situation, number, traced, lot, date): a lot that has a number
// keeps it; otherwise it takes the number of matching cattle of the same order, or
// the day's next number.
SqlValue numeroLote(RoutineCall& call) {
    const auto current = call.args.integer(4);
    if (current && *current != 0) {
        return *current;
    }
    const std::int64_t order = call.args.requiredInteger(0, "Ordem de compra");
    if (!queryInteger(call.db,
                      "SELECT 1 FROM ZENTRO_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = ?1",
                      {order})) {
        throw RoutineError::application("Ordem de compra " + std::to_string(order) +
                                        " não cadastrada.");
    }
    const double day = dayOf(call.args.requiredDate(7, "Data de abate"));
    if (const auto shared = sharedNumber(call, order, day)) {
        return *shared;
    }
    return nextNumber(call, order, day);
}

}  // namespace

const std::vector<RoutineDefinition>& lotNumberRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.NUMERO_LOTE"}, 8, numeroLote},
    };
    return list;
}

}  // namespace zentro::suite::routines
