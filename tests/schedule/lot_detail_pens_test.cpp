/*
 * Tests the lot detail's pen panel: allocating a free pen to lot A with SpeedButton1Click and
 * releasing an allocated one with SpeedButton3Click, the guards that refuse a move, the lot fields
 * and the price recalculation a move sets off, the lists it reads again, and what happens when
 * another connection changes a pen or holds the write lock meanwhile. Each test prepares rows with
 * addPen or plain SQL, puts the lot in edit, opens the lists with AtivaQuery and selects a pen
 * before pressing a button. Results are read from the database, from the lot row in memory, from
 * the scripted dialogs and from the statement trace, where "atualiza_lote_abate_preco" marks a
 * price recalculation.
 */
#include <chrono>
#include <functional>
#include <string>

#include "OtherWritesAfterCommit.h"
#include "PlantFolder.h"
#include "lot_detail_fixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/EAbort.h"
#include "suite/SuiteDatabase.h"

namespace zentro::schedule::testing {
namespace {

using ui::DialogKind;

class LotDetailPensTest : public LotDetailFixture {
  public:
    // The folder goes on to the fixture; PenMoveBetweenPlanners passes its plant folder so a
    // second connection can open the same database.
    explicit LotDetailPensTest(const std::string& folder = {}) : LotDetailFixture(folder) {}
    // Allocates a pen to lot A, which is opened in edit first.
    void allocate(long long pen) {
        // The order is required: editLot reopens the schedule with the lot in edit, AtivaQuery
        // then reads both pen lists, and only then can the pen be selected in the free list.
        editLot();
        pens_.AtivaQuery();
        select(pens_.Q_CurralDisponivel(), pen);
        pens_.SpeedButton1Click();
    }
    // Puts a pen into lot A directly, as an earlier allocation left it.
    long long allocatedPen(const PenSpec& wanted) {
        const long long pen = addPen(wanted);
        // Goes around the panel: no guard runs and nothing is repriced, so only the pen's lot
        // changes; the lists must be read again to show it.
        world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = " +
                    std::to_string(lotA_) + " WHERE ID_LOTE_ABATE_CURRAL = " + std::to_string(pen));
        return pen;
    }
    void giveLotDestination() {
        // No WHERE clause, so every lot row present at that moment gets destination 1.
        world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET ID_DESTINO_ABATE = 1");
    }
    long long lotColumn(const std::string& column) {
        // count runs the statement and answers the first column of its first row as an integer,
        // which here reads one column of lot A.
        return count("SELECT " + column +
                     " FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + std::to_string(lotA_));
    }
};

// One refusal: how to prepare it, the dialog kind it must show, the caption to check (empty for
// none) and a piece of its text.
struct GuardCase {
    std::string name;
    // Prepares the world and answers the free pen to allocate.
    std::function<long long(LotDetailPensTest&)> prepare;
    DialogKind kind;
    std::string caption;
    std::string textPiece;
};

TEST_F(LotDetailPensTest, EachRefusalShowsItsMessageAndWritesNoPen) {
    // The two mixing messages differ by INCLUIR_RASTREADO_MESMO_LOTE: with mixing allowed the text
    // drops the clause about traced and untraced cattle.
    const std::string misturaProibida =
        "Operação não permitida! Verifique se o proprietário e Propriedade Rural são os "
        "mesmos, ou se está tentando alocar Gado Rastreado e não Rastreado no mesmo lote!";
    const std::string misturaPermitida =
        "Operação não permitida! Verifique se o proprietário e Propriedade Rural são os mesmos!";
    const std::string procedencia =
        "Atenção! Operação não permitida, para lotes rastreados é obrigatório informar a "
        "procedência.";
    const std::vector<GuardCase> cases = {
        {"released for invoicing",
         [](LotDetailPensTest& t) {
             // The lot counts as released here with both the release date and a price row present.
             t.world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 46000");
             t.world_.exec(
                 "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE)"
                 " VALUES (1, " +
                 std::to_string(t.lotA_) + ")");
             return t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
         },
         DialogKind::MessageBox, "Atenção", "Este lote já foi liberado para o Faturamento."},
        {"reception not closed",
         [](LotDetailPensTest& t) {
             // With the parameter at "1", a pen whose reception is still open is refused.
             t.setParametro("OBRIGATORIO_FECHAR_REC_GADO", "1");
             return t.addPen(
                 {.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_, .closed = false});
         },
         DialogKind::MessageBox, "Atenção",
         "ATENÇÃO!\n\nO Recebimento Gado deste Lote ainda não foi fechado. Por favor feche-o "
         "antes de alocá-lo para o abate."},
        {"other owner",
         [](LotDetailPensTest& t) {
             // The lot already holds a pen of Ana at Alfa; the candidate differs only by its
             // owner.
             t.allocatedPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
             return t.addPen({.order = t.orderA_, .owner = t.bia_, .farm = t.alfa_});
         },
         DialogKind::Information, "", misturaProibida},
        {"other farm, mixing allowed",
         [](LotDetailPensTest& t) {
             // Even with mixing allowed, a pen of another farm is refused, with the shorter
             // message.
             t.setParametro("INCLUIR_RASTREADO_MESMO_LOTE", "1");
             t.allocatedPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
             return t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.beta_});
         },
         DialogKind::Information, "", misturaPermitida},
        {"other situation",
         [](LotDetailPensTest& t) {
             // Same owner and farm; only the situation differs, "A" in the lot against "R" in the
             // candidate.
             t.allocatedPen(
                 {.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_, .situacao = "A"});
             return t.addPen(
                 {.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_, .situacao = "R"});
         },
         DialogKind::Information, "", misturaProibida},
        {"traced pen into an untraced lot",
         [](LotDetailPensTest& t) {
             // The destination is set so the refusal comes from a traced pen meeting an untraced
             // lot, not from a missing destination.
             t.giveLotDestination();
             t.allocatedPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
             return t.addPen(
                 {.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_, .rastreado = 1});
         },
         DialogKind::Information, "", misturaProibida},
        {"first traced pen without destination",
         [](LotDetailPensTest& t) {
             // An empty lot without destination: a traced first pen needs the place of origin.
             return t.addPen(
                 {.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_, .rastreado = 1});
         },
         DialogKind::Warning, "", procedencia},
        {"traceability used by the plant, no destination",
         [](LotDetailPensTest& t) {
             // With the plant-wide traceability setting, even an untraced pen needs a destination.
             t.world_.exec(
                 "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, UTILIZA_RASTREABILIDADE)"
                 " VALUES (1, 1)");
             return t.addPen({.order = t.orderA_, .owner = t.ana_, .farm = t.alfa_});
         },
         DialogKind::Warning, "", procedencia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case: each test object builds its own database.
        struct Case : LotDetailPensTest {
            // TestBody is pure in ::testing::Test, so an empty override is needed to build a
            // fixture object by hand.
            void TestBody() override {}
        } t;
        const long long pen = c.prepare(t);
        // Every refusal shows its dialog and then aborts with ui::EAbort.
        EXPECT_THROW(t.allocate(pen), ui::EAbort);
        ASSERT_FALSE(t.dialogs_.shown().empty());
        const auto& shown = t.dialogs_.last();
        EXPECT_EQ(shown.kind, c.kind);
        // Only the MessageBox cases carry a caption, and those also use the warning icon.
        if (!c.caption.empty()) {
            EXPECT_EQ(shown.caption.toStdString(), c.caption);
            EXPECT_EQ(shown.icon, ui::DialogIcon::Warning);
        }
        EXPECT_NE(shown.text.toStdString().find(c.textPiece), std::string::npos)
            << shown.text.toStdString();
        // A refusal leaves the pen free, asks for no prices and runs no pen binding statement.
        EXPECT_EQ(t.penLot(pen), 0) << "the refused pen was bound";
        EXPECT_TRUE(t.traced("atualiza_lote_abate_preco").empty());
        EXPECT_TRUE(t.traced("set id_lote_abate = :lote_abate").empty());
    }
}

TEST_F(LotDetailPensTest, FirstPenSetsTracedFlagNumberAndSituationAndPrices) {
    giveLotDestination();
    // 20 heads against the order's 20, so this pen carries the whole dead weight.
    const long long pen = addPen({.order = orderA_,
                                  .owner = ana_,
                                  .farm = alfa_,
                                  .situacao = "N",
                                  .rastreado = 1,
                                  .heads = 20});
    allocate(pen);

    EXPECT_EQ(penLot(pen), lotA_);
    // The first pen passes its traced flag and situation to the lot, and the package gives number
    // 1 to a lot without one; the row stays in edit and the same values are in the database.
    EXPECT_EQ(lot().field("RASTREADO").asInteger(), 1);
    EXPECT_EQ(lot().field("NUMERO_LOTE").asInteger(), 1);
    EXPECT_EQ(lot().field("SITUACAO_LOTE").asText(), "N");
    EXPECT_EQ(lot().state(), db::DataSet::State::Edit);
    EXPECT_EQ(lotColumn("RASTREADO"), 1);
    EXPECT_EQ(lotColumn("NUMERO_LOTE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE SITUACAO_LOTE = 'N'"), 1);
    // ordemFixada_ counts how often the panel fixed the lot's order, once for the first pen.
    EXPECT_EQ(ordemFixada_, 1);
    EXPECT_TRUE(dialogs_.shown().empty());

    const auto prices = traced("atualiza_lote_abate_preco");
    ASSERT_EQ(prices.size(), 1u);
    // Three parameters: lot A's key, the order's dead weight of 3000 kg, then 10.
    ASSERT_EQ(prices[0].params.size(), 3u);
    EXPECT_EQ(prices[0].params[0].second.asInteger(), lotA_);
    EXPECT_DOUBLE_EQ(prices[0].params[1].second.asFloat(), 3000.0);
    EXPECT_EQ(prices[0].params[2].second.asInteger(), 10);
    // 20 of 20 heads: the whole dead weight, 3000 kg / 15 * 300.
    EXPECT_EQ(count("SELECT VALOR_TOTAL FROM ZENTRO_PEC.LOTE_ABATE_PRECO"), 60000);

    // The only free pen moved, so the free list is empty and the allocated list is not; listas_
    // records the last (free, allocated) pair the panel reported.
    EXPECT_FALSE(pens_.temDisponiveis());
    EXPECT_TRUE(pens_.temAlocados());
    ASSERT_FALSE(listas_.empty());
    EXPECT_EQ(listas_.back(), std::make_pair(false, true));
    // One pen of 20 heads of the default species, so both totals are 20.
    EXPECT_EQ(pens_.Q_Total().field("TOTAL_BOI").asInteger(), 20);
    EXPECT_EQ(pens_.Q_Total().field("TOTAL_GERAL").asInteger(), 20);
}

TEST_F(LotDetailPensTest, MatchingPenJoinsAndMixedTraceabilityAsksWithoutTraceability) {
    setParametro("INCLUIR_RASTREADO_MESMO_LOTE", "1");
    giveLotDestination();
    // The lot holds an untraced pen of 10 heads; the traced candidate of 5 heads joins it since
    // mixing is allowed.
    const long long first = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    const long long second =
        addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .rastreado = 1, .heads = 5});
    allocate(second);

    EXPECT_EQ(penLot(first), lotA_);
    EXPECT_EQ(penLot(second), lotA_);
    EXPECT_EQ(lot().field("RASTREADO").asInteger(), 0) << "a joining pen keeps the lot's flag";
    // The lot has no number, so the package is asked once; with mixed traceability its rastreado
    // parameter is passed as null.
    const auto asked = traced("pkg_lote_abate.numero_lote");
    ASSERT_EQ(asked.size(), 1u);
    bool rastreadoSeen = false;
    for (const auto& [name, value] : asked[0].params) {
        if (name == "rastreado") {
            rastreadoSeen = true;
            EXPECT_TRUE(value.isNull());
        }
    }
    EXPECT_TRUE(rastreadoSeen);
    // 10 heads already in the lot plus the 5 that joined.
    EXPECT_EQ(pens_.Q_Total().field("TOTAL_GERAL").asInteger(), 15);
}

