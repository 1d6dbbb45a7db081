/*
 * Builds the lot-check test world and runs a lot through the same save path the schedule screen
 * uses. The constructor seeds two companies, three slaughter destinations, a config row, two
 * orders, one lot and one reception of order A, then opens the parameters and the main table and
 * wires the checks' focus, last-sequence callback and before-post hook. Tests fill a row with
 * newLot or edit one, call save, and change what the checks read with setParametro and signOrderA.
 */
#include "lot_checks_fixture.h"

#include "framework/DetailSave.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::schedule::testing {

LotChecksFixture::LotChecksFixture(const std::string& folder)
    : world_(folder), checks_(world_.database(), queries_, dialogs_, [this] { return screen_; }) {
    // The UI test application is set up before the body touches any data or dialog.
    ui::testing::testApplication();
    world_.addCompany({.code = 1});
    world_.addCompany({.code = 2});
    // UE has a null ATIVO yet the store tests accept it, so only an explicit 0 makes a destination
    // inactive, as with IN; only AS requires a signature check.
    world_.exec(
        "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO,"
        " ATIVO, EXIGE_CONFERENCIA_ASSINATURA) VALUES (1, 'UE', 'União Européia', 'P', NULL, 0),"
        " (2, 'AS', 'Assinada', 'P', 1, 1), (3, 'IN', 'Inativa', 'P', 0, 0)");
    world_.exec(
        "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LOTES_ABATE_MANUAL_RESERVADOS)"
        " VALUES (1, 1)");
    orderA_ = world_.addOrder({.company = 1, .line = 10});
    orderB_ = world_.addOrder({.company = 2, .line = 20});
    // Lot A holds sequence 1, so sequence 2 in newLot is the next free one on the slaughter day.
    lotA_ = world_.addLot({.order = orderA_, .sequencia = 1, .numeroLote = 5});
    // The fixed id 900 is the one signOrderA's UPDATE names literally.
    receptionA_ = 900;
    // The producer lot "77" is the only number the producer-reservation check will accept for
    // order A.
    world_.insert("ZENTRO_PEC.RECEBIMENTO_GADO", {{"ID_RECEBIMENTO_GADO", receptionA_},
                                                  {"ID_ORDEM_COMPRA_GADO", orderA_},
                                                  {"NR_LOTE_PECUARISTA", "77"}});
    world_.insert("ZENTRO_PEC.ITEM_RECEBIMENTO_GADO", {{"ID_ITEM_RECEBIMENTO_GADO", 901},
                                                       {"ID_RECEBIMENTO_GADO", receptionA_},
                                                       {"ID_ESPECIE_GADO", kBoi},
                                                       {"QUANTIDADE", 10}});
    queries_.reopenParametros(1);
    queries_.reopenMainTable(screen_);
    checks_.setDetailFocus(&focus_);
    checks_.setOnUltimaSequencia([this](long long last) { ultimaSequencia_.push_back(last); });
    // Installed last, so every later post of the main table, including those inside save, runs the
    // lot checks first, and a refusal throws out of the post.
    queries_.MainTable().events().beforePost = [this](db::DataSet& row) {
        checks_.MainTableBeforePost(row);
    };
}

// The id 5000 and the typed description are fixed, so each test can only append one such lot and
// can see whether the checks replace "digitada".
void LotChecksFixture::newLot(const db::Value& order, const db::Value& sigla,
                              long long numeroLote) {
    db::Query& lot = queries_.MainTable();
    lot.append();
    lot.field("ID_LOTE_ABATE").setValue(db::Value(5000));
    lot.field("DATA").setValue(db::Value(kSlaughterDay));
    lot.field("ID_ORDEM_COMPRA_GADO").setValue(order);
    // Sequence 2 is what the window would show; the store may replace it, as in the sequence tests
    // where 3 or 5 is stored.
    lot.field("SEQUENCIA").setValue(db::Value(2));
    lot.field("NUMERO_LOTE").setValue(db::Value(numeroLote));
    lot.field("SITUACAO_LOTE").setValue(db::Value("C"));
    lot.field("RASTREADO").setValue(db::Value(0));
    lot.field("EMERGENCIA").setValue(db::Value(0));
    lot.field("SIGLA").setValue(sigla);
    lot.field("DESCRICAO_DESTINO_ABATE").setValue(db::Value("digitada"));
}

// The first hook runs GravaNumeroLoteManual and ignores its bool; the second receives the posted
// row and whether it was inserted, for GravaSequencia.
void LotChecksFixture::save() {
    // As the schedule screen hooks the lot detail window's save.
    framework::saveDetailRow(
        queries_.MainTable(), [this](bool) { checks_.GravaNumeroLoteManual(); },
        [this](db::DataSet& row, bool inserted) { checks_.GravaSequencia(row, inserted); });
}

// Returns the first value of the query as an integer, so it serves both COUNT(*) and a
// single-column read of a one-row table.
long long LotChecksFixture::count(const std::string& sql) {
    return world_.scalar(sql).asInteger();
}

// A null value becomes NULL, a value whose textIf() holds is quoted, anything else is written as
// its text, e.g. ("TIPO_LOTE_ABATE", "M") gives SET TIPO_LOTE_ABATE = 'M'; the parameters are
// reopened so the checks see the change.
void LotChecksFixture::setParametro(const std::string& column, const db::Value& value) {
    world_.exec("UPDATE ZENTRO_PEC.PARAMETROS SET " + column + " = " +
                (value.isNull()   ? std::string("NULL")
                 : value.textIf() ? "'" + value.asText() + "'"
                                  : value.asText()) +
                " WHERE CODIGO_EMPRESA = 1");
    queries_.reopenParametros(1);
}

// The signature row id 700 is fixed, so this can be called once per test; it links the row to
// reception 900 of order A.
void LotChecksFixture::signOrderA(const db::Value& accepted) {
    world_.insert("ZENTRO_PEC.RECEBIMENTO_GADO_ASSINATURA",
                  {{"ID_RECEBIMENTO_GADO_ASSINATURA", 700}, {"DOCUMENTACAO_ACEITA", accepted}});
    world_.exec(
        "UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_RECEBIMENTO_GADO_ASSINATURA = 700"
        " WHERE ID_RECEBIMENTO_GADO = 900");
}

}  // namespace zentro::schedule::testing
