// ZENTRO_PEC.PKG_LOTE_ABATE_CURRAL.ATUALIZA_LOTE_ABATE_PRECO: the lot's price rows,
// one per cattle category of its pens, rewritten after every change of its pens.
#include <cmath>

#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

constexpr double kKilosPerArroba = 15.0;

double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

struct CategoryHeads {
    std::optional<std::int64_t> category;
    std::int64_t heads;
    std::optional<double> pricePerArroba;
};

// Heads of the lot by category, with the price per arroba the order agreed for it.
std::vector<CategoryHeads> headsByCategory(sqlite3* db, std::int64_t lot) {
    Statement statement(db,
                        "SELECT I.ID_ESPECIE_GADO, SUM(COALESCE(C.QUANTIDADE, 0)),"
                        " (SELECT AVG(IO.VALOR_ARROBA) FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO IO"
                        "   WHERE IO.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"
                        "     AND IO.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)"
                        " FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C"
                        " JOIN ZENTRO_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"
                        " JOIN ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
                        "   ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO"
                        " WHERE C.ID_LOTE_ABATE = ?1"
                        " GROUP BY I.ID_ESPECIE_GADO ORDER BY I.ID_ESPECIE_GADO");
    statement.bind(1, lot);
    std::vector<CategoryHeads> rows;
    while (statement.step()) {
        rows.push_back(
            {statement.optionalInteger(0), statement.integer(1), statement.optionalReal(2)});
    }
    return rows;
}

// (lot, dead weight of the order, line). The order's dead weight is shared among its
// heads bought; each category's rows take the share of its heads and are valued at the
// agreed price per arroba (15 kg). Prices do not vary by line here.
SqlValue atualizaLoteAbatePreco(RoutineCall& call) {
    const std::int64_t lot = call.args.requiredInteger(0, "Lote de abate");
    const auto order = queryInteger(
        call.db, "SELECT ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = ?1",
        {lot});
    if (!order) {
        throw RoutineError::application("Lote de abate " + std::to_string(lot) +
                                        " não cadastrado.");
    }
    const auto deadWeight = call.args.real(1);
    const auto headsBought =
        queryInteger(call.db,
                     "SELECT SUM(QUANTIDADE) FROM ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO"
                     " WHERE ID_ORDEM_COMPRA_GADO = ?1",
                     {*order});
    Statement(call.db, "DELETE FROM ZENTRO_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = ?1")
        .bindAll(lot)
        .run();
    Statement insert(call.db,
                     "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE,"
                     " ID_ESPECIE_GADO, QUANTIDADE, PESO_MORTO, VALOR_ARROBA, VALOR_TOTAL)"
                     " VALUES (NEXTVAL('ZENTRO_PEC.SQ_LOTE_ABATE_PRECO'), ?1, ?2, ?3, ?4, ?5, ?6)");
    for (const auto& row : headsByCategory(call.db, lot)) {
        std::optional<double> weight;
        if (deadWeight && headsBought.value_or(0) > 0) {
            weight = cents(*deadWeight * double(row.heads) / double(*headsBought));
        }
        std::optional<double> total;
        if (weight && row.pricePerArroba) {
            total = cents(*weight / kKilosPerArroba * *row.pricePerArroba);
        }
        insert.bindAll(lot, row.category, row.heads, weight, row.pricePerArroba, total);
        insert.run();
        insert.reset();
    }
    return {};
}

}  // namespace

const std::vector<RoutineDefinition>& lotPriceRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_PEC.PKG_LOTE_ABATE_CURRAL.ATUALIZA_LOTE_ABATE_PRECO", true, true},
         3,
         atualizaLoteAbatePreco},
    };
    return list;
}

}  // namespace zentro::suite::routines
