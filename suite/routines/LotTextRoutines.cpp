// Display texts of lots and purchase orders: the functions of ZENTRO_PEC's packages
// that the schedule and its reports show (pens, farms, producers, categories, permits).
// Each answers NULL when there is nothing to list.
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

// Pens (LOTE_ABATE_CURRAL C) with their reception item I and reception R.
const std::string kPens =
    " FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
    " JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
    "   ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO"
    " JOIN ZENTRO_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO";
// kOfLot and kOfOrder both start the WHERE clause and bind ?1, so later conditions such as the
// farm filter or the non-null permit number are appended with AND after them.
const std::string kOfLot = " WHERE C.ID_LOTE_ABATE = ?1";
// Starts from the receptions alone, with no pen or item alias; any join added after it may refer
// only to R.
const std::string kReceptions = " FROM ZENTRO_PEC.RECEBIMENTO_GADO R";
const std::string kOfOrder = " WHERE R.ID_ORDEM_COMPRA_GADO = ?1";
// kFarm, kOwner, kCategory and kPermits are inner joins: a reception without a matching farm,
// owner, category or permit adds nothing to the list instead of adding a NULL.
const std::string kFarm =
    " JOIN ZENTRO_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL";
const std::string kOwner =
    " JOIN ZENTRO_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO";
const std::string kCategory =
    " JOIN ZENTRO_PEC.ESPECIE_GADO G ON G.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO";
const std::string kPermits =
    " JOIN ZENTRO_PEC.GTA T ON T.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO";
// Pen numbers in numeric order where they are numbers.
const std::string kPenOrder = " ORDER BY CAST(C.NUMERO_CURRAL AS INTEGER), C.NUMERO_CURRAL";

// The distinct texts the statement gives for the key in argument `keyArgument`.
SqlValue joined(RoutineCall& call, const std::string& sql, int keyArgument = 0) {
    // A NULL key answers NULL without preparing any statement.
    const auto key = call.args.integer(keyArgument);
    if (!key) {
        return {};
    }
    Statement statement(call.db, sql);
    // Only ?1 is bound, so every statement passed here must use that single parameter.
    statement.bind(1, *key);
    // joinDistinct gives no text when nothing is listed, and that becomes SQL NULL.
    auto text = joinDistinct(statement);
    return text ? SqlValue(*text) : SqlValue();
}

// The numbers of the lot's pens; the inner joins leave out a pen whose reception item or reception
// is missing.
SqlValue currais(RoutineCall& call) {
    return joined(call, "SELECT C.NUMERO_CURRAL" + kPens + kOfLot + kPenOrder);
}

// The pens of every lot of the order, reached through LOTE_ABATE and not through receptions, so
// these joins cannot drop a pen.
SqlValue curraisOrdemCompra(RoutineCall& call) {
    return joined(call,
                  "SELECT C.NUMERO_CURRAL FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                  " JOIN ZENTRO_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
                  " WHERE L.ID_ORDEM_COMPRA_GADO = ?1" +
                      kPenOrder);
}

// The sequences of the order's lots, in sequence order.
SqlValue lotes(RoutineCall& call) {
    return joined(call,
                  "SELECT L.SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE L"
                  " WHERE L.ID_ORDEM_COMPRA_GADO = ?1 ORDER BY L.SEQUENCIA");
}

// The order's lot numbers, ordered by lot sequence, with the number breaking ties.
SqlValue concatenaLotes(RoutineCall& call) {
    return joined(call,
                  "SELECT L.NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE L"
                  " WHERE L.ID_ORDEM_COMPRA_GADO = ?1 ORDER BY L.SEQUENCIA, L.NUMERO_LOTE");
}

// The lot variant reaches farms through its pens; the order variant at propriedadeRural goes
// through the order's receptions and keeps reception order.
SqlValue propriedadeRuralLote(RoutineCall& call) {
    return joined(call, "SELECT P.DESCRICAO" + kPens + kFarm + kOfLot + " ORDER BY P.DESCRICAO");
}

