// The forecast by sex (layouts C and E) and the buffalo listings of layout D: datasets,
// totals and the pages they print.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <set>

#include "PdfText.h"
#include "ReportTestSupport.h"
#include "ScheduleWorld.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/testing/TestApplication.h"
#include "schedule/EscalaLayoutChoice.h"
#include "schedule/ImprimeEscala.h"

namespace zentro::schedule::testing {
namespace {

using R = RelatorioEscala;

// Species beyond the world's own: descriptions are compared with their letter case, so
// 'Touro' is not a bull and 'Bufalo' is not a buffalo.
enum EspecieExtra : long long {
    // These ids match the rows the constructor inserts. 6 and 9 differ from a bull and a buffalo
    // only in letter case.
    kVitelo = 5,
    kTouroMinusculo = 6,
    kBufalo = 7,
    kBufala = 8,
    kBufaloMinusculo = 9
};

using Contagem = std::map<std::string, long long>;

class LayoutsCD : public ::testing::Test {
  protected:
    LayoutsCD() {
        preparaEmpresaQueImprimeTudo(world);
        world.exec(
            "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
            " (5, 'VITELO', 'F'), (6, 'Touro', 'M'), (7, 'BUFALO', 'M'), (8, 'BUFALA', 'F'),"
            " (9, 'Bufalo', 'M')");
        producer = world.addEntity("Maria Bubalina");
    }

    // Agent and owner are both the producer, so the producer's name can print whichever of the two
    // a report uses.
    long long order() {
        OrderSpec wanted;
        wanted.agent = producer;
        wanted.owner = producer;
        return world.addOrder(wanted);
    }

    // One item of the purchase order: heads of a species at a price per arroba.
    void buy(long long orderId, long long especie, long long heads, double arroba = 0) {
        // ids is incremented before use, so the first item gets 5001. The counter is shared with
        // weigh(), so every row these helpers insert has a different key.
        world.insert("ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO", {{"ID_ITEM_ORDEM_COMPRA_GADO", ++ids},
                                                           {"ID_ORDEM_COMPRA_GADO", orderId},
                                                           {"ID_ESPECIE_GADO", especie},
                                                           {"QUANTIDADE", heads},
                                                           {"VALOR_ARROBA", arroba}});
    }

    // One weighed carcass of a species in the lot. The layout D test counts each call as one
    // slaughtered head.
    void weigh(long long lot, long long especie) {
        world.insert(
            "ZENTRO_PEC.CARCACA_PESAGEM",
            {{"ID_CARCACA_PESAGEM", ++ids}, {"ID_LOTE_ABATE", lot}, {"ID_ESPECIE_GADO", especie}});
    }

    // Each call replaces printing, which destroys the previous printer. A Report or Query
    // reference taken from an earlier call must not be used after the next one.
    report::Report& prepare(R relatorio) {
        printing = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, QStringLiteral("15/12/2026")});
        return printing->prepara(relatorio);
    }

    db::Query& open(R relatorio) {
        prepare(relatorio);
        return printing->dataset();
    }

    // One expectation per field, labelled with where and the field name, so every wrong count is
    // reported rather than just the first.
    static void expectCounts(db::Query& rows, const Contagem& expected, const std::string& where) {
        for (const auto& [field, count] : expected) {
            EXPECT_EQ(rows.field(field).asInteger(), count) << where << ": " << field;
        }
    }

    ScheduleWorld world;
    long long producer = 0;
    long long ids = 5000;
    // The printer kept alive for the references prepare() and open() return.
    std::unique_ptr<ImprimeEscala> printing;
};