TEST_F(LotDetailPensTest, LotWithNumberKeepsItAndThePackageIsNotAsked) {
    // A lot that already has a number never asks the package for one.
    world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 42");
    const long long pen = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    allocate(pen);
    EXPECT_EQ(penLot(pen), lotA_);
    EXPECT_EQ(lotColumn("NUMERO_LOTE"), 42);
    EXPECT_TRUE(traced("pkg_lote_abate.numero_lote").empty());
}

TEST_F(LotDetailPensTest, ReleasingTheLastPenFreesItRepricesAndLeavesTheLotAsItWas) {
    // The lot has a number, the traced flag and a situation, plus a price row of quantity 10, so
    // the test can see that a release keeps them.
    world_.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET NUMERO_LOTE = 7, RASTREADO = 1, SITUACAO_LOTE = 'N'");
    const long long pen = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    world_.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE)"
        " VALUES (1, " +
        std::to_string(lotA_) + ", 10)");
    editLot();
    pens_.AtivaQuery();
    ASSERT_TRUE(pens_.temAlocados());
    select(pens_.Q_CurralAlocado(), pen);
    pens_.SpeedButton3Click();

    EXPECT_EQ(penLot(pen), 0);
    EXPECT_EQ(traced("atualiza_lote_abate_preco").size(), 1u);
    // The recalculation of a lot left without pens removes its only price row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_PRECO"), 0)
        << "the recalculation rewrote the prices of a lot without pens";
    EXPECT_EQ(lotColumn("NUMERO_LOTE"), 7);
    EXPECT_EQ(lotColumn("RASTREADO"), 1);
    EXPECT_EQ(lot().field("SITUACAO_LOTE").asText(), "N");
    // saves_ counts saves of the lot row; a release touches only the pen and the prices.
    EXPECT_EQ(saves_, 0) << "a release never saves the lot row";
    EXPECT_TRUE(pens_.temDisponiveis());
    EXPECT_FALSE(pens_.temAlocados());
}