SqlValue propriedadeRural(RoutineCall& call) {
    return joined(call, "SELECT P.DESCRICAO" + kReceptions + kFarm + kOfOrder +
                            " ORDER BY R.ID_RECEBIMENTO_GADO");
}

// Owners of the lot's pens by name; nomePecuarista lists the owners of the order's receptions in
// reception order.
SqlValue nomePecuaristaLote(RoutineCall& call) {
    return joined(call, "SELECT E.NOME" + kPens + kOwner + kOfLot + " ORDER BY E.NOME");
}

SqlValue nomePecuarista(RoutineCall& call) {
    return joined(call, "SELECT E.NOME" + kReceptions + kOwner + kOfOrder +
                            " ORDER BY R.ID_RECEBIMENTO_GADO");
}

// Pen observations, in the same pen order as currais.
SqlValue observacaoCurrais(RoutineCall& call) {
    return joined(call, "SELECT C.OBSERVACAO" + kPens + kOfLot + kPenOrder);
}

// The categories of a lot's pens (lot given) or of the order's received cattle (no lot),
// restricted to the cattle received from the farm when one is given.
SqlValue especieGado(RoutineCall& call) {
    // The arguments are (order, farm, lot); any of them may be NULL.
    const auto order = call.args.integer(0);
    const auto farm = call.args.integer(1);
    const auto lot = call.args.integer(2);
    std::string sql;
    std::int64_t key = 0;
    // A given lot takes precedence: the order is then ignored, and only the farm filter still
    // applies.
    if (lot) {
        sql = "SELECT G.DESCRICAO" + kPens + kCategory + kOfLot;
        key = *lot;
    } else if (order) {
        // kReceptions carries no item alias, so this branch joins the reception items itself
        // before kCategory can refer to I.
        sql = "SELECT G.DESCRICAO" + kReceptions +
              " JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
              "   ON I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO" +
              kCategory + kOfOrder;
        key = *order;
    } else {
        return {};
    }
    // Appended after kOfLot or kOfOrder, whose WHERE this AND extends; in the lot branch R comes
    // from kPens.
    if (farm) {
        sql += " AND R.ID_PROPRIEDADE_RURAL = ?2";
    }
    // ORDER BY goes last, after the optional farm condition.
    sql += " ORDER BY G.DESCRICAO";
    Statement statement(call.db, sql);
    statement.bind(1, key);
    // ?2 is bound only when the SQL above contains it.
    if (farm) {
        statement.bind(2, *farm);
    }
    auto text = joinDistinct(statement);
    return text ? SqlValue(*text) : SqlValue();
}

SqlValue especieGadoLote(RoutineCall& call) {
    return joined(call,
                  "SELECT G.DESCRICAO" + kPens + kCategory + kOfLot + " ORDER BY G.DESCRICAO");
}

SqlValue concatenaGtaOrdemCompra(RoutineCall& call) {
    return joined(
        call, "SELECT T.NUMERO_GTA" + kReceptions + kPermits + kOfOrder + " ORDER BY T.NUMERO_GTA");
}

// Each permit as "UF-number", the form the traceability service takes.
SqlValue concatenaGtaOrdemCompraUf(RoutineCall& call) {
    // A permit without a UF is listed as its bare number; UF "SP" with number "123" gives
    // "SP-123". The appended AND drops permits without a number.
    return joined(call,
                  "SELECT CASE WHEN T.UF IS NULL OR T.UF = '' THEN T.NUMERO_GTA"
                  " ELSE T.UF || '-' || T.NUMERO_GTA END" +
                      kReceptions + kPermits + kOfOrder + " AND T.NUMERO_GTA IS NOT NULL" +
                      " ORDER BY T.UF, T.NUMERO_GTA");
}

// Each of the order's receptions contributes its producer lot number, in reception order.
SqlValue concatLotePecuarista(RoutineCall& call) {
    return joined(call, "SELECT R.NR_LOTE_PECUARISTA" + kReceptions + kOfOrder +
                            " ORDER BY R.ID_RECEBIMENTO_GADO");
}