// One order buying every species; its lot has pens, so the forecast lists it.
TEST_F(LayoutsCD, ForecastsSplitTheOrdersItemsAsTheirLayoutsCountThem) {
    // The items add up to 34 heads: 10+2+4+5+1+3+2+6+1. The lot's 34 allocated oxen give it pens,
    // so the forecast lists it.
    const long long mixed = order();
    // By sex, males are 10+2+4+3+1+6 = 26, and their prices per arroba add to
    // 300+280+290+150+10+100 = 1130. Females are 5+1+2 = 8 at 250+200+140 = 590.
    const struct {
        long long especie;
        long long heads;
        double arroba;
    } items[] = {{kBoi, 10, 300},   {kTouro, 2, 280},  {kTouroMinusculo, 4, 290},
                 {kVaca, 5, 250},   {kVitelo, 1, 200}, {kBufalo, 3, 150},
                 {kBufala, 2, 140}, {kOvinos, 6, 100}, {kBufaloMinusculo, 1, 10}};
    for (const auto& item : items) {
        buy(mixed, item.especie, item.heads, item.arroba);
    }
    world.allocate(world.addLot({mixed, 1, 1}), kBoi, 34);
    // In layout D only 'TOURO' is a bull (2). Buffalo are BUFALO and BUFALA, 3+2 = 5 at 150+140.
    // Oxen take boi, 'Touro' and 'Bufalo', 10+4+1 = 15 at 300+290+10 = 600. Cows take the calf,
    // 5+1 = 6 at 250+200 = 450.
    const struct {
        R relatorio;
        Contagem counts;
    } cases[] = {
        // By sex, whatever the description.
        {R::ppRelEscalaAbate_PrevC,
         {{"QUANTIDADE_PREVISTA", 34},
          {"QUANTIDADE_MACHO", 26},
          {"QUANTIDADE_FEMEA", 8},
          {"VALOR_ARROBA_MACHO", 1130},
          {"VALOR_ARROBA_FEMEA", 590}}},
        // Buffalo of both sexes apart; oxen and cows without buffalo, calves with the cows,
        // sheep nowhere but in the forecast's head count.
        {R::ppRelEscalaAbate_Prev_D,
         {{"QUANTIDADE_PREVISTA", 34},
          {"QUANTIDADE_TOURO", 2},
          {"QUANTIDADE_BUBALINO", 5},
          {"QUANTIDADE_BOI", 15},
          {"QUANTIDADE_VACA", 6},
          {"VALOR_ARROBA_TOURO", 280},
          {"VALOR_ARROBA_BUBALINO", 290},
          {"VALOR_ARROBA_BOI", 600},
          {"VALOR_ARROBA_VACA", 450}}},
    };
    // Each report gets a new dataset. Its single row is the one lot.
    for (const auto& c : cases) {
        db::Query& rows = open(c.relatorio);
        ASSERT_EQ(rows.recordCount(), 1) << nomeDo(c.relatorio).toStdString();
        expectCounts(rows, c.counts, nomeDo(c.relatorio).toStdString());
    }
}

TEST_F(LayoutsCD, ReceivedCattleOfLayoutDKeepsBuffaloOutOfOxenAndCows) {
    // The pens hold the same mix as the forecast items, 34 heads, and every species has its own
    // pen.
    const long long lot = world.addLot({order(), 1, 1});
    const std::pair<long long, long long> pens[] = {
        {kBoi, 10},   {kTouro, 2},  {kTouroMinusculo, 4}, {kVaca, 5},           {kVitelo, 1},
        {kBufalo, 3}, {kBufala, 2}, {kOvinos, 6},         {kBufaloMinusculo, 1}};
    for (const auto& [especie, heads] : pens) {
        world.allocate(lot, especie, heads);
    }
    // Four carcasses: two oxen, one buffalo and one sheep. All four count as slaughtered, oxen as
    // bovine and the buffalo as buffalo. The sheep counts only in the slaughtered total.
    for (long long especie : std::initializer_list<long long>{kBoi, kBoi, kBufalo, kOvinos}) {
        weigh(lot, especie);
    }
    db::Query& rows = open(R::ppRelatorioEscalaAbate_D);
    ASSERT_EQ(rows.recordCount(), 1);
    // The calf is left out of cows here (5), unlike the forecast's 6. The bovine total is 15+2+5 =
    // 22. The forecast of 34 still includes calf, sheep and buffalo.
    expectCounts(rows,
                 {{"QUANTIDADE_PREVISTA", 34},
                  {"QUANTIDADE_BOI", 15},
                  {"QUANTIDADE_TOURO", 2},
                  {"QUANTIDADE_VACA", 5},
                  {"QUANTIDADE_BUFALOS", 3},
                  {"QUANTIDADE_BUFALAS", 2},
                  {"QUANTIDADE_TOTAL", 22},
                  {"QUANTIDADE_BUBALINOS_TOTAL", 5},
                  {"QUANTIDADE_ABATIDA", 4},
                  {"QUANTIDADE_BOVINO_ABA_TOTAL", 2},
                  {"QUANTIDADE_BUBALINOS_ABA_TOTAL", 1}},
                 "ppRelatorioEscalaAbate_D");
}

