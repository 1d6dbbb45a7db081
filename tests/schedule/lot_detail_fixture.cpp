/*
 * Builds the world for the lot detail window's pen tests and the helpers they read it with. The
 * constructor seeds company 1, two owners, two farms, destination UE, order A owned by Ana with 20
 * heads bought, dead weight 3000 and arroba value 300, and lot A numbered 0, then hooks the pens_
 * callbacks and records traced SQL. addPen adds a reception, its item and a pen with fresh ids;
 * editLot puts lot A into edit; penLot, count and traced read back what a test did.
 */
#include "lot_detail_fixture.h"

#include "platform/ui/testing/TestApplication.h"

namespace zentro::schedule::testing {
namespace {

// An empty optional becomes a null column value rather than an empty string.
db::Value optionalText(const std::optional<std::string>& text) {
    return text ? db::Value(*text) : db::Value();
}

}  // namespace

// saves_ counts every save the pens_ code asks for; applying and committing before edit() leaves
// the stored row editable, as the detail window keeps it.
LotDetailFixture::LotDetailFixture(const std::string& folder)
    : world_(folder),
      pens_(world_.database(), dialogs_,
            {queries_.MainTable(), queries_.Q_Parametros(), [] { return 1LL; }}, [this] {
                // The detail base's save: store the row, then edit it again.
                ++saves_;
                db::Query& row = queries_.MainTable();
                row.applyUpdates();
                row.commitUpdates();
                row.edit();
            }) {
    ui::testing::testApplication();
    world_.addCompany({.code = 1});
    ana_ = world_.addEntity("Ana Pecuarista");
    bia_ = world_.addEntity("Bia Pecuarista");
    alfa_ = world_.addFarm("Fazenda Alfa", "CAR-A");
    beta_ = world_.addFarm("Fazenda Beta", "CAR-B");
    world_.exec(
        "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO,"
        " ATIVO) VALUES (1, 'UE', 'União Européia', 'P', 1)");
    orderA_ = world_.addOrder({.company = 1, .line = 10, .owner = ana_, .headsBought = 20});
    world_.exec(
        "UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET PESO_MORTO = 3000 WHERE"
        " ID_ORDEM_COMPRA_GADO = " +
        std::to_string(orderA_));
    world_.exec("UPDATE ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO SET VALOR_ARROBA = 300");
    // Lot A starts with number 0.
    lotA_ = world_.addLot({.order = orderA_, .sequencia = 1, .numeroLote = 0});
    queries_.reopenParametros(1);
    pens_.setOnOrdemFixada([this] { ++ordemFixada_; });
    pens_.setOnListasAtualizadas(
        [this](bool disponiveis, bool alocados) { listas_.emplace_back(disponiveis, alocados); });
    // Set after the seeding, so the trace holds only statements from the test itself, in the order
    // they ran.
    world_.database().setTrace([this](const db::TraceEntry& entry) { trace_.push_back(entry); });
}

// nextId is static, so ids keep rising across every fixture in the run and never repeat; the first
// call makes reception 5001, item 5002 and pen 5003.
long long LotDetailFixture::addPen(const PenSpec& wanted) {
    static long long nextId = 5000;
    const long long reception = ++nextId;
    world_.insert("ZENTRO_PEC.RECEBIMENTO_GADO",
                  {{"ID_RECEBIMENTO_GADO", reception},
                   {"ID_ORDEM_COMPRA_GADO", wanted.order},
                   {"ID_ENTIDADE_PROPRIETARIO", wanted.owner},
                   {"ID_PROPRIEDADE_RURAL", wanted.farm},
                   {"DATA_FECHAMENTO", wanted.closed ? db::Value(kSlaughterDay) : db::Value()}});
    const long long item = ++nextId;
    world_.insert("ZENTRO_PEC.ITEM_RECEBIMENTO_GADO", {{"ID_ITEM_RECEBIMENTO_GADO", item},
                                                       {"ID_RECEBIMENTO_GADO", reception},
                                                       {"ID_ESPECIE_GADO", wanted.especie},
                                                       {"QUANTIDADE", wanted.heads}});
    const long long pen = ++nextId;
    world_.insert("ZENTRO_PEC.LOTE_ABATE_CURRAL",
                  {{"ID_LOTE_ABATE_CURRAL", pen},
                   {"ID_ITEM_RECEBIMENTO_GADO", item},
                   {"ID_ORDEM_COMPRA_GADO", wanted.order},
                   {"NUMERO_CURRAL", std::to_string(pen % 100)},
                   {"QUANTIDADE", wanted.heads},
                   {"SITUACAO", optionalText(wanted.situacao)},
                   {"RASTREADO", wanted.rastreado},
                   {"OBSERVACAO", optionalText(wanted.observacao)}});
    return pen;
}

// Reads the lot a pen is currently assigned to from the stored table, not from any open query.
long long LotDetailFixture::penLot(long long pen) {
    return world_
        .scalar(
            "SELECT ID_LOTE_ABATE FROM ZENTRO_PEC.LOTE_ABATE_CURRAL"
            " WHERE ID_LOTE_ABATE_CURRAL = " +
            std::to_string(pen))
        .asInteger();
}

long long LotDetailFixture::count(const std::string& sql) {
    return world_.scalar(sql).asInteger();
}

// The value is pasted into the SQL as written, so callers must quote text themselves.
void LotDetailFixture::setParametro(const std::string& column, const std::string& value) {
    world_.exec("UPDATE ZENTRO_PEC.PARAMETROS SET " + column + " = " + value +
                " WHERE CODIGO_EMPRESA = 1");
    queries_.reopenParametros(1);
}

// Reopens first so rows written through world_ are seen; a failed ASSERT here returns only from
// this helper, not from the test.
void LotDetailFixture::editLot() {
    queries_.reopenMainTable(screen_);
    ASSERT_TRUE(lot().locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot().edit();
}

// Only moves the list's cursor to the pen; nothing else changes.
void LotDetailFixture::select(db::Query& list, long long pen) {
    ASSERT_TRUE(list.locate("ID_LOTE_ABATE_CURRAL", db::Value(pen)));
}

// Matches by substring and keeps the order in which the statements ran.
std::vector<db::TraceEntry> LotDetailFixture::traced(const std::string& piece) const {
    std::vector<db::TraceEntry> found;
    for (const auto& entry : trace_) {
        if (entry.sql.find(piece) != std::string::npos) {
            found.push_back(entry);
        }
    }
    return found;
}

}  // namespace zentro::schedule::testing