// The destination a lot goes to next: its own, or else its order's. The first two
// arguments would select a carcass anomaly that redirects the lot; the stand-in records
// no anomalies, so they do not change the answer (the module passes 0, 0).
SqlValue retornaProximaProcedencia(RoutineCall& call) {
    const auto lot = call.args.integer(2);
    if (!lot) {
        return {};
    }
    // The lot's own destination wins over the order's; an unknown lot, or one whose order row is
    // missing, yields no row and so NULL.
    const auto destination = queryInteger(call.db,
                                          "SELECT COALESCE(L.ID_DESTINO_ABATE, O.ID_DESTINO_ABATE)"
                                          " FROM ZENTRO_PEC.LOTE_ABATE L"
                                          " JOIN ZENTRO_PEC.ORDEM_COMPRA_GADO O"
                                          "   ON O.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                                          " WHERE L.ID_LOTE_ABATE = ?1",
                                          {*lot});
    return destination ? SqlValue(*destination) : SqlValue();
}

// The lot's state as the schedule shows it.
SqlValue statusEscalaAbate(RoutineCall& call) {
    const auto lot = call.args.integer(0);
    if (!lot) {
        return {};
    }
    // Besides the three dates, the row counts the lot's carcass weighings and its pens, which
    // decide the last two states.
    Statement statement(call.db,
                        "SELECT L.DATA_FIM, L.DATA_INICIO, L.DATA_FECHAMENTO,"
                        " (SELECT COUNT(*) FROM ZENTRO_PEC.CARCACA_PESAGEM CP"
                        "   WHERE CP.ID_LOTE_ABATE = L.ID_LOTE_ABATE),"
                        " (SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                        "   WHERE C.ID_LOTE_ABATE = L.ID_LOTE_ABATE)"
                        " FROM ZENTRO_PEC.LOTE_ABATE L WHERE L.ID_LOTE_ABATE = ?1");
    statement.bind(1, *lot);
    // An unknown lot answers NULL.
    if (!statement.step()) {
        return {};
    }
    // The checks run in priority order: an end date wins over everything, and a start date or any
    // weighed carcass counts as slaughter even when the schedule is closed. A lot with a closing
    // date and 3 weighings therefore shows "Em Abate".
    if (!statement.isNull(0)) {
        return std::string("Abate Finalizado");
    }
    if (!statement.isNull(1) || statement.integer(3) > 0) {
        return std::string("Em Abate");
    }
    if (!statement.isNull(2)) {
        return std::string("Escala Fechada");
    }
    // An open lot with no pens is still waiting for them; one with at least one pen is programmed.
    if (statement.integer(4) == 0) {
        return std::string("Aguardando Currais");
    }
    return std::string("Programado");
}

}  // namespace

// Names are upper case because findRoutine upper-cases the name it looks for and compares exactly.
// Each count must cover the highest argument its handler reads: especieGado and
// retornaProximaProcedencia read up to index 2 and declare 3.
const std::vector<RoutineDefinition>& lotTextRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_PEC.STATUSESCALAABATE"}, 1, statusEscalaAbate},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS"}, 1, currais},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS_ORDEM_COMPRA"}, 1, curraisOrdemCompra},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.LOTES"}, 1, lotes},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.CONCATENA_LOTES"}, 1, concatenaLotes},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE"}, 1, propriedadeRuralLote},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL"}, 1, propriedadeRural},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE"}, 1, nomePecuaristaLote},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA"}, 1, nomePecuarista},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS"}, 1, observacaoCurrais},
        {{"ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO"}, 3, especieGado},
        {{"ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO_LOTE"}, 1, especieGadoLote},
        {{"ZENTRO_PEC.PKG_GTA.CONCATENA_GTA_ORDEM_COMPRA"}, 1, concatenaGtaOrdemCompra},
        {{"ZENTRO_PEC.PKG_GTA.CONCATENA_GTA_ORDEM_COMPRA_UF"}, 1, concatenaGtaOrdemCompraUf},
        {{"ZENTRO_PEC.PKG_RECEBIMENTO_GADO.CONCAT_LOTE_PECUARISTA"}, 1, concatLotePecuarista},
        {{"ZENTRO_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA"},
         3,
         retornaProximaProcedencia},
    };
    return list;
}

}  // namespace zentro::suite::routines
