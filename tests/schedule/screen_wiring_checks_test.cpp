// A lot row stored through the schedule screen's main query passes the lot checks.
#include <functional>
#include <ostream>
#include <string>

#include "framework/DetailSave.h"
#include "platform/ui/EAbort.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

using State = db::DataSet::State;

// Each test starts from two companies using form "E", one slaughter destination whose code is
// 'UE', and one lot of company 1 that the screen shows and holds as its current row.
class ScreenLotChecks : public ScreenTest {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1, .forma = "E"});
        world.addCompany({.code = 2, .forma = "E"});
        world.exec(
            "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO,"
            " TIPO_DESTINO, ATIVO, EXIGE_CONFERENCIA_ASSINATURA)"
            " VALUES (1, 'UE', 'União Européia', 'P', 1, 0)");
        lot = addLot(1, 10, 1);
        showScreen();
        // The tests edit whatever row is current, so the screen must stand on the fixture's lot.
        // The ASSERT stops SetUp, and with it the test, when the lot is not in the main query.
        ASSERT_TRUE(screen->MainTable().locate("ID_LOTE_ABATE", db::Value(lot)));
    }
    // Stores the current main-table row through the shared detail save, with an empty second
    // argument. Refused edits must surface here as ui::EAbort.
    void save() { framework::saveDetailRow(screen->MainTable(), {}); }
    // Reads one column of the fixture's lot straight from the database, so checks see what was
    // stored rather than what the in-memory row holds.
    db::Value stored(const std::string& column) {
        return world.scalar(
            "SELECT " + column +
            " FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + std::to_string(lot));
    }
    long long lots() {
        return world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE").asInteger();
    }

    // Id of the lot added in SetUp; zero only before SetUp runs.
    long long lot = 0;
};

// One refused change: a name for the test output, the edit applied to the row, and the dialog kind
// and text the refusal must show.
struct RefusedEdit {
    const char* name;
    std::function<void(db::Query& row)> change;
    ui::DialogKind kind;
    const char* message;
};

// Lets gtest print the case by its name instead of dumping the struct's bytes.
void PrintTo(const RefusedEdit& c, std::ostream* os) {
    *os << c.name;
}

class ScreenLotRefusal : public ScreenLotChecks,
                         public ::testing::WithParamInterface<RefusedEdit> {};

// OBSERVACOES is set before the refusing change, so any partial store would leave it non-null.
// Dialogs are cleared after the edits, so exactly one dialog, the refusal, is expected.
TEST_P(ScreenLotRefusal, ShowsTheCheckMessageAndStoresNothing) {
    const RefusedEdit& c = GetParam();
    db::Query& row = screen->MainTable();
    row.edit();
    row.field("OBSERVACOES").setValue(db::Value("não deve ficar"));
    c.change(row);
    dialogs->clear();

    EXPECT_THROW(save(), ui::EAbort);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().kind, c.kind);
    EXPECT_EQ(dialogs->last().text.toStdString(), c.message);
    EXPECT_TRUE(stored("OBSERVACOES").isNull()) << "nothing of the row was stored";
    EXPECT_EQ(row.state(), State::Edit) << "the row stays for correction";
    // A refused save must not leave the database inside a transaction.
    EXPECT_FALSE(world.database().inTransaction());
}

// The last argument names each instance after its case, so a failure reads as .../NoOrder or
// .../UnknownDestination.
INSTANTIATE_TEST_SUITE_P(
    MainTableBeforePost, ScreenLotRefusal,
    ::testing::Values(
        RefusedEdit{"NoOrder", [](db::Query& row) { row.field("ID_ORDEM_COMPRA_GADO").clear(); },
                    ui::DialogKind::Error, "É necessário selecionar a Ordem de Compra!"},
        RefusedEdit{"UnknownDestination",
                    [](db::Query& row) { row.field("SIGLA").setValue(db::Value("XX")); },
                    ui::DialogKind::Warning, "Sigla Inválida!!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The order belongs to company 2 while the lot and screen are company 1's. The refusal is an
// information dialog naming company 1, and the stored order stays as it was.
TEST_F(ScreenLotChecks, TheRefusedOrderNamesTheScreenCompany) {
    const long long other = world.addOrder({.company = 2, .line = 20});
    db::Query& row = screen->MainTable();
    row.edit();
    row.field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(other));
    dialogs->clear();

    EXPECT_THROW(save(), ui::EAbort);

    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->last().kind, ui::DialogKind::Information);
    EXPECT_NE(stored("ID_ORDEM_COMPRA_GADO").asInteger(), other) << "the order stays";
    EXPECT_EQ(dialogs->last().text.toStdString(),
              "Ordem de Compra " + std::to_string(other) + " não encontrada na empresa 1!");
}

// 'UE' matches the destination inserted in SetUp, so the save resolves its id 1 into
// ID_DESTINO_ABATE. The row returns to browse with no dialog shown.
TEST_F(ScreenLotChecks, AValidEditIsStoredAndCompleted) {
    db::Query& row = screen->MainTable();
    row.edit();
    row.field("OBSERVACOES").setValue(db::Value("conferido"));
    row.field("SIGLA").setValue(db::Value("UE"));

    save();

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(stored("OBSERVACOES").asText(), "conferido");
    EXPECT_EQ(stored("ID_DESTINO_ABATE").asInteger(), 1) << "the destination code was resolved";
    EXPECT_EQ(row.state(), State::Browse);
}

// Another planner adds a lot while this one is being entered: the new lot takes the next
// sequence at storing time, and the screen keeps the sequence it read.
TEST_F(ScreenLotChecks, ANewLotTakesTheSequenceOfTheMomentItIsStored) {
    const long long order = world.addOrder({.company = 1, .line = 10});
    db::Query& row = screen->MainTable();
    row.insert();
    ASSERT_EQ(row.field("SEQUENCIA").asInteger(), 2);
    row.field("ID_ORDEM_COMPRA_GADO").setValue(db::Value(order));
    // The new row read sequence 2, since one lot existed. This second lot, added behind the
    // screen, also takes 2, so storing gives the new lot 3, while UltimaSequencia keeps the 2 the
    // screen read.
    addLot(1, 10, 2);

    save();

    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(lots(), 3);
    EXPECT_EQ(
        world
            .scalar("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = " +
                    std::to_string(order))
            .asInteger(),
        3);
    EXPECT_EQ(screen->UltimaSequencia(), 2);
}

// A new row with no order gets the order message. The count stays at the fixture's one lot and the
// row stays in insert for correction.
TEST_F(ScreenLotChecks, ARefusedNewLotIsNotStored) {
    db::Query& row = screen->MainTable();
    row.insert();
    dialogs->clear();

    EXPECT_THROW(save(), ui::EAbort);

    EXPECT_EQ(dialogs->last().text.toStdString(), "É necessário selecionar a Ordem de Compra!");
    EXPECT_EQ(lots(), 1);
    EXPECT_EQ(row.state(), State::Insert);
}

}  // namespace
}  // namespace zentro::schedule::testing
