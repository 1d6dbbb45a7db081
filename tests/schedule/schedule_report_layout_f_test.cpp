// The received-cattle report of layout F: its dataset (categories, transit documents,
// states, running animal numbers) and its printed pages.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <tuple>

#include "PdfText.h"
#include "ReportTestSupport.h"
#include "ScheduleWorld.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/testing/TestApplication.h"
#include "schedule/ImprimeEscala.h"

namespace zentro::schedule::testing {
namespace {

using Range = std::pair<long long, long long>;
// What one detail row printed: lot sequence, first and last animal numbers.
using PrintedRow = std::tuple<QString, QString, QString>;

// These ids match the ESPECIE_GADO rows the constructor inserts: 7 for VAQUILLAS (sex F) and 8 for
// TOROS (sex M).
enum EspecieLayoutF : long long { kVaquillas = 7, kToros = 8 };

// The rows of another source shown in the order given, as a viewer showing a later page
// first would lay them out.
class ReorderedRows : public report::RowSource {
  public:
    // Row i returns row order[i] of the wrapped source. The wrapped source is held by reference
    // and must outlive this object. Every index in order must exist in that source, since at()
    // throws otherwise.
    ReorderedRows(const report::RowSource& rows, std::vector<int> order)
        : rows_(rows), order_(std::move(order)) {}
    // The row count is the length of the order list, not the wrapped source's count, so a shorter
    // list hides rows.
    int rowCount() const override { return static_cast<int>(order_.size()); }
    bool hasField(const QString& field) const override { return rows_.hasField(field); }
    db::Value value(int row, const QString& field) const override {
        return rows_.value(order_.at(row), field);
    }

  private:
    const report::RowSource& rows_;
    std::vector<int> order_;
};

class LayoutFReport : public ::testing::Test {
  protected:
    // Only the producer is created here. Each test builds its own lots, so every dataset starts
    // from the company and these reference rows.
    LayoutFReport() {
        preparaEmpresaQueImprimeTudo(world);
        world.exec(
            "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
            " (7, 'VAQUILLAS', 'F'), (8, 'TOROS', 'M')");
        world.exec(
            "INSERT INTO ZENTRO_MAT.ESTADO (UF, NOME) VALUES ('GO', 'Goiás'),"
            " ('MT', 'Mato Grosso')");
        producer = world.addEntity("Juan Pérez");
    }

    // Each lot gets an order of its own, with sequence and lot number both set to sequencia. heads
    // of 0 leaves the lot without any allocation.
    long long lot(long long sequencia, long long heads, long long especie = kBoi) {
        OrderSpec wanted;
        wanted.agent = producer;  // without an owner the producer is the agent
        const long long id = world.addLot({world.addOrder(wanted), sequencia, sequencia});
        // No allocation means no pen and no reception, so such a lot has nothing to attach a
        // transit document to.
        if (heads > 0) {
            world.allocate(id, especie, heads);
        }
        return id;
    }

    // A transit document and a farm in a state for the lot's latest reception.
    void receivedWith(long long lotId, const std::string& gta, const std::string& uf) {
        // Finds the newest reception among the items in this lot's pens. Calls must follow the
        // allocation they describe: in the several-documents test, the second call reaches the
        // cows' reception, not the oxen's.
        const std::string reception =
            "(SELECT MAX(I.ID_RECEBIMENTO_GADO) FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I"
            " JOIN ZENTRO_PEC.LOTE_ABATE_CURRAL C ON C.ID_ITEM_RECEBIMENTO_GADO ="
            " I.ID_ITEM_RECEBIMENTO_GADO WHERE C.ID_LOTE_ABATE = " +
            std::to_string(lotId) + ")";
        // The farm is named after the state, for example "Estancia GO", and its CAR is built from
        // the document number.
        const long long farm = world.addFarm("Estancia " + uf, "CAR-" + gta);
        // The CEP is "7" followed by the document number, for example 7000123, so each document
        // has a CEP of its own.
        const std::string cep = "7" + gta;
        world.exec("INSERT INTO ZENTRO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (" +
                   std::to_string(farm) + ", 'Cidade', '" + uf + "')");
        world.exec("INSERT INTO ZENTRO_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('" + cep + "', " +
                   std::to_string(farm) + ")");
        world.exec("UPDATE ZENTRO_PEC.PROPRIEDADE_RURAL SET CEP = '" + cep +
                   "' WHERE ID_PROPRIEDADE_RURAL = " + std::to_string(farm));
        world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = " +
                   std::to_string(farm) + " WHERE ID_RECEBIMENTO_GADO = " + reception);
        world.exec("INSERT INTO ZENTRO_PEC.GTA (ID_RECEBIMENTO_GADO, NUMERO_GTA) SELECT " +
                   reception + ", '" + gta + "'");
    }