// The price block fails after the pen statement ran: both go back, so the lot's pens
// and its price rows never disagree.
TEST_F(LotDetailPensTest, APenMoveWhosePriceRecalculationFailsLeavesPensAndPricesAsTheyWere) {
    // Lot A holds a pen and a price row of 10; the temporary trigger aborts any delete on the
    // price table, so the recalculation fails after the pen statement has run.
    giveLotDestination();
    const long long kept = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    const long long free = addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .heads = 5});
    world_.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE, QUANTIDADE)"
        " VALUES (1, " +
        std::to_string(lotA_) + ", 10)");
    world_.exec(
        "CREATE TEMP TRIGGER PRECO_RECUSADO BEFORE DELETE ON ZENTRO_PEC.LOTE_ABATE_PRECO"
        " BEGIN SELECT RAISE(ABORT, 'preço recusado'); END");

    // The failure comes through as db::DatabaseError, not as a refusal with EAbort.
    EXPECT_THROW(allocate(free), db::DatabaseError);
    EXPECT_EQ(penLot(free), 0) << "the allocation went back with the failed prices";
    EXPECT_TRUE(pens_.temDisponiveis()) << "the lists show the database";

    // The release fails the same way; the kept pen is still selectable because the lists were read
    // again.
    select(pens_.Q_CurralAlocado(), kept);
    EXPECT_THROW(pens_.SpeedButton3Click(), db::DatabaseError);
    EXPECT_EQ(penLot(kept), lotA_) << "the release went back with the failed prices";
    EXPECT_TRUE(pens_.temAlocados());

    EXPECT_EQ(count("SELECT QUANTIDADE FROM ZENTRO_PEC.LOTE_ABATE_PRECO WHERE "
                    "ID_LOTE_ABATE_PRECO = 1"),
              10)
        << "the price rows are as before";
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_PRECO"), 1);
    // No transaction is left open after either failure.
    EXPECT_FALSE(world_.database().inTransaction());
}

