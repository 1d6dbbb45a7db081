/*
 * Tests the SQL texts of loteDetalheSql: the purchase-order search by company and line, the
 * destination search, and concatenated columns with a null piece. Each test opens a db::Query on
 * the fixture's database and gathers one column into a set, so the row order does not matter.
 */
#include <set>

#include "lot_detail_fixture.h"
#include "schedule/LoteDetalheSql.h"

namespace zentro::schedule::testing {
namespace {

class LotDetailSearchTest : public LotDetailFixture {
  public:
    // Runs the order search for a company and line and answers the set of keys in its first
    // column.
    std::set<long long> ordersListed(long long company, long long line) {
        db::Query search(world_.database());
        search.setText(loteDetalheSql::pesquisaOrdemCompra(company, line));
        search.open();
        std::set<long long> orders;
        for (search.first(); !search.eof(); search.next()) {
            orders.insert(search.field(0).asInteger());
        }
        return orders;
    }
};

// Each order is listed for its own free pens: an order whose pens are all allocated is
// not offered just because another order still has a free pen.
TEST_F(LotDetailSearchTest, OrderSearchListsOnlyOrdersWithAFreePenOfTheirOwn) {
    world_.addLine(1, 11);
    const long long withFree = world_.addOrder({.company = 1, .line = 10, .owner = bia_});
    const long long otherLine = world_.addOrder({.company = 1, .line = 11, .owner = bia_});
    world_.addCompany({.code = 2});
    const long long otherCompany = world_.addOrder({.company = 2, .line = 20, .owner = bia_});
    // Order A's only pen goes to lot A, so order A has no free pen while the other orders have one
    // each.
    const long long taken = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = " + std::to_string(lotA_) +
                " WHERE ID_LOTE_ABATE_CURRAL = " + std::to_string(taken));
    addPen({.order = withFree, .owner = bia_, .farm = beta_});
    addPen({.order = otherLine, .owner = bia_, .farm = beta_});
    addPen({.order = otherCompany, .owner = bia_, .farm = beta_});

    EXPECT_EQ(ordersListed(1, 10), (std::set<long long>{withFree}));
    EXPECT_EQ(ordersListed(1, 0), (std::set<long long>{withFree, otherLine}));
    EXPECT_EQ(ordersListed(2, 0), (std::set<long long>{otherCompany}));
}

TEST_F(LotDetailSearchTest, DestinationSearchListsActivePlacesOfOrigin) {
    // Three more places: inactive with type P, active with type X, and type P with a null ATIVO.
    world_.exec(
        "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO,"
        " ATIVO) VALUES (2, 'IN', 'Inativa', 'P', 0), (3, 'MI', 'Mercado', 'X', 1),"
        " (4, 'SA', 'Sem ativo', 'P', NULL)");
    db::Query search(world_.database());
    search.setText(loteDetalheSql::pesquisaDestino());
    search.open();
    std::set<std::string> codes;
    for (search.first(); !search.eof(); search.next()) {
        codes.insert(search.field("Sigla").asText());
    }
    // Only the fixture's "UE" and "SA" come back: ATIVO 0 is dropped, the active place of type X
    // is dropped, and a null ATIVO is kept.
    EXPECT_EQ(codes, (std::set<std::string>{"UE", "SA"}));
}

// A missing piece of a concatenated column leaves the rest of the text, as Oracle's
// concatenation does: a farm without a producer registration, an order without an owner.
TEST_F(LotDetailSearchTest, ConcatenatedColumnsKeepTheirTextWhenAPieceIsMissing) {
    addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    const long long withoutOwner = world_.addOrder({.company = 1, .line = 10});
    addPen({.order = withoutOwner, .owner = bia_, .farm = beta_});
    editLot();
    pens_.AtivaQuery();
    // The producer registration is missing, so only the leading space and the farm in parentheses
    // remain.
    EXPECT_EQ(pens_.Q_CurralDisponivel().field("PROPRIEDADE_RURAL").asText(), " (Fazenda Alfa)");

    db::Query search(world_.database());
    search.setText(loteDetalheSql::pesquisaOrdemCompra(1, 10));
    search.open();
    ASSERT_TRUE(search.locate("Número Ordem Compra", db::Value(withoutOwner)));
    // The order has no owner, so only the separator " - " is left.
    EXPECT_EQ(search.field("Pecuarista").asText(), " - ");
}

}  // namespace
}  // namespace zentro::schedule::testing