    // The report is prepared once here. Tests that need the Report object call prepara again on
    // the same printer.
    std::unique_ptr<ImprimeEscala> printing() {
        auto p = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, QStringLiteral("15/12/2026")});
        p->prepara(RelatorioEscala::ppRelatorioLayout_F);
        return p;
    }

    // Walks the dataset from its first record to eof and pairs the first and last animal numbers
    // of each row. It leaves the cursor at eof.
    static std::vector<Range> ranges(db::Query& rows) {
        std::vector<Range> result;
        for (rows.first(); !rows.eof(); rows.next()) {
            result.emplace_back(rows.field("SEQUENCIA_INICIAL").asInteger(),
                                rows.field("SEQUENCIA_MAXIMA").asInteger());
        }
        return result;
    }

    // Items are read in page order. A SEQUENCIA item opens a new tuple, and the first and last
    // numbers that follow fill it, so each row's SEQUENCIA must print before its other two items.
    static std::vector<PrintedRow> printedRows(const report::PageModel& pages) {
        std::vector<PrintedRow> rows;
        for (const report::Page& page : pages.pages) {
            for (const report::PageItem* item : page.itemsOf(QStringLiteral("ppDetailBand1"))) {
                if (item->name == QLatin1String("SEQUENCIA")) {
                    rows.emplace_back(item->text(), QString(), QString());
                } else if (item->name == QLatin1String("SEQUENCIA_INICIAL")) {
                    std::get<1>(rows.back()) = item->text();
                } else if (item->name == QLatin1String("SEQUENCIA_MAXIMA")) {
                    std::get<2>(rows.back()) = item->text();
                }
            }
        }
        return rows;
    }

    ScheduleWorld world;
    long long producer = 0;
};

// The first number follows the heads of the lots before it in sequence order. With lots of 10, 15
// and 5 heads, lot 1 prints 1 to 10, lot 2 prints 11 to 25 and lot 3 prints 26 to 30. Insertion
// order changes nothing, and a lone lot with sequence 4 starts at 1.
TEST_F(LayoutFReport, EachLotNumbersItsAnimalsFromTheHeadsBeforeIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<long long, long long>> lots;  // {sequence, heads}, as inserted
        std::vector<Range> printed;                         // in sequence order
    };
    const Case cases[] = {
        {"in order", {{1, 10}, {2, 15}, {3, 5}}, {{1, 10}, {11, 25}, {26, 30}}},
        {"inserted backwards", {{3, 5}, {2, 15}, {1, 10}}, {{1, 10}, {11, 25}, {26, 30}}},
        {"one lot", {{4, 7}}, {{1, 7}}},
    };
    for (const Case& c : cases) {
        // Pens are deleted before the lots they belong to, so each case starts with no lots.
        // Orders from earlier cases remain, but they have no lots.
        world.exec("DELETE FROM ZENTRO_PEC.LOTE_ABATE_CURRAL");
        world.exec("DELETE FROM ZENTRO_PEC.LOTE_ABATE");
        for (const auto& [sequencia, heads] : c.lots) {
            lot(sequencia, heads);
        }
        // A new printer for each case, so the dataset is built from that case's lots only.
        auto p = printing();
        EXPECT_EQ(ranges(p->dataset()), c.printed) << c.name;
    }
}