// Another workstation moved or deleted the pen after this window read its lists: the pen
// stays where the other put it, the planner reads why and the lists show the database.
TEST_F(LotDetailPensTest, APenMovedOrDeletedElsewhereIsNotMovedHere) {
    giveLotDestination();
    // A second lot of order A, sequence 2, plays the other workstation's lot.
    const long long otherLot = world_.addLot({.order = orderA_, .sequencia = 2});
    const auto otherTakes = [&](long long pen) {
        world_.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET ID_LOTE_ABATE = " + std::to_string(otherLot) +
            " WHERE ID_LOTE_ABATE_CURRAL = " + std::to_string(pen));
    };
    // Each refusal must show its text, reprice nothing and leave no transaction open; dialogs are
    // cleared so the next step starts with none.
    const auto expectRefusal = [&](const char* piece) {
        ASSERT_FALSE(dialogs_.shown().empty());
        EXPECT_TRUE(dialogs_.last().text.contains(QString::fromUtf8(piece)))
            << dialogs_.last().text.toStdString();
        EXPECT_TRUE(traced("atualiza_lote_abate_preco").empty()) << "nothing was repriced";
        EXPECT_FALSE(world_.database().inTransaction());
        dialogs_.clear();
    };

    const long long free = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    editLot();
    pens_.AtivaQuery();
    select(pens_.Q_CurralDisponivel(), free);
    // The move happens after the selection, so the panel still holds the pen's old row when the
    // button is pressed.
    otherTakes(free);
    // Reset so that only saves made by this click are counted.
    saves_ = 0;
    EXPECT_THROW(pens_.SpeedButton1Click(), ui::EAbort);
    // The allocation saved the lot before it reached the pen: the planner reads that the
    // lot was kept and the pen was not.
    EXPECT_GT(saves_, 0);
    expectRefusal(
        "O lote foi gravado, mas o curral não foi alocado: ele foi alocado ou liberado em outra "
        "estação de trabalho. Escolha outro curral.");
    EXPECT_EQ(penLot(free), otherLot) << "the other lot keeps the pen";
    // The pen now belongs to otherLot, so order A has no free pen left.
    EXPECT_FALSE(pens_.temDisponiveis()) << "the lists were read again";

    // Second case: a pen of lot A taken by the other lot before a release.
    const long long mine = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    pens_.AtivaQuery();
    select(pens_.Q_CurralAlocado(), mine);
    otherTakes(mine);
    EXPECT_THROW(pens_.SpeedButton3Click(), ui::EAbort);
    expectRefusal("alterado em outra estação de trabalho");
    EXPECT_EQ(penLot(mine), otherLot) << "a release frees no pen of another lot";

    // Third case: a pen of lot A deleted before a release.
    const long long gone = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    pens_.AtivaQuery();
    select(pens_.Q_CurralAlocado(), gone);
    world_.exec("DELETE FROM ZENTRO_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE_CURRAL = " +
                std::to_string(gone));
    EXPECT_THROW(pens_.SpeedButton3Click(), ui::EAbort);
    expectRefusal("excluído em outra estação de trabalho");
    // After the reread the allocated list is empty: one pen went to the other lot and the other
    // was deleted.
    EXPECT_FALSE(pens_.temAlocados());
}