// Each row repeats its order's forecast; the day's totals count the order once.
TEST_F(LayoutsCD, ForecastTotalsCountAnOrderWithTwoLotsOnce) {
    // This order's forecast is 30 heads, 20 oxen and 10 female buffalo, split over the lots with
    // sequences 1 and 3.
    const long long twoLots = order();
    buy(twoLots, kBoi, 20);
    buy(twoLots, kBufala, 10);
    world.allocate(world.addLot({twoLots, 1, 1}), kBoi, 20);
    // Sequence 3 with lot number 2. The rows must follow the sequence, not the lot number.
    world.allocate(world.addLot({twoLots, 3, 2}), kBufala, 10);
    const long long single = order();
    buy(single, kBoi, 12);
    world.allocate(world.addLot({single, 2, 3}), kBoi, 12);
    // Totals are 30 + 12 = 42, not 30 + 12 + 30 = 72. Males are 20 + 12 = 32 and females 10. In
    // layout D the female buffalo go to buffalo, which leaves cows at 0.
    const struct {
        R relatorio;
        Contagem totals;
    } cases[] = {{R::ppRelEscalaAbate_PrevC,
                  {{"QUANTIDADE_PREVISTA_TOTAL", 42},
                   {"QUANTIDADE_MACHO_TOTAL", 32},
                   {"QUANTIDADE_FEMEA_TOTAL", 10}}},
                 {R::ppRelEscalaAbate_Prev_D,
                  {{"QUANTIDADE_PREVISTA_TOTAL", 42},
                   {"QUANTIDADE_BOI_TOTAL", 32},
                   {"QUANTIDADE_BUBALINO_TOTAL", 10},
                   {"QUANTIDADE_VACA_TOTAL", 0}}}};
    for (const auto& c : cases) {
        const std::string name = nomeDo(c.relatorio).toStdString();
        db::Query& rows = open(c.relatorio);
        ASSERT_EQ(rows.recordCount(), 3) << name;
        // One row per lot, in slaughter order.
        std::vector<std::pair<long long, long long>> listed;
        for (rows.first(); !rows.eof(); rows.next()) {
            listed.emplace_back(rows.field("SEQUENCIA").asInteger(),
                                rows.field("QUANTIDADE_PREVISTA").asInteger());
            // The totals are checked on every row, so each row carries the same day totals.
            expectCounts(rows, c.totals, name);
        }
        // Both lots of the two-lot order repeat its 30. Sequence 2 is the single order's 12.
        const std::vector<std::pair<long long, long long>> wanted = {{1, 30}, {2, 12}, {3, 30}};
        EXPECT_EQ(listed, wanted) << name;
    }
}