// With 2 heads each, lot s prints 2s-1 to 2s. For example, lot 45 prints 89 to 90.
TEST_F(LayoutFReport, RangesAreTheSameLaidOutTwiceOrWithALaterPageFirst) {
    // 45 lots of 2 heads fill more than one page.
    for (long long sequencia = 1; sequencia <= 45; ++sequencia) {
        lot(sequencia, 2);
    }
    auto p = printing();
    report::Report& report = p->prepara(RelatorioEscala::ppRelatorioLayout_F);
    const report::PageModel pages = report::layoutReport(report);
    ASSERT_GE(pages.pageCount(), 2);
    const std::vector<PrintedRow> printed = printedRows(pages);
    ASSERT_EQ(printed.size(), 45u);
    for (const auto& [sequencia, first, last] : printed) {
        EXPECT_EQ(first.toInt(), 2 * sequencia.toInt() - 1) << sequencia.toStdString();
        EXPECT_EQ(last.toInt(), 2 * sequencia.toInt()) << sequencia.toStdString();
    }
    // Laying out the same report again must not carry numbers over from the first run.
    EXPECT_EQ(printedRows(report::layoutReport(report)), printed) << "laid out again";

    // Page 2's rows first, then page 1's: every lot keeps its own range.
    const auto& firstPage = pages.pages[0].items;
    // The number of SEQUENCIA items on page 1 is the number of rows printed there, which is also
    // the index of the first row of page 2.
    const int secondPageStart = static_cast<int>(std::count_if(
        firstPage.begin(), firstPage.end(),
        [](const report::PageItem& item) { return item.name == QLatin1String("SEQUENCIA"); }));
    std::vector<int> order;
    for (int row = secondPageStart; row < 45; ++row) {
        order.push_back(row);
    }
    for (int row = 0; row < secondPageStart; ++row) {
        order.push_back(row);
    }
    // The dataset's rows are wrapped and fed back in page-2-first order. Both objects are locals,
    // so they live through the layout below.
    const report::DataSetRows rows(p->dataset());
    const ReorderedRows secondPageFirst(rows, order);
    report.setRows(&secondPageFirst);
    std::vector<PrintedRow> reordered = printedRows(report::layoutReport(report));
    ASSERT_EQ(reordered.size(), 45u);
    // The first row laid out is the lot that started page 2, which shows the new row order was
    // used.
    EXPECT_EQ(std::get<0>(reordered.front()), std::get<0>(printed[secondPageStart]));
    // Rows are sorted back by sequence before comparing. Equal ranges mean each lot's numbers come
    // from its own data, not from the rows laid out before it.
    std::sort(reordered.begin(), reordered.end(), [](const PrintedRow& a, const PrintedRow& b) {
        return std::get<0>(a).toInt() < std::get<0>(b).toInt();
    });
    EXPECT_EQ(reordered, printed);
}

// A lot received under several transit documents, from farms in several states, prints
// every document, state and farm, joined as the notices join an order's documents.
TEST_F(LayoutFReport, ALotWithSeveralTransitDocumentsAndStatesPrintsThemAll) {
    // Lot 1 holds 6 oxen with a GO document and 4 cows with an MT document. Lot 2 has one GO
    // document. Lot 3 has no documents.
    const long long twoReceptions = lot(1, 6);
    receivedWith(twoReceptions, "000123", "GO");
    // The cows are allocated between the two receivedWith calls, so the second call reaches their
    // reception.
    world.allocate(twoReceptions, kVaca, 4);
    receivedWith(twoReceptions, "000456", "MT");
    receivedWith(lot(2, 3), "000789", "GO");
    lot(3, 2);  // received without documents
    auto p = printing();
    report::Report& report = p->prepara(RelatorioEscala::ppRelatorioLayout_F);
    const report::PageModel pages = report::layoutReport(report);
    // Three lots give three rows. Extra documents add no rows.
    ASSERT_EQ(report.rows()->rowCount(), 3);
    const struct {
        const char* field;
        std::vector<QString> rows;
    } cases[] = {
        {"NUMERO_GTA", {"000123, 000456", "000789", ""}},
        {"ESTADO", {"Goiás, Mato Grosso", "Goiás", ""}},
        {"PROPRIEDADE_RURAL", {"Estancia GO, Estancia MT", "Estancia GO", ""}},
    };
    for (const auto& c : cases) {
        std::vector<QString> printed;
        // Only page 1 is read; three rows fit on it.
        for (const report::PageItem* item : pages.pages[0].itemsOf("ppDetailBand1")) {
            if (item->name == QLatin1String(c.field)) {
                // A wrapped list is joined with spaces, so "000123, 000456" reads the same whether
                // or not it broke across lines.
                printed.push_back(item->lines.join(QLatin1Char(' ')));
            }
        }
        EXPECT_EQ(printed, c.rows) << c.field;
        // The third row's cells are empty because its values are null, not because text was
        // dropped.
        EXPECT_TRUE(report.rows()->value(2, c.field).isNull()) << c.field;
    }
    // The dataset keeps its own column; only the print lists the lot's documents.
    EXPECT_EQ(p->dataset().field("QUANTIDADE").asInteger(), 10);
}