TEST_F(LotDetailPensTest, ReleaseOfALotReleasedForInvoicingChangesNothing) {
    const long long pen = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    world_.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_LIBERACAO_FAT = 46000");
    world_.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE_PRECO (ID_LOTE_ABATE_PRECO, ID_LOTE_ABATE)"
        " VALUES (1, " +
        std::to_string(lotA_) + ")");
    editLot();
    pens_.AtivaQuery();
    // No pen is selected: the release is refused by the lot's invoicing state and the pen stays in
    // lot A.
    EXPECT_THROW(pens_.SpeedButton3Click(), ui::EAbort);
    EXPECT_EQ(penLot(pen), lotA_);
    ASSERT_EQ(dialogs_.shown().size(), 1u);
    EXPECT_EQ(dialogs_.last().text.toStdString(),
              "ATENÇÃO!\n\nEste lote já foi liberado para o Faturamento.\nPara alterar a "
              "Alocação de Currais, desfaça a Liberação no programa de Ordem de Compra\n"
              "Detalhes da Ordem de Compra, Aba Lote Abate, Grupo Preços do Lote");
}

TEST_F(LotDetailPensTest, FreePensAreThoseOfTheOrderAndTheScreensCompany) {
    // Besides order A, one order of the same company and line and one of company 2, each with a
    // free pen, and one pen already in lot A.
    const long long orderOther = world_.addOrder({.company = 1, .line = 10, .owner = bia_});
    world_.addCompany({.code = 2});
    const long long orderCompany2 = world_.addOrder({.company = 2, .line = 20, .owner = bia_});
    const long long own = addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    addPen({.order = orderOther, .owner = bia_, .farm = beta_});
    addPen({.order = orderCompany2, .owner = bia_, .farm = beta_});
    allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    editLot();
    pens_.AtivaQuery();
    // Only order A's free pen is listed, and its untraced flag is shown as the text "Não".
    ASSERT_EQ(pens_.Q_CurralDisponivel().recordCount(), 1);
    EXPECT_EQ(pens_.Q_CurralDisponivel().field("ID_LOTE_ABATE_CURRAL").asInteger(), own);
    EXPECT_EQ(pens_.Q_CurralAlocado().recordCount(), 1);
    EXPECT_EQ(pens_.Q_CurralDisponivel().field("CURRAL_RASTREADO").asText(), "Não");
}