// A reader adding up a printed column reaches the total printed under it: the order's
// forecast prints on its first lot, and its other lots leave those cells blank.
TEST_F(LayoutsCD, PrintedForecastColumnsAddUpToTheirTotals) {
    // Order of 30 heads on lots 1, 3 and 4. With the single order on lot 2, slaughter order puts
    // both orders' first lots ahead of the two later lots.
    const long long threeLots = order();
    buy(threeLots, kBoi, 20, 300);
    buy(threeLots, kBufala, 10, 150);
    for (long long sequencia : {1, 3, 4}) {
        world.allocate(world.addLot({threeLots, sequencia, sequencia}), kBoi, 10);
    }
    const long long single = order();
    buy(single, kBoi, 12, 310);
    world.allocate(world.addLot({single, 2, 2}), kBoi, 12);
    const struct {
        R relatorio;
        std::vector<std::pair<QString, QString>> columns;  // {column field, total field}
    } cases[] = {{R::ppRelEscalaAbate_PrevC,
                  {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
                   {"QUANTIDADE_MACHO", "QUANTIDADE_MACHO_TOTAL"},
                   {"QUANTIDADE_FEMEA", "QUANTIDADE_FEMEA_TOTAL"}}},
                 {R::ppRelEscalaAbate_Prev_D,
                  {{"QUANTIDADE_PREVISTA", "QUANTIDADE_PREVISTA_TOTAL"},
                   {"QUANTIDADE_BOI", "QUANTIDADE_BOI_TOTAL"},
                   {"QUANTIDADE_BUBALINO", "QUANTIDADE_BUBALINO_TOTAL"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nomeDo(c.relatorio).toStdString());
        // All four lots fit on one page, so the page holds every cell and its total.
        const report::PageModel pages = report::layoutReport(prepare(c.relatorio));
        ASSERT_EQ(pages.pageCount(), 1);
        const report::Page& page = pages.pages[0];
        for (const auto& [column, total] : c.columns) {
            std::vector<QString> cells;
            long long sum = 0;
            // Blank cells add 0 to the sum. The column adds up to 30 + 12 = 42 only if the later
            // lots print nothing.
            for (const report::PageItem* item : page.itemsOf("ppDetailBand1")) {
                if (item->name == column) {
                    cells.push_back(item->text());
                    sum += item->text().toLongLong();
                }
            }
            ASSERT_NE(page.item(total), nullptr) << total.toStdString();
            EXPECT_EQ(sum, page.item(total)->text().toLongLong()) << column.toStdString();
            // Slaughter order: the order's first lot, the single order, then the later lots.
            ASSERT_EQ(cells.size(), 4u);
            EXPECT_FALSE(cells[0].isEmpty());
            EXPECT_FALSE(cells[1].isEmpty());
            // The order's later lots, sequences 3 and 4, print empty cells instead of repeating
            // 30.
            EXPECT_EQ(cells[2], QString());
            EXPECT_EQ(cells[3], QString());
        }
        // The prices of a later lot stay with its order's first lot too; the order stays.
        const auto prices = page.itemsOf("ppDetailBand1");
        // The boolean adds 1 for each price cell that starts with VALOR_ARROBA and printed empty.
        int blankPrices = 0;
        for (const report::PageItem* item : prices) {
            blankPrices += item->name.startsWith("VALOR_ARROBA") && item->text().isEmpty();
        }
        EXPECT_GT(blankPrices, 0);
    }
    // Blanking happens only in the print. The dataset's total is still 42 when read back.
    EXPECT_EQ(open(R::ppRelEscalaAbate_PrevC).field("QUANTIDADE_PREVISTA_TOTAL").asInteger(), 42);
}

TEST_F(LayoutsCD, LotSelectionAndOrderFollowTheirFamilies) {
    const long long bought = order();
    buy(bought, kBoi, 5);
    // Lot numbers run 8, 9, 7 against sequences 2, 1, 3, so a listing ordered by lot number would
    // differ from one ordered by sequence.
    const long long later = world.addLot({bought, 2, 8});
    const long long first = world.addLot({bought, 1, 9});
    const long long waiting = world.addLot({bought, 3, 7});
    for (long long lot : {later, first, waiting}) {
        world.allocate(lot, kBoi, 5);
    }
    // Sequence 3 gets situation 'A'. Layout D drops it only when printing only full lots. The
    // forecasts leave it out with the parameter off.
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET SITUACAO_LOTE = 'A' WHERE ID_LOTE_ABATE = " +
               std::to_string(waiting));
    // A lot whose pens hold no known species is left out of the forecasts.
    const long long bare = world.addLot({bought, 4, 6});
    // The allocation makes the bare lot's pens. Their items then lose their species in the next
    // statement.
    world.allocate(bare, kBoi, 2);
    world.exec(
        "UPDATE ZENTRO_PEC.ITEM_RECEBIMENTO_GADO SET ID_ESPECIE_GADO = NULL WHERE "
        "ID_ITEM_RECEBIMENTO_GADO IN (SELECT ID_ITEM_RECEBIMENTO_GADO FROM "
        "ZENTRO_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = " +
        std::to_string(bare) + ")");
    const struct {
        const char* parameters;
        R relatorio;
        std::vector<long long> sequences;
    } cases[] = {
        {"IMPRIME_SOMENTE_LOTE_INTEGRAL = 0", R::ppRelatorioEscalaAbate_D, {1, 2, 3, 4}},
        {"IMPRIME_SOMENTE_LOTE_INTEGRAL = 1", R::ppRelatorioEscalaAbate_D, {1, 2, 4}},
        {"IMPRIME_SOMENTE_LOTE_INTEGRAL = 0", R::ppRelEscalaAbate_PrevC, {1, 2}},
        {"IMPRIME_SOMENTE_LOTE_INTEGRAL = 0", R::ppRelEscalaAbate_Prev_D, {1, 2}},
    };
    for (const auto& c : cases) {
        // The parameter update persists into later cases, so each case sets its value explicitly.
        world.exec(std::string("UPDATE ZENTRO_PEC.PARAMETROS SET ") + c.parameters);
        db::Query& rows = open(c.relatorio);
        std::vector<long long> sequences;
        for (rows.first(); !rows.eof(); rows.next()) {
            sequences.push_back(rows.field("SEQUENCIA").asInteger());
        }
        EXPECT_EQ(sequences, c.sequences) << nomeDo(c.relatorio).toStdString() << c.parameters;
    }
}

// Pens filled from receptions of two farms name both, as the farm-detail listings do.
TEST_F(LayoutsCD, ReceivedCattleOfLayoutDNamesEveryFarmOfItsPens) {
    // The lot's pens come from two receptions, 4 oxen and 6 cows.
    const long long lot = world.addLot({order(), 1, 1});
    world.allocate(lot, kBoi, 4);
    world.allocate(lot, kVaca, 6);
    const long long farmA = world.addFarm("Fazenda Aurora", "CAR-A");
    const long long farmB = world.addFarm("Fazenda Boa Vista", "CAR-B");
    // The lowest reception id goes to Fazenda Aurora and every other reception to Fazenda Boa
    // Vista. One lot therefore has pens from two farms.
    world.exec(
        "UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = CASE WHEN "
        "ID_RECEBIMENTO_GADO = (SELECT MIN(ID_RECEBIMENTO_GADO) FROM "
        "ZENTRO_PEC.RECEBIMENTO_GADO) THEN " +
        std::to_string(farmA) + " ELSE " + std::to_string(farmB) + " END");
    db::Query& rows = open(R::ppRelatorioEscalaAbate_D);
    ASSERT_EQ(rows.recordCount(), 1);
    // Both names in one cell, joined by ", ".
    EXPECT_EQ(rows.field("PROPRIEDADE_RURAL").asText(), "Fazenda Aurora, Fazenda Boa Vista");
    // 4 + 6 = 10 heads, whichever farm the pens came from.
    EXPECT_EQ(rows.field("QUANTIDADE_PREVISTA").asInteger(), 10);
}

TEST_F(LayoutsCD, EveryPrintedFieldExistsInItsDataset) {
    const long long bought = order();
    buy(bought, kBoi, 5);
    world.allocate(world.addLot({bought, 1, 1}), kBoi, 5);
    for (R relatorio :
         {R::ppRelEscalaAbate_PrevC, R::ppRelEscalaAbate_Prev_D, R::ppRelatorioEscalaAbate_D}) {
        report::Report& report = prepare(relatorio);
        const CamposImpressos campos = camposImpressos(report, printing->dataset());
        EXPECT_TRUE(campos.ausentes.empty())
            << nomeDo(relatorio).toStdString() << " lacks " << listados(campos.ausentes);
        // Each report must print more than ten fields, so an empty layout cannot pass.
        EXPECT_GT(campos.impressos.size(), 10u) << nomeDo(relatorio).toStdString();
    }
}

TEST_F(LayoutsCD, EachReportWritesAPdfThatReadsBackWithItsRows) {
    const long long bought = order();
    buy(bought, kBoi, 7, 310.5);
    buy(bought, kBufala, 3, 150);
    const long long lot = world.addLot({bought, 1, 1});
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'Lote de búfalas' WHERE ID_LOTE_ABATE = " +
        std::to_string(lot));
    world.allocate(lot, kBoi, 7);
    world.allocate(lot, kBufala, 3);
    // Every reception gets the producer as owner, so "Maria Bubalina" can print in each report.
    world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_ENTIDADE_PROPRIETARIO = " +
               std::to_string(producer));
    QTemporaryDir dir;
    const struct {
        R relatorio;
        const char* title;
        const char* suite;
        const char* date;
        std::vector<const char*> texts;
    } reports[] = {
        {R::ppRelEscalaAbate_PrevC,
         "Escala de Abate - Previsão",
         "Zentro - Sistemas Corporativos - RB",
         "Data de Abate: 15/12/2026",
         {"Quantidade Cabeça / Valor", "Procedência", "Propriedade Rural", "Machos", "Femeas",
          "310,50", "Qt Prev"}},
        {R::ppRelEscalaAbate_Prev_D,
         "Escala de Abate - Previsão",
         "Zentro - Sistemas Corporativos",
         "Data de Abate: 15/12/2026",
         {"Quantidade Cabeça / Valor @", "Qtde Prev", "Bubalinos", "150,00", "Obs. Recebimento"}},
        {R::ppRelatorioEscalaAbate_D,
         "Escala de Abate - Recebidas",
         "Zentro - Sistemas Corporativos - RB",
         "Data Abate: 15/12/2026",
         {"BUBALINOS", "Machos", "Femeas", "TOTAL BOVINO PREV:", "TOTAL BOVINO ABA:",
          "TOTAL BUBALINOS PREV:", "TOTAL BUBALINOS ABA:", "Qtde Aba"}},
    };
    for (const auto& r : reports) {
        const std::string name = nomeDo(r.relatorio).toStdString();
        const report::PageModel pages = report::layoutReport(prepare(r.relatorio));
        const QString path = dir.filePath(nomeDo(r.relatorio) + ".pdf");
        report::writePdf(pages, path);
        const QString text = report::testing::pdfText(path);
        std::vector<const char*> wanted = r.texts;
        // These texts must appear in all three PDFs: title, suite, producer, observation caption
        // and text, and page number.
        wanted.insert(wanted.end(), {r.title, r.suite, "Maria Bubalina",
                                     "Observação:", "Lote de búfalas", "Pag.: 1"});
        for (const char* piece : wanted) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << name << ": " << piece;
        }
        // simplified() turns runs of whitespace into one space, so the caption and the date match
        // even if they were extracted on separate lines.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(r.date)))
            << name << ": " << text.toStdString();
        // "Corporativos - RB" must appear exactly when the expected suite ends in "- RB". Layouts
        // C and D received print it, and the forecast of layout D does not.
        EXPECT_EQ(text.contains(QStringLiteral("Corporativos - RB")),
                  QString::fromUtf8(r.suite).endsWith(QStringLiteral("- RB")))
            << name;
        // No pen or item holds sheep here, and none of the three PDFs prints the word Ovinos.
        EXPECT_FALSE(text.contains(QStringLiteral("Ovinos"))) << name;
    }
}

}  // namespace
}  // namespace zentro::schedule::testing
