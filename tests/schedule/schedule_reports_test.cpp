/*
 * Tests the slaughter schedule reports. They check which report a layout letter and the
 * farm-detail flag pick, and the rows and totals ImprimeEscala's datasets hold for received and
 * forecast listings. They also check how company parameters filter lots, that printed fields exist
 * in their dataset, PDF output, dates in the session's format, and wording per language. The
 * EscalaReports fixture builds a ScheduleWorld with a company set to print everything, two extra
 * species and one producer. Each test adds orders and lots, allocates heads, then builds an
 * ImprimeEscala, calls prepara and reads its dataset or lays out its pages.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "PdfText.h"
#include "ReportTestSupport.h"
#include "ScheduleWorld.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/Catalogue.h"
#include "platform/ui/Error.h"
#include "platform/ui/testing/TestApplication.h"
#include "schedule/EscalaLayoutChoice.h"
#include "schedule/EscalaListagens.h"
#include "schedule/ImprimeEscala.h"
#include "session/ShortDateFormat.h"

namespace zentro::schedule::testing {
namespace {

using R = RelatorioEscala;
using T = TipoRelatorioEscala;

// Layouts A to F each give a forecast and a received report, and the farm-detail flag changes the
// choice only for some letters: B gives the same pair either way, and F keeps ppRelatorioLayout_F
// for received while its forecast switches. Lower case, empty, an unknown letter and a trailing
// space all give no report, so the letter must match exactly.
TEST(EscalaLayoutChoice, TheLayoutAndTheFarmDetailChooseTheReport) {
    struct Case {
        const char* layout;
        bool procedencia;
        std::optional<R> previsao;
        std::optional<R> recebimento;
    };
    const Case cases[] = {
        {"A", true, R::ppReport2, R::ppReport1},
        {"A", false, R::ppRelEscalaAbate_Prev, R::ppRelatorioEscalaAbate},
        {"B", true, R::ppRelEscalaAbate_Prev, R::ppRelEscAbate_LB},
        {"B", false, R::ppRelEscalaAbate_Prev, R::ppRelEscAbate_LB},
        {"C", false, R::ppRelEscalaAbate_PrevC, R::ppRelEscAbate_LC},
        {"D", true, R::ppRelEscalaAbate_Prev_D, R::ppRelatorioEscalaAbate_D},
        {"E", false, R::ppRelEscalaAbate_PrevC, R::ppRelEscAbate_LE},
        {"F", true, R::ppReport2, R::ppRelatorioLayout_F},
        {"F", false, R::ppRelEscalaAbate_Prev, R::ppRelatorioLayout_F},
        {"a", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"G", true, std::nullopt, std::nullopt},
        {"A ", false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escolheRelatorio(c.layout, T::Previsao, c.procedencia), c.previsao) << c.layout;
        EXPECT_EQ(escolheRelatorio(c.layout, T::Recebimento, c.procedencia), c.recebimento)
            << c.layout;
    }
    // Layout A's farm-detail variants read the received and forecast queries.
    EXPECT_EQ(datasetDo(R::ppReport1), DatasetEscala::Q_EscalaAbate_Rec);
    EXPECT_EQ(datasetDo(R::ppReport2), DatasetEscala::Q_EscalaAbate_Prev);
}

class EscalaReports : public ::testing::Test {
  protected:
    // Species 5 is 'VITELO' and species 6 is 'Touro' in mixed case; the received test relies on
    // both.
    EscalaReports() {
        preparaEmpresaQueImprimeTudo(world);
        world.exec(
            "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
            " (5, 'VITELO', 'F'), (6, 'Touro', 'M')");
        producer = world.addEntity("José da Silva");
    }

    // The producer is both agent and owner of each order. In the forecast, headsBought is what
    // QUANTIDADE_PREVISTA reports for the order (30 heads bought reads back as 30).
    long long order(long long headsBought) {
        OrderSpec wanted;
        wanted.agent = producer;
        wanted.owner = producer;
        wanted.headsBought = headsBought;
        return world.addOrder(wanted);
    }

    // The returned query is reached through the ImprimeEscala object, so the caller keeps that
    // object alive in the unique_ptr it passes in while it reads rows; a second call replaces it.
    // Every test uses the same selection for kSlaughterDay and the printed date 15/12/2026.
    db::Query& open(R relatorio, std::unique_ptr<ImprimeEscala>& printing) {
        printing = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, QStringLiteral("15/12/2026")});
        printing->prepara(relatorio);
        return printing->dataset();
    }

    // Reads an integer field from the query's current row.
    static long long count(db::Query& q, const char* field) { return q.field(field).asInteger(); }

    ScheduleWorld world;
    long long producer = 0;
};

// Two lots with sequences 2 and 1; the rows come back by sequence, so the sheep-only lot is read
// first.
TEST_F(EscalaReports, ReceivedCattleSplitsCategoriesByExactDescriptionAndOrdersBySequence) {
    const long long first = world.addLot({order(0), 2, 7});
    const long long second = world.addLot({order(0), 1, 3});
    world.allocate(first, kBoi, 10);
    world.allocate(first, kTouro, 2);
    world.allocate(first, 6, 4);  // 'Touro' is not 'TOURO': it counts as an ox
    world.allocate(first, kVaca, 5);
    world.allocate(first, 5, 1);
    world.allocate(second, kOvinos, 8);
    std::unique_ptr<ImprimeEscala> printing;
    db::Query& rows = open(R::ppRelatorioEscalaAbate, printing);
    ASSERT_EQ(rows.recordCount(), 2);
    rows.first();
    EXPECT_EQ(count(rows, "SEQUENCIA"), 1);
    EXPECT_EQ(count(rows, "QUANTIDADE_OVINOS"), 8);
    rows.next();
    EXPECT_EQ(count(rows, "SEQUENCIA"), 2);
    // 10 heads of kBoi plus 4 of species 6 ('Touro'), which the exact-text match does not count as
    // TOURO, give 14.
    EXPECT_EQ(count(rows, "QUANTIDADE_BOI"), 14);
    EXPECT_EQ(count(rows, "QUANTIDADE_TOURO"), 2);
    EXPECT_EQ(count(rows, "QUANTIDADE_VACA"), 5);
    EXPECT_EQ(count(rows, "QUANTIDADE_VITELO"), 1);
    // Per lot: 10 + 2 + 4 + 5 + 1 = 22 heads allocated. Its order bought 0 heads, so this count
    // comes from the allocations.
    EXPECT_EQ(count(rows, "QUANTIDADE_PREVISTA"), 22);
    EXPECT_EQ(count(rows, "QUANTIDADE_TOTAL"), 22);
    EXPECT_EQ(count(rows, "QUANTIDADE_OVINOS_TOTAL"), 8);
    // Totals span both rows: 22 cattle plus 8 sheep give 30, and the sheep total is the other
    // lot's 8.
    EXPECT_EQ(count(rows, "QUANTIDADE_PREVISTA_TOTAL"), 30);
}

// Runs with no CONFIG_ZENTRO row, then one, then two, because each insert persists into the next
// pass. One row with 10 and 3 heads each time shows the config is never joined in a way that
// multiplies rows.
TEST_F(EscalaReports, TheConfigurationRowIsReadOnceMissingOrRepeated) {
    const long long lot = world.addLot({order(0), 1, 1});
    world.allocate(lot, kBoi, 10);
    world.allocate(lot, kTouro, 3);
    for (const char* config :
         {"",
          "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, CODIGO_PAIS_EMPRESA) VALUES (1, 55)",
          "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, CODIGO_PAIS_EMPRESA) VALUES (2, "
          "55)"}) {
        // The empty first entry stands for "insert nothing".
        if (*config) {
            world.exec(config);
        }
        std::unique_ptr<ImprimeEscala> printing;
        db::Query& rows = open(R::ppRelatorioEscalaAbate, printing);
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(count(rows, "QUANTIDADE_BOI"), 10) << config;
        EXPECT_EQ(count(rows, "QUANTIDADE_TOURO"), 3) << config;
    }
}

// The waiting lot is in situation 'A' and has no heads. It prints only when
// IMPRIME_SOMENTE_LOTE_INTEGRAL is 0, so the expected row count drops from 2 to 1 when the flag is
// 1.
TEST_F(EscalaReports, LotSelectionFollowsTheCompanysParameters) {
    const long long ready = world.addLot({order(0), 1, 1});
    const long long waiting = world.addLot({order(0), 2, 2});
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET SITUACAO_LOTE = 'A' WHERE ID_LOTE_ABATE = " +
               std::to_string(waiting));
    world.allocate(ready, kBoi, 5);
    struct Case {
        const char* parameters;
        int rows;
    };
    for (const Case c : {Case{"IMPRIME_SOMENTE_LOTE_INTEGRAL = 0", 2},
                         Case{"IMPRIME_SOMENTE_LOTE_INTEGRAL = 1", 1}}) {
        world.exec(std::string("UPDATE ZENTRO_PEC.PARAMETROS SET ") + c.parameters);
        std::unique_ptr<ImprimeEscala> printing;
        EXPECT_EQ(open(R::ppRelatorioEscalaAbate, printing).recordCount(), c.rows) << c.parameters;
    }
    // A closed lot with no heads is left out of a company that closes its schedules.
    world.exec(
        "UPDATE ZENTRO_PEC.PARAMETROS SET IMPRIME_SOMENTE_LOTE_INTEGRAL = 0, "
        "FECHAMENTO_ESCALA_ABATE = 1");
    // Closes every lot on its own date. With FECHAMENTO_ESCALA_ABATE set, the empty waiting lot is
    // the one that drops out.
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = DATA");
    std::unique_ptr<ImprimeEscala> printing;
    EXPECT_EQ(open(R::ppRelatorioEscalaAbate, printing).recordCount(), 1);
    // The forecast takes only lots in situation C.
    EXPECT_EQ(open(R::ppRelEscalaAbate_Prev, printing).recordCount(), 1);
}

// One order of 30 heads is split over lots of 10 and 20, and another order of 12 heads has one
// lot. The forecast has one row per order, not per lot.
TEST_F(EscalaReports, ForecastCountsAnOrderWithTwoLotsOnce) {
    const long long twoLots = order(30);
    const long long a = world.addLot({twoLots, 1, 1});
    const long long b = world.addLot({twoLots, 3, 2});
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'primeiro' WHERE ID_LOTE_ABATE = " +
               std::to_string(a));
    world.allocate(a, kBoi, 10);
    world.allocate(b, kBoi, 20);
    const long long single = order(12);
    world.allocate(world.addLot({single, 2, 3}), kBoi, 12);
    std::unique_ptr<ImprimeEscala> printing;
    db::Query& rows = open(R::ppReport2, printing);
    ASSERT_EQ(rows.recordCount(), 2);
    rows.first();
    EXPECT_EQ(count(rows, "ID_ORDEM_COMPRA_GADO"), twoLots);
    // The forecast figure is the order's 30, not 30 counted once per lot; the oxen column sums
    // both lots, 10 + 20.
    EXPECT_EQ(count(rows, "QUANTIDADE_PREVISTA"), 30);
    EXPECT_EQ(count(rows, "QUANTIDADE_BOI"), 30);
    // Totals over both orders: 30 + 12 = 42.
    EXPECT_EQ(count(rows, "QUANTIDADE_PREVISTA_TOTAL"), 42);
    EXPECT_EQ(count(rows, "QUANTIDADE_BOI_TOTAL"), 42);
    // PROCEDENCIA may be absent, but when present it must not be an empty text.
    EXPECT_TRUE(rows.field("PROCEDENCIA").value().isNull() ||
                !rows.field("PROCEDENCIA").asText().empty());
    rows.next();
    EXPECT_EQ(count(rows, "ID_ORDEM_COMPRA_GADO"), single);
}

// camposImpressos matches each field a report prints against the dataset's columns. The size check
// makes sure the match covered a real set of fields and did not pass on an empty one.
TEST_F(EscalaReports, EveryPrintedFieldExistsInItsDataset) {
    world.allocate(world.addLot({order(5), 1, 1}), kBoi, 5);
    for (R relatorio :
         {R::ppRelatorioEscalaAbate, R::ppReport1, R::ppRelEscalaAbate_Prev, R::ppReport2}) {
        auto printing = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026"});
        report::Report& report = printing->prepara(relatorio);
        const CamposImpressos campos = camposImpressos(report, printing->dataset());
        EXPECT_TRUE(campos.ausentes.empty())
            << nomeDo(relatorio).toStdString() << " lacks " << listados(campos.ausentes);
        EXPECT_GT(campos.impressos.size(), 10u) << nomeDo(relatorio).toStdString();
    }
}

// Lays each listing out, writes it to a PDF in a temporary directory that is removed with it, and
// reads the text back. The texts checked are the title, the order id, the observation caption and
// text, and the page footer in the default wording.
TEST_F(EscalaReports, EachFamilyWritesAPdfThatReadsBackWithItsRows) {
    const long long orderId = order(10);
    const long long lot = world.addLot({orderId, 1, 1});
    world.exec(
        "UPDATE ZENTRO_PEC.LOTE_ABATE SET OBSERVACOES = 'Chegou às 6h' WHERE ID_LOTE_ABATE = " +
        std::to_string(lot));
    world.allocate(lot, kBoi, 10);
    QTemporaryDir dir;
    const struct {
        R relatorio;
        const char* title;
    } families[] = {{R::ppRelatorioEscalaAbate, "Escala de Abate - Recebidas"},
                    {R::ppRelEscalaAbate_Prev, "Escala de Abate - Previsão"}};
    for (const auto& family : families) {
        std::unique_ptr<ImprimeEscala> printing = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026"});
        const report::PageModel pages = report::layoutReport(printing->prepara(family.relatorio));
        const QString path = dir.filePath(nomeDo(family.relatorio) + ".pdf");
        report::writePdf(pages, path);
        const QString text = report::testing::pdfText(path);
        EXPECT_TRUE(text.contains(QString::fromUtf8(family.title))) << family.title;
        // The forecast names the order's owner; the received list, the owners of its receptions.
        if (family.relatorio == R::ppRelEscalaAbate_Prev) {
            EXPECT_TRUE(text.contains(QStringLiteral("José da Silva"))) << text.toStdString();
        }
        EXPECT_TRUE(text.contains(QString::number(orderId))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Observação:")));
        EXPECT_TRUE(text.contains(QStringLiteral("Chegou às 6h")));
        EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 1")));
        // The forecast prints the slaughter date in P_DATA_ABATE; the received listing prints it
        // after a caption in Label14, hence the endsWith check.
        const report::PageItem* date = family.relatorio == R::ppRelEscalaAbate_Prev
                                           ? pages.pages[0].item("P_DATA_ABATE")
                                           : pages.pages[0].item("Label14");
        ASSERT_NE(date, nullptr);
        EXPECT_TRUE(date->text().endsWith(QStringLiteral("15/12/2026")))
            << date->text().toStdString();
    }
}

// Every date a report prints (the forecasts' slaughter date, the notices' date, the date
// of issue) follows the session's short date format, so 05/03/2026 reads one way.
TEST_F(EscalaReports, EveryReportDatesInTheSessionsShortDateFormat) {
    world.allocate(world.addLot({order(5), 1, 1}), kBoi, 5);
    // Restores the session's date format when the test leaves, even through a failed ASSERT, so
    // later tests see the original format.
    struct FormatGuard {
        QString saved = session::shortDateFormat();
        ~FormatGuard() { session::setShortDateFormat(saved); }
    } guard;
    struct Case {
        const char* format;
        const char* date;
    };
    // The same 15 December 2026 must read 15/12/2026 in one format and 2026-12-15 in the other.
    for (const Case c : {Case{"dd/mm/yyyy", "15/12/2026"}, Case{"yyyy-mm-dd", "2026-12-15"}}) {
        session::setShortDateFormat(QString::fromLatin1(c.format));
        for (R relatorio : {R::ppRelEscalaAbate_Prev, R::ppReport2, R::ppRelEscalaAbate_PrevC,
                            R::ppRelEscalaAbate_Prev_D, R::ppRelEscAbate_LB}) {
            SCOPED_TRACE(nomeDo(relatorio).toStdString() + " " + c.format);
            auto printing = std::make_unique<ImprimeEscala>(
                world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026"});
            report::Report& report = printing->prepara(relatorio);
            // Fixes the time of issue so the issue field reads the date followed by 09:05:00.
            report.setPrintedAt(QDateTime(QDate(2026, 12, 15), QTime(9, 5)));
            const report::PageModel pages = report::layoutReport(report);
            // The layout-B notice prints its date in DATA_ABATE; the forecasts use P_DATA_ABATE.
            const bool notice = relatorio == R::ppRelEscAbate_LB;
            const report::PageItem* date =
                pages.pages[0].item(notice ? "DATA_ABATE" : "P_DATA_ABATE");
            ASSERT_NE(date, nullptr);
            EXPECT_EQ(date->text(), QString::fromLatin1(c.date));
            const report::PageItem* issued = pages.pages[0].item("ppSystemVariableData");
            ASSERT_NE(issued, nullptr);
            EXPECT_EQ(issued->text(), QString::fromLatin1(c.date) + " 09:05:00");
        }
    }
}

// Every fixed text of every report this build prints (titles, headings, captions, footer
// labels, prefixes, and what the before-print hooks write) has its Spanish and English
// wording and prints in the reader's language.
TEST_F(EscalaReports, EveryFixedTextPrintsInTheReadersLanguage) {
    world.allocate(world.addLot({order(5), 1, 1}), kBoi, 5);
    const auto hasLetter = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    int built = 0;
    // Walks every RelatorioEscala value from 0 up to ppRelatorioLayout_F in both languages. A
    // report whose prepara throws zentro::Error is skipped and not counted.
    for (int index = 0; index <= static_cast<int>(R::ppRelatorioLayout_F); ++index) {
        const auto relatorio = static_cast<R>(index);
        for (ui::Language language : {ui::Language::Spanish, ui::Language::English}) {
            SCOPED_TRACE(nomeDo(relatorio).toStdString() + " " +
                         std::to_string(ui::languageIndex(language)));
            auto printing = std::make_unique<ImprimeEscala>(
                world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026", language});
            report::Report* report = nullptr;
            try {
                report = &printing->prepara(relatorio);
            } catch (const zentro::Error&) {
                continue;  // a report this build does not print yet
            }
            ++built;
            const report::PageModel pages = report::layoutReport(*report);
            ASSERT_FALSE(pages.pages.empty());
            for (auto& band : report->bands()) {
                for (const report::Printable& p : band->printables()) {
                    // Only labels and system variables are fixed text. Texts marked not to be
                    // worded, or with no letter at all (numbers, punctuation), need no catalogue
                    // entry.
                    const bool fixed = p.kind == report::Printable::Kind::Label ||
                                       p.kind == report::Printable::Kind::System;
                    if (fixed && p.worded && hasLetter(p.text)) {
                        EXPECT_TRUE(ui::moduleCatalogue().reword(language, p.text))
                            << p.name.toStdString() << ": " << p.text.toStdString();
                    }
                }
            }
        }
    }
    // At least the four listings must build, once per language.
    EXPECT_GE(built, 8);  // the four listings in two languages at least
}

TEST_F(EscalaReports, AListingPrintsItsTextsInEnglishAndSpanish) {
    world.allocate(world.addLot({order(5), 1, 1}), kBoi, 5);
    struct Case {
        ui::Language language;
        std::map<QString, QString> printed;  // item name -> its text
    };
    // Portuguese is the layout's own wording; English and Spanish come from the catalogue. Wrapped
    // text is joined with spaces before comparing.
    const Case cases[] = {
        {ui::Language::English,
         {{"ppLabelTitulo", "Slaughter Schedule - Received"},
          {"Label14", "Slaughter Date: 15/12/2026"},
          {"ppTitulo_CURRAL", "Pen"},
          {"ppTitulo_QUANTIDADE_BOI", "Steers"},
          {"ppLabelEmissao", "Issued:"},
          {"ppRotulo_0_0", "CATTLE FORECAST TOTAL:"},
          {"ppSystemVariablePagina", "Page: 1"}}},
        {ui::Language::Spanish,
         {{"ppLabelTitulo", "Escala de faena - Recibidas"},
          {"Label14", "Fecha faena: 15/12/2026"},
          {"ppTitulo_CURRAL", "Corral"},
          {"ppSystemVariablePagina", "Pág.: 1"}}},
        {ui::Language::Portuguese,
         {{"ppLabelTitulo", "Escala de Abate - Recebidas"},
          {"Label14", "Data Abate: 15/12/2026"},
          {"ppSystemVariablePagina", "Pag.: 1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::languageIndex(c.language));
        auto printing = std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026", c.language});
        report::Report& report = printing->prepara(R::ppRelatorioEscalaAbate);
        const report::PageModel pages = report::layoutReport(report);
        for (const auto& [name, text] : c.printed) {
            const report::PageItem* item = pages.pages[0].item(name);
            ASSERT_NE(item, nullptr) << name.toStdString();
            EXPECT_EQ(item->lines.join(' '), text) << name.toStdString();
        }
        const report::PageItem* user = pages.pages[0].item("NomeUsuario");
        ASSERT_NE(user, nullptr);
        // The user line is compared only up to the translated caption, because the user's name
        // that follows varies.
        EXPECT_TRUE(
            user->lines.join(' ').startsWith(ui::translated(c.language, "Usuário: %1").arg("")))
            << user->lines.join(' ').toStdString();
    }
}

// A text marked to print as written keeps its wording in every language.
TEST_F(EscalaReports, ATextMarkedAsWrittenIsNotWorded) {
    // The printables are edited after prepara and before layoutReport, so the layout reads the
    // edited values.
    auto printing = std::make_unique<ImprimeEscala>(
        world.database(), SelecaoEscala{kSlaughterDay, 1, 0, "15/12/2026", ui::Language::English});
    report::Report& report = printing->prepara(R::ppRelatorioEscalaAbate);
    report::Printable* heading = report.printable(QStringLiteral("ppTitulo_CURRAL"));
    ASSERT_NE(heading, nullptr);
    heading->text = QStringLiteral("Corral");  // a heading the layout gives in Spanish
    heading->worded = false;
    report::Printable* lot = report.printable(QStringLiteral("ppTitulo_NUMERO_LOTE"));
    ASSERT_NE(lot, nullptr);
    lot->worded = false;
    const report::PageModel pages = report::layoutReport(report);
    // Unworded, the Spanish heading stays as written in English; the lot heading keeps the
    // layout's "Lote", while the still-worded oxen heading is translated to "Steers".
    EXPECT_EQ(pages.pages[0].item("ppTitulo_CURRAL")->lines.join(' '), "Corral");
    EXPECT_EQ(pages.pages[0].item("ppTitulo_NUMERO_LOTE")->lines.join(' '), "Lote");
    EXPECT_EQ(pages.pages[0].item("ppTitulo_QUANTIDADE_BOI")->lines.join(' '), "Steers");
}

}  // namespace
}  // namespace zentro::schedule::testing