TEST_F(LotDetailPensTest, ObservationsJoinTheOrdersPenNotesAndFillOnlyAnEmptyField) {
    // Two pens share one note and one has none, so the join holds each note once; its order is not
    // fixed, hence either text is accepted.
    addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .observacao = "Curral 3"});
    addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .observacao = "Curral 3"});
    addPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    addPen({.order = orderA_, .owner = ana_, .farm = alfa_, .observacao = "Lavar"});
    const std::string joined = pens_.ObservacoesCurrais(db::Value(orderA_));
    EXPECT_TRUE(joined == "Curral 3, Lavar" || joined == "Lavar, Curral 3") << joined;
    // An order without pens gives an empty text.
    EXPECT_EQ(pens_.ObservacoesCurrais(db::Value(999999)), "");

    editLot();
    // The lot's empty observations take the joined notes; a text the planner typed is kept on the
    // next call.
    pens_.PreencheObservacoes();
    EXPECT_EQ(lot().field("OBSERVACOES").asText(), joined);
    lot().field("OBSERVACOES").setValue(db::Value("minha nota"));
    pens_.PreencheObservacoes();
    EXPECT_EQ(lot().field("OBSERVACOES").asText(), "minha nota");
}

// A second workstation on the same plant, which never waits.
class PenMoveBetweenPlanners : private PlantFolder, public LotDetailPensTest {
  protected:
    // Bases are built in the order they are declared, so PlantFolder exists and gives path before
    // LotDetailPensTest opens the database there; other_ is built after both.
    PenMoveBetweenPlanners() : LotDetailPensTest(path.string()), other_({path.string()}) {
        // Both connections get a zero busy timeout, so a lock conflict fails at once instead of
        // waiting.
        sqlite3_busy_timeout(other_.handle(), 0);
        world_.database().setBusyTimeout(std::chrono::milliseconds(0));
    }
    void otherRuns(const std::string& sql) {
        // Any failure of the other connection stops the test and prints its SQLite message.
        ASSERT_EQ(sqlite3_exec(other_.handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(other_.handle());
    }

    suite::SuiteConnection other_;
};

// The price block commits the release; another workstation takes the write lock in that
// instant. Before, the command then started its transaction again, failed busy and said
// that nothing was saved although the pen was freed and the prices recalculated.
TEST_F(PenMoveBetweenPlanners, AReleaseKeptByItsPriceBlockIsNotReportedAsFailed) {
    giveLotDestination();
    const long long mine = allocatedPen({.order = orderA_, .owner = ana_, .farm = alfa_});
    // After a commit the hook checks the trace: until a price recalculation has run it does
    // nothing, then the other connection begins an immediate transaction and keeps the write lock.
    const auto driver = OtherWritesAfterCommit::install(world_.database(), world_.handle(), [this] {
        if (traced("atualiza_lote_abate_preco").empty()) {
            return false;
        }
        otherRuns("BEGIN IMMEDIATE; UPDATE ZENTRO_PEC.LOTE_ABATE SET EMERGENCIA = 0");
        return true;
    });
    editLot();
    pens_.AtivaQuery();
    select(pens_.Q_CurralAlocado(), mine);

    // The release ends without an error although the other connection holds the lock.
    EXPECT_NO_THROW(pens_.SpeedButton3Click());

    ASSERT_TRUE(driver->fired()) << "the other workstation wrote right after the block's commit";
    EXPECT_TRUE(dialogs_.shown().empty())
        << (dialogs_.shown().empty() ? "" : dialogs_.last().text.toStdString());
    EXPECT_EQ(penLot(mine), 0) << "the pen was freed";
    EXPECT_FALSE(pens_.temAlocados()) << "the lists show the database";
    EXPECT_FALSE(world_.database().inTransaction());
    // Ends the other connection's transaction so its lock is gone before teardown.
    otherRuns("COMMIT");
}

}  // namespace
}  // namespace zentro::schedule::testing
