/*
 * Tests what a lot save stores once the checks let it through: the completed destination, the
 * hand-entered number stamped on the order's lots, the sequence taken when the row is stored, and
 * the signed-documents rule of ValidaProcedenciaAssinatura. Each test starts from
 * LotChecksFixture's world, builds or edits a main-table row, saves through the fixture and reads
 * the stored table back with count. The signature cases are table-driven: each SignatureCase
 * prepares order A's reception and a row kind, then compares the check's answer and the dialogs
 * shown with allowed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "lot_checks_fixture.h"
#include "platform/ui/EAbort.h"

namespace zentro::schedule::testing {
namespace {

using State = db::DataSet::State;

class LotStoreTest : public LotChecksFixture {};

// The sigla UE resolves to destination 1 and replaces the typed description; the stored sequence
// stays 2, since lot A holds 1 and no other lot took 2.
TEST_F(LotStoreTest, AValidLotIsCompletedAndStored) {
    newLot(db::Value(orderA_), db::Value("UE"), 6);
    save();
    EXPECT_TRUE(dialogs_.shown().empty());
    db::Query& lot = queries_.MainTable();
    EXPECT_EQ(lot.state(), State::Browse);
    EXPECT_EQ(lot.field("ID_DESTINO_ABATE").asInteger(), 1);
    EXPECT_EQ(lot.field("DESCRICAO_DESTINO_ABATE").asText(), "União Européia");
    EXPECT_EQ(
        count("SELECT ID_DESTINO_ABATE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 5000"), 1);
    EXPECT_EQ(count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 5000"), 2);
}

// The company has HABILITADO_UE 0 while the row says 1; with no sigla the save still passes,
// leaving lot A and the new lot.
TEST_F(LotStoreTest, TheEuropeanUnionRuleIsTheCompanysNotTheRows) {
    // The row's copy of the parameter says nothing for a new lot; the company's decides.
    setParametro("HABILITADO_UE", db::Value(0));
    newLot(db::Value(orderA_), db::Value(), 6);
    queries_.MainTable().field("HABILITADO_UE").setValue(db::Value(1));
    save();
    EXPECT_TRUE(dialogs_.shown().empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE"), 2);
}

// With TIPO_LOTE_ABATE "M", the 42 typed on the new lot is also written to lot A of the same
// order, so two rows carry 42.
TEST_F(LotStoreTest, AHandEnteredNumberGoesToEveryLotOfTheOrder) {
    setParametro("TIPO_LOTE_ABATE", db::Value("M"));
    newLot(db::Value(orderA_), db::Value(), 42);
    save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE NUMERO_LOTE = 42"), 2);
}

// The unknown sigla XX refuses the save after the number would be stamped; lot A, still the only
// stored row, keeps 5, and the row's description is left blank.
TEST_F(LotStoreTest, AHandEnteredNumberGoesBackWithALaterRefusal) {
    setParametro("TIPO_LOTE_ABATE", db::Value("M"));
    newLot(db::Value(orderA_), db::Value("XX"), 42);
    EXPECT_THROW(save(), ui::EAbort);
    EXPECT_EQ(count("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE"), 5);
    EXPECT_EQ(queries_.MainTable().field("DESCRICAO_DESTINO_ABATE").asText(), "");

    // Corrected, the same row is stored and stamps the order.
    queries_.MainTable().field("SIGLA").setValue(db::Value("UE"));
    // The same row, still in insert, passes with UE and now stamps 42 on both lots.
    save();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE NUMERO_LOTE = 42"), 2);
}

// No number is not given to the order: the other lots of it, on any day, keep theirs.
TEST_F(LotStoreTest, AnEmptyOrZeroHandEnteredNumberIsNotGivenToTheOrder) {
    setParametro("TIPO_LOTE_ABATE", db::Value("M"));
    // A second lot of order A on the next day, also numbered 5; stamping the order would have
    // changed its number.
    world_.addLot({.order = orderA_,
                   .sequencia = 1,
                   .numeroLote = 5,
                   .date = db::DateTime::date(2026, 12, 16)});
    // Runs once with a null number and once with zero, saving an edit of lot A each time.
    for (const db::Value& numero : {db::Value(), db::Value(0LL)}) {
        std::vector<std::string> stamps;
        // The trace keeps only statements containing the stamp's assignment text, so any stamp
        // attempt is caught even if it changes nothing.
        world_.database().setTrace([&](const db::TraceEntry& entry) {
            if (entry.sql.find("numero_lote  = :numero_lote") != std::string::npos) {
                stamps.push_back(entry.sql);
            }
        });
        db::Query& lot = queries_.MainTable();
        ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
        lot.edit();
        lot.field("NUMERO_LOTE").setValue(numero);
        save();
        world_.database().setTrace({});
        EXPECT_TRUE(stamps.empty()) << numero.asText();
        // Lot A now holds null or 0, so the single row still numbered 5 is the other day's lot.
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE NUMERO_LOTE = 5"), 1)
            << "the lot of the other day keeps its number";
    }
}

// A lot of another order takes sequence 2 between opening the window and saving, so the new lot is
// stored with 3; the callback reports 2 as the last sequence both times it is read.
TEST_F(LotStoreTest, ANewLotTakesTheSequenceOfTheMomentItIsStored) {
    newLot(db::Value(orderA_), db::Value(), 6);  // the window opened with sequence 2
    const long long other = world_.addOrder({.company = 1, .line = 10});
    world_.addLot({.order = other, .sequencia = 2, .numeroLote = 7});  // meanwhile
    save();
    EXPECT_EQ(count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 5000"), 3);
    EXPECT_EQ(ultimaSequencia_, (std::vector<long long>{2, 2}))
        << "read by the checks and again under the save's write lock";
}

// The next day already has sequence 4, so the new lot moved to that day gets 5; lot A's 1 on the
// slaughter day does not count.
TEST_F(LotStoreTest, ANewLotForAnotherDayTakesThatDaysSequence) {
    const db::DateTime nextDay = db::DateTime::date(2026, 12, 16);
    world_.addLot({.order = orderA_, .sequencia = 4, .numeroLote = 8, .date = nextDay});
    newLot(db::Value(orderA_), db::Value(), 6);
    queries_.MainTable().field("DATA").setValue(db::Value(nextDay));
    save();
    EXPECT_EQ(count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 5000"), 5);
}

// Editing a field other than the date reports no last sequence, and lot A, the only row, keeps
// sequence 1.
TEST_F(LotStoreTest, AnEditedLotKeepsItsSequence) {
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot.edit();
    lot.field("OBSERVACOES").setValue(db::Value("revisado"));
    save();
    EXPECT_TRUE(ultimaSequencia_.empty());
    EXPECT_EQ(count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE"), 1);
}

// The modify statement does not write the sequence; a lot moved to another day still
// must not share a sequence with that day's lots.
TEST_F(LotStoreTest, AnEditedLotMovedToAnotherDayStoresThatDaysNextSequence) {
    // Another order's lot holds sequence 4 on the next day, so lot A moved there must be stored
    // with 5, and exactly one lot keeps 4.
    const db::DateTime nextDay = db::DateTime::date(2026, 12, 16);
    const long long other = world_.addOrder({.company = 1, .line = 10});
    world_.addLot({.order = other, .sequencia = 4, .numeroLote = 8, .date = nextDay});
    db::Query& lot = queries_.MainTable();
    ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
    lot.edit();
    lot.field("DATA").setValue(db::Value(nextDay));
    save();
    EXPECT_EQ(count("SELECT SEQUENCIA FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                    std::to_string(lotA_)),
              5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE SEQUENCIA = 4"), 1);
}

// Insert appends a new lot; EditChangedToSigned switches lot A to destination 2; EditAlreadySigned
// stores destination 2 on lot A before the edit, so the destination is unchanged.
enum class Row { Insert, EditChangedToSigned, EditAlreadySigned };

// accepted is only read when receptionSigned is set.
struct SignatureCase {
    const char* name;
    Row row;
    bool receptionSigned;  // a signature row exists for order A's reception
    int accepted;          // its DOCUMENTACAO_ACEITA
    bool noReception;      // order A has no reception at all
    // The check's expected answer; also means no dialog when true and exactly one when false.
    bool allowed;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const SignatureCase& c, std::ostream* os) {
    *os << c.name;
}

class SignatureTest : public LotChecksFixture,
                      public ::testing::WithParamInterface<SignatureCase> {};

// The check is called directly rather than through save, so only its answer and its dialog are
// tested.
TEST_P(SignatureTest, RefusesOnlyANewOrChangedSignedDestinationWithoutAcceptedDocuments) {
    const SignatureCase& c = GetParam();
    if (c.noReception) {
        world_.exec("DELETE FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO");
        world_.exec("DELETE FROM ZENTRO_PEC.RECEBIMENTO_GADO");
    }
    if (c.receptionSigned) {
        signOrderA(db::Value(c.accepted));
    }
    if (c.row == Row::EditAlreadySigned) {
        // Only lot A exists, so this sets its stored destination; reopening loads the row with 2
        // already on it.
        world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_DESTINO_ABATE = 2");
        queries_.reopenMainTable(screen_);
    }
    db::Query& lot = queries_.MainTable();
    if (c.row == Row::Insert) {
        newLot(db::Value(orderA_), db::Value("AS"), 6);
        // The destination id is set by hand because no before-post runs to resolve the sigla.
        lot.field("ID_DESTINO_ABATE").setValue(db::Value(2));
    } else {
        ASSERT_TRUE(lot.locate("ID_LOTE_ABATE", db::Value(lotA_)));
        lot.edit();
        lot.field("SIGLA").setValue(db::Value("AS"));
        lot.field("ID_DESTINO_ABATE").setValue(db::Value(2));
        lot.field("OBSERVACOES").setValue(db::Value("outra"));
    }
    EXPECT_EQ(ValidaProcedenciaAssinatura(world_.database(), dialogs_, lot), c.allowed);
    EXPECT_EQ(dialogs_.shown().size(), c.allowed ? 0u : 1u);
    if (!c.allowed) {
        // The message names the order's id, built here from orderA_.
        EXPECT_EQ(dialogs_.last().text.toStdString(),
                  "Atenção! Não é permitido informar a Procedência AS pois a Ordem de Compra " +
                      std::to_string(orderA_) +
                      " possui Recebimento sem Conferência de Assinatura ou com a Documentação "
                      "Recusada.");
    }
}

// An unsigned reception counts as refused and no reception at all passes; an edit that keeps the
// signed destination passes even with refused documents.
INSTANTIATE_TEST_SUITE_P(
    ValidaProcedenciaAssinatura, SignatureTest,
    ::testing::Values(
        SignatureCase{"NewLotRefused", Row::Insert, true, 0, false, false},
        SignatureCase{"NewLotUncheckedReceptionRefused", Row::Insert, false, 0, false, false},
        SignatureCase{"NewLotAccepted", Row::Insert, true, 1, false, true},
        SignatureCase{"NewLotWithoutReception", Row::Insert, false, 0, true, true},
        SignatureCase{"ChangedDestinationRefused", Row::EditChangedToSigned, true, 0, false, false},
        SignatureCase{"OtherFieldsOfASignedLot", Row::EditAlreadySigned, true, 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Destination 1 has EXIGE_CONFERENCIA_ASSINATURA 0, so it passes although order A's reception has
// no signature row, which would refuse AS.
TEST_F(LotStoreTest, ADestinationWithoutTheSignatureRuleIsNeverChecked) {
    newLot(db::Value(orderA_), db::Value("UE"), 6);
    queries_.MainTable().field("ID_DESTINO_ABATE").setValue(db::Value(1));
    EXPECT_TRUE(ValidaProcedenciaAssinatura(world_.database(), dialogs_, queries_.MainTable()));
    EXPECT_TRUE(dialogs_.shown().empty());
}

}  // namespace
}  // namespace zentro::schedule::testing