// Lot 1 holds 10 oxen, 3 bulls, 4 TOROS, 5 cows and 6 VAQUILLAS, 28 heads in all, which also makes
// its last animal number 28. Without configuration, TOROS join the oxen (14) and bulls stay 3.
// With country code 598, bulls join the oxen (13) and the bull column counts TOROS (4).
TEST_F(LayoutFReport, CategoriesFollowTheCountryReadOnceFromTheConfiguration) {
    const long long id = lot(1, 10, kBoi);
    world.allocate(id, kTouro, 3);
    world.allocate(id, kToros, 4);
    world.allocate(id, kVaca, 5);
    world.allocate(id, kVaquillas, 6);
    struct Case {
        const char* config;  // added before the case
        long long bois, touros;
    };
    // Rows are never deleted between cases, so the third case has two configuration rows. The
    // expected counts stay 13 and 4.
    const Case cases[] = {
        {"", 14, 3},  // no configuration row: Brazil
        {"(1, 598)", 13, 4},
        {"(2, 598)", 13, 4},  // a repeated row doubles nothing
    };
    for (const Case& c : cases) {
        // An empty config text skips the insert, which leaves the table empty for the first case.
        if (*c.config) {
            world.exec(std::string("INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, "
                                   "CODIGO_PAIS_EMPRESA) VALUES ") +
                       c.config);
        }
        // A new printer for each case, so each configuration is read for that case's dataset.
        auto p = printing();
        db::Query& rows = p->dataset();
        ASSERT_EQ(rows.recordCount(), 1) << c.config;
        EXPECT_EQ(rows.field("QUANTIDADE_BOI").asInteger(), c.bois) << c.config;
        EXPECT_EQ(rows.field("QUANTIDADE_TOURO").asInteger(), c.touros) << c.config;
        EXPECT_EQ(rows.field("QUANTIDADE_VACA").asInteger(), 5) << c.config;
        EXPECT_EQ(rows.field("QUANTIDADE_VAQUILLAS").asInteger(), 6) << c.config;
        EXPECT_EQ(rows.field("QUANTIDADE_PREVISTA_TOTAL").asInteger(), 28) << c.config;
        EXPECT_EQ(rows.field("SEQUENCIA_MAXIMA").asInteger(), 28) << c.config;
    }
}

// Every field the layout prints must be a dataset column. A missing one is listed by name.
TEST_F(LayoutFReport, EveryPrintedFieldExistsInTheDataset) {
    lot(1, 5);
    auto p = printing();
    report::Report& report = p->prepara(RelatorioEscala::ppRelatorioLayout_F);
    const CamposImpressos campos = camposImpressos(report, p->dataset());
    EXPECT_TRUE(campos.ausentes.empty()) << "lacks " << listados(campos.ausentes);
    // 14 in the row, 5 totals under the columns (the captioned totals repeat four of them)
    EXPECT_GE(campos.impressos.size(), 19u);
}

// The PDF is checked for the Spanish captions and the document, state, farm and producer names.
// The lot's observation and the Portuguese captions must not appear.
TEST_F(LayoutFReport, PdfReadsBackInSpanishWithoutObservations) {
    const long long first = lot(1, 10);
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'Llegó tarde' WHERE ID_LOTE_ABATE = " +
        std::to_string(first));
    // Only lot 1 gets a transit document, so 000321, Mato Grosso and Estancia MT come from it.
    receivedWith(first, "000321", "MT");
    lot(2, 15, kVaquillas);
    lot(3, 5, kTouro);
    auto p = printing();
    const report::PageModel pages =
        report::layoutReport(p->prepara(RelatorioEscala::ppRelatorioLayout_F));
    // The temporary directory and the PDF in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout_f.pdf"));
    report::writePdf(pages, path);
    const QString text = report::testing::pdfText(path);
    for (const char* expected : {"Escala de Faena - Recibidas",
                                 "Fecha Faena: 15/12/2026",
                                 "Corral",
                                 "Novillos",
                                 "Toros",
                                 "Vaquillas",
                                 "GTA",
                                 "Ganadero",
                                 "Establecimiento",
                                 "Departamento",
                                 "Secuencia",
                                 "000321",
                                 "Mato Grosso",
                                 "Estancia MT",
                                 "Juan Pérez",
                                 "TOTAL NOVILLOS PREV:",
                                 "TOTAL TOROS PREV:",
                                 "TOTAL VAQUILLAS PREV:",
                                 "TOTAL VACAS PREV:",
                                 "Emision:",
                                 "Pag.: 1"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
    }
    for (const char* absent : {"Observação:", "Llegó tarde", "Emissão:"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    }
    // The ranges printed in the PDF's pages follow the same head counts, 10, 15 and 5.
    EXPECT_EQ(printedRows(pages),
              (std::vector<PrintedRow>{{"1", "1", "10"}, {"2", "11", "25"}, {"3", "26", "30"}}));
}

}  // namespace
}  // namespace zentro::schedule::testing
