// Every schedule report on a demanding day: long names, lots received under several
// transit documents from farms in several states, an order split into many lots. What a
// driver or an inspector holds must show every column and every letter.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "PageGeometry.h"
#include "ReportTestSupport.h"
#include "ScheduleWorld.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/ReportLayout.h"
#include "schedule/ImprimeEscala.h"

namespace zentro::schedule::testing {
namespace {

using R = RelatorioEscala;

// This name is used as both the agent and the owner of every order, so the producer columns must
// wrap it rather than clip it.
const char* const kLongProducer = "Agropecuária Irmãos Albuquerque de Vasconcelos e Filhos Ltda";

// The headings each report must print, as it prints them in Portuguese.
const std::map<R, QStringList>& requiredHeadings() {
    // Built once on first call and ordered by report value. Layout F lists Spanish headings, yet
    // they are only compared on the Portuguese run below, so that layout prints them in Spanish
    // whatever language is chosen.
    static const std::map<R, QStringList> headings = {
        {R::ppRelatorioEscalaAbate,
         {"Seq", "Lote", "Curral", "Qtde Prev", "Qtde Aba", "Bois", "Vacas", "Touros", "Ovinos",
          "Vitelos F", "Pecuarista", "Obs. Recebimento", "OC"}},
        {R::ppReport1,
         {"Seq.", "Lote", "Curral", "Qt Prev", "Qt Aba", "Bois", "Vacas", "Touros", "Ovinos",
          "Vitelos F", "Pecuarista", "Procedência", "Propriedade Rural", "Rastreado", "OC"}},
        {R::ppRelEscalaAbate_Prev,
         {"Seq", "Lote", "Curral", "Qtde", "Bois", "Vacas", "Touros", "Ovinos", "Pecuarista",
          "Obs. Recebimento", "OC", "Quantidade Cabeça / Valor @"}},
        {R::ppReport2,
         {"Seq", "Lote", "Curral", "Qt Prev", "Bois", "Vacas", "Touros", "Ovinos", "Pecuarista",
          "Procedência", "Propriedade Rural", "Rastreado", "OC"}},
        {R::ppRelEscAbate_LB,
         {"Lote", "Proprietário do Lote", "Procedência", "Machos", "Castrados", "Inteiros",
          "Emerg.", "Fêmeas", "Vivas", "Bubalinos", "Curral", "Observação"}},
        {R::ppRelEscAbate_LC,
         {"Lote", "Proprietário do Lote", "Procedência", "Vivos", "Emerg.", "Vivas", "Peso Vivo",
          "Qtde Cabeças", "GTA", "Curral", "Observação"}},
        {R::ppRelEscAbate_LE,
         {"Lote", "Proprietário do Lote", "Procedência", "Vivos", "Vivas", "Peso Vivo",
          "Qtde Cabeças", "GTA", "Curral", "Chegada", "Data", "Hora", "Hora Abate"}},
        {R::ppRelEscalaAbate_PrevC,
         {"Seq", "Lote", "OC", "Pecuarista", "Procedência", "Propriedade Rural", "Qt Prev",
          "Machos", "Femeas"}},
        {R::ppRelEscalaAbate_Prev_D,
         {"Seq", "Lote", "Curral", "Qtde Prev", "Bois", "Vacas", "Touros", "Bubalinos",
          "Pecuarista", "Obs. Recebimento", "OC"}},
        {R::ppRelatorioEscalaAbate_D,
         {"Seq", "Lote", "Curral", "Qtde Prev", "Qtde Aba", "Bois", "Vacas", "Touros", "BUBALINOS",
          "Machos", "Femeas", "Pecuarista", "Obs. Recebimento", "OC"}},
        {R::ppRelatorioLayout_F,
         {"Seq", "Lote", "Corral", "Qtde Prev", "Novillos", "Vacas", "Toros", "Vaquillas", "GTA",
          "Ganadero", "Establecimiento", "Departamento", "Secuencia"}},
    };
    return headings;
}

// Removes every whitespace character, including line breaks. For example, "Fazenda Santa\nMaria"
// becomes "FazendaSantaMaria", so a text split across lines or pages compares equal to the value
// it came from.
QString withoutSpaces(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

class ScheduleReportGeometry : public ::testing::Test {
  protected:
    ScheduleReportGeometry() {
        preparaEmpresaQueImprimeTudo(world);
        // States MS, GO and TO, so that the cities created in received() resolve to state names.
        world.exec(
            "INSERT INTO ZENTRO_MAT.ESTADO (UF, NOME) VALUES ('MS', 'Mato Grosso do Sul'),"
            " ('GO', 'Goiás'), ('TO', 'Tocantins')");
        producer = world.addEntity(kLongProducer);
        // The 240-head order gets a 250-character reception observation, which is long enough that
        // it cannot fit on one line.
        const long long many = order(240);
        world.exec("UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET OBSERVACAO_RECEBIMENTO = '" +
                   longObservation() + "' WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(many));
        // An order split into six lots, each drawn from two receptions of other farms.
        for (int lot = 1; lot <= 6; ++lot) {
            // Each of the six lots has its loop index as both its sequence and its lot number.
            const long long id = world.addLot({many, lot, lot});
            // n is lot*2 and lot*2+1, so the twelve receptions get n from 2 to 13: twelve
            // different farms, CEPs 79102 to 79113 and transit documents MS-400102 to MS-400113.
            received(id, kBoi, 20, lot * 2);
            received(id, kVaca, 20, lot * 2 + 1);
        }
        // Only the lot with sequence 2 gets the long observation; the other lots keep theirs
        // empty.
        world.exec(
            "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'Chegada atrasada: caminhão com "
            "problema mecânico na BR-163, animais descansados no curral de espera antes do "
            "abate, conferir as duas GTAs com a inspeção' WHERE SEQUENCIA = 2");
        // A second order of 15 heads with one lot, sequence and number 7, holding bulls.
        // received() gets n = 20 here, so its farm and documents differ from the six lots above.
        const long long single = world.addLot({order(15), 7, 7});
        received(single, kTouro, 15, 20);
    }

    // The phrase is repeated until the text reaches at least 250 characters, then cut to exactly
    // 250, so the length does not depend on the phrase.
    static std::string longObservation() {
        std::string text;
        while (text.size() < 250) {
            text += "Recebido com atraso; conferência de brincos pendente. ";
        }
        return text.substr(0, 250);
    }

    // Agent and owner are both the long-named producer. headsBought sets the order's head count.
    long long order(long long heads) {
        OrderSpec wanted;
        wanted.agent = producer;
        wanted.owner = producer;
        wanted.headsBought = heads;
        return world.addOrder(wanted);
    }

    // Heads of a category allocated to the lot from a reception of a farm of its own,
    // with a transit document and a state.
    void received(long long lot, long long especie, long long heads, int n) {
        // The statements below target the reception with the highest id through a subquery. They
        // must therefore run right after this allocation, before any other reception is created.
        world.allocate(lot, especie, heads);
        // This is SQL text, not an id. It is evaluated inside each statement, so every statement
        // sees the same newest reception.
        const std::string reception =
            "(SELECT MAX(ID_RECEBIMENTO_GADO) FROM "
            "ZENTRO_PEC.RECEBIMENTO_GADO)";
        // The farm id is also used as the city id, so each farm gets a city of its own and no two
        // city keys clash.
        const long long farm =
            world.addFarm("Fazenda Santa Maria da Boa Esperança do Rio Verde " + std::to_string(n),
                          "CAR-" + std::to_string(n));
        // n % 3 cycles through the states. For example, n = 4 gives GO and n = 5 gives TO, so one
        // lot's two receptions always come from different states.
        const char* const ufs[] = {"MS", "GO", "TO"};
        // The CEP is "79" followed by 100 + n. For n = 7 it is 79107, which is unique for every n
        // used here.
        const std::string cep = "79" + std::to_string(100 + n);
        world.exec("INSERT INTO ZENTRO_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (" +
                   std::to_string(farm) + ", 'Cidade', '" + ufs[n % 3] + "')");
        world.exec("INSERT INTO ZENTRO_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('" + cep + "', " +
                   std::to_string(farm) + ")");
        world.exec("UPDATE ZENTRO_PEC.PROPRIEDADE_RURAL SET CEP = '" + cep +
                   "' WHERE ID_PROPRIEDADE_RURAL = " + std::to_string(farm));
        world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = " +
                   std::to_string(farm) + ", ID_ENTIDADE_PROPRIETARIO = " +
                   std::to_string(producer) + " WHERE ID_RECEBIMENTO_GADO = " + reception);
        // INSERT ... SELECT lets the reception subquery supply the key. The document number is MS-
        // followed by 400100 + n.
        world.exec("INSERT INTO ZENTRO_PEC.GTA (ID_RECEBIMENTO_GADO, NUMERO_GTA) SELECT " +
                   reception + ", 'MS-" + std::to_string(400100 + n) + "'");
    }

    // Each call builds a new printer for the slaughter day and company 1, with the date text and
    // the language given.
    std::unique_ptr<ImprimeEscala> printing(ui::Language language = ui::Language::Portuguese) {
        return std::make_unique<ImprimeEscala>(
            world.database(),
            SelecaoEscala{kSlaughterDay, 1, 0, QStringLiteral("15/12/2026"), language});
    }

    ScheduleWorld world;
    long long producer = 0;
};

// The texts a field printed over every page, in order, without spaces (a wrapped or
// page-split text joins up again).
std::map<QString, QString> printedByField(const report::PageModel& pages) {
    // Keys are upper-cased so they can be looked up with the dataset's field names. Values are
    // concatenated in page order, then item order, so a field's text is every row's text run
    // together.
    std::map<QString, QString> printed;
    for (const report::Page& page : pages.pages) {
        for (const report::PageItem& item : page.items) {
            if (!item.field.isEmpty()) {
                // A wrapped item's lines are joined with nothing between them, and spaces are then
                // stripped, so a line break cannot split a value.
                printed[item.field.toUpper()] += withoutSpaces(item.lines.join(QString()));
            }
        }
    }
    return printed;
}

// Every report in the heading map is checked in all three languages, eleven reports times three,
// each with its own printer.
TEST_F(ScheduleReportGeometry, EveryLayoutFitsThePaperAndPrintsEveryColumnWhole) {
    for (const auto& [relatorio, headings] : requiredHeadings()) {
        for (ui::Language language :
             {ui::Language::Portuguese, ui::Language::Spanish, ui::Language::English}) {
            SCOPED_TRACE(nomeDo(relatorio).toStdString() + " in language " +
                         std::to_string(ui::languageIndex(language)));
            auto print = printing(language);
            report::Report& report = print->prepara(relatorio);
            const report::PageModel pages = report::layoutReport(report);
            ASSERT_GT(pages.pageCount(), 0);
            // Each geometry fault is reported on its own, so one run lists all overflowing or
            // misplaced items instead of stopping at the first.
            for (const std::string& fault : report::testing::geometryFaults(pages)) {
                ADD_FAILURE() << fault;
            }
            // Headings are checked only in Portuguese, only on the first page.
            if (language == ui::Language::Portuguese) {
                EXPECT_EQ(report::testing::missingTexts(pages.pages[0], headings), QStringList{});
            }
            // Every text the rows hold prints whole.
            const std::map<QString, QString> printed = printedByField(pages);
            // The rows the report was laid out from. Each printed field is compared against every
            // row, not just the row it printed.
            const report::RowSource& rows = *report.rows();
            for (const auto& [field, text] : printed) {
                for (int row = 0; row < rows.rowCount(); ++row) {
                    const db::Value value = rows.value(row, field);
                    // Only text values are checked. Null, numeric and date values are skipped, so
                    // formatting of numbers and dates plays no part here.
                    if (value.isNull() || value.isNumber() || value.dateTimeIf() != nullptr) {
                        continue;
                    }
                    const QString held = withoutSpaces(QString::fromStdString(value.asText()));
                    // A value that was cut off, clipped or dropped by the layout is missing from
                    // its field's joined text and is reported with its row.
                    EXPECT_TRUE(text.contains(held)) << field.toStdString() << " of row " << row
                                                     << " lost: " << held.toStdString();
                }
            }
        }
    }
}

// The forecast of an order split into six lots lists every lot and pen of the order,
// however long the list, and prints it whole.
TEST_F(ScheduleReportGeometry, TheForecastListsEveryPenOfAnOrderOfManyLots) {
    auto print = printing();
    const report::PageModel pages = report::layoutReport(print->prepara(R::ppRelEscalaAbate_Prev));
    const std::map<QString, QString> printed = printedByField(pages);
    // After spaces are removed, the sequence cell starts with the order's six lot sequences joined
    // by commas, in sequence order.
    EXPECT_TRUE(printed.at(QStringLiteral("SEQUENCIA")).startsWith(QStringLiteral("1,2,3,4,5,6")))
        << printed.at(QStringLiteral("SEQUENCIA")).toStdString();
    const QString pensPrinted = printed.at(QStringLiteral("CURRAL"));
    // The lot with sequence 1 belongs to the 240-head order, whose six lots hold all the pens
    // being counted.
    const db::Value order =
        world.scalar("SELECT ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.LOTE_ABATE WHERE SEQUENCIA = 1");
    int pens = 0;
    // The pens of the order are read one per query, sorted, with OFFSET n, until a query returns
    // null. Each pen number must appear in the printed pen text.
    for (int n = 0;; ++n) {
        const db::Value pen = world.scalar(
            "SELECT C.NUMERO_CURRAL FROM ZENTRO_PEC.LOTE_ABATE_CURRAL C JOIN "
            "ZENTRO_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE WHERE "
            "L.ID_ORDEM_COMPRA_GADO = " +
            std::to_string(order.asInteger()) + " ORDER BY 1 LIMIT 1 OFFSET " + std::to_string(n));
        if (pen.isNull()) {
            break;
        }
        ++pens;
        EXPECT_TRUE(pensPrinted.contains(QString::fromStdString(pen.asText())))
            << pen.asText() << " missing from " << pensPrinted.toStdString();
    }
    // Each of the six lots received two allocations in the constructor, which gives twelve pens.
    EXPECT_EQ(pens, 12);
    // Twelve pens of two digits, joined by ", ", are longer than 40 characters.
    EXPECT_GT(print->dataset().field("CURRAL").asText().size(), 40u);
}

}  // namespace
}  // namespace zentro::schedule::testing
