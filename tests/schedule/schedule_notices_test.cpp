// The notices to the inspection service: their datasets, their pages and their logos.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <set>

#include "LogoLiteral.h"
#include "PdfText.h"
#include "ReportTestSupport.h"
#include "ScheduleWorld.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/testing/TestApplication.h"
#include "schedule/EscalaLogotipos.h"
#include "schedule/ImprimeEscala.h"

namespace zentro::schedule::testing {
namespace {

using R = RelatorioEscala;

// Species keys inserted by the fixture. BOI BI is a male of group 1. BUFALO and BUFALA are the
// male and female of group 2.
enum EspecieComunicado : long long { kBoiBi = 7, kBufalo = 8, kBufala = 9 };

// Adds one producer and the extra species to the world. Its helpers create orders, lots, emergency
// counts and transit documents directly through SQL against the same database.
class EscalaComunicados : public ::testing::Test {
  protected:
    EscalaComunicados() {
        preparaEmpresaQueImprimeTudo(world);
        // The group's letter case does not matter; the species' description does.
        world.exec(
            "INSERT INTO ZENTRO_PEC.GRUPO_ESPECIE (ID_GRUPO_ESPECIE, DESCRICAO) VALUES"
            " (1, 'Bovino'), (2, 'BUBALINO')");
        // Every species already present is moved into group 1 before the new ones are inserted.
        // This way the pre-existing species count as bovine in the group totals.
        world.exec("UPDATE ZENTRO_PEC.ESPECIE_GADO SET ID_GRUPO_ESPECIE = 1");
        world.exec(
            "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO, "
            "ID_GRUPO_ESPECIE) VALUES (7, 'BOI BI', 'M', 1), (8, 'BUFALO', 'M', 2),"
            " (9, 'BUFALA', 'F', 2)");
        // This entity is both agent and owner of every order made by order(). Its name is expected
        // in the printed notices.
        producer = world.addEntity("José da Silva");
    }

    // Each call creates a fresh order, so every lot has its own order, observation and receptions.
    long long order() {
        OrderSpec wanted;
        wanted.agent = producer;
        wanted.owner = producer;
        return world.addOrder(wanted);
    }

    // Each lot gets a new order of its own. The same number fills both positional fields after the
    // order.
    long long lot(long long sequencia) { return world.addLot({order(), sequencia, sequencia}); }

    // Lets the helpers reach order-level and reception-level rows from a lot id.
    long long orderOf(long long lot) {
        return world
            .scalar(
                "SELECT ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " +
                std::to_string(lot))
            .asInteger();
    }

    // Heads of a category slaughtered in emergency out of those allocated to the lot.
    void emergency(long long lot, long long especie, long long heads) {
        // Updates only pen rows that already exist, so it must follow world.allocate for that lot
        // and species. Only pens whose reception item has the given species change.
        world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE_CURRAL SET QUANTIDADE_EMERGENCIA = " +
                   std::to_string(heads) + " WHERE ID_LOTE_ABATE = " + std::to_string(lot) +
                   " AND ID_ITEM_RECEBIMENTO_GADO IN (SELECT ID_ITEM_RECEBIMENTO_GADO FROM"
                   " ZENTRO_PEC.ITEM_RECEBIMENTO_GADO WHERE ID_ESPECIE_GADO = " +
                   std::to_string(especie) + ")");
    }

    // A transit permit on the lot's first reception with its animal documents, the first
    // of them disqualifying before slaughter when asked.
    void documents(long long lot, int count, bool disqualified, const std::string& number) {
        // The permit hangs on the lowest reception of the lot's order. A second call for the same
        // lot adds another permit on that same reception.
        const long long reception =
            world
                .scalar(
                    "SELECT MIN(ID_RECEBIMENTO_GADO) FROM ZENTRO_PEC.RECEBIMENTO_GADO WHERE "
                    "ID_ORDEM_COMPRA_GADO = " +
                    std::to_string(orderOf(lot)))
                .asInteger();
        // Permits and documents share one counter, so every inserted row gets a distinct key
        // across calls.
        const long long permit = ++lastKey;
        world.insert(
            "ZENTRO_PEC.GTA",
            {{"ID_GTA", permit}, {"ID_RECEBIMENTO_GADO", reception}, {"NUMERO_GTA", number}});
        for (int i = 0; i < count; ++i) {
            // When disqualified is true, only the first document is flagged; the rest stay
            // qualifying.
            world.insert("ZENTRO_PEC.DIA", {{"ID_DIA", ++lastKey},
                                            {"ID_GTA", permit},
                                            {"DESCLASSIFICADO", disqualified && i == 0 ? 1 : 0}});
        }
    }

    // Builds a printer for the fixed slaughter day and the given company. logotipos defaults to
    // null; the logo test passes one shared LogotiposEscala to count logo reads across printers.
    std::unique_ptr<ImprimeEscala> printing(long long empresa = 1,
                                            LogotiposEscala* logotipos = nullptr) {
        return std::make_unique<ImprimeEscala>(
            world.database(), SelecaoEscala{kSlaughterDay, empresa, 0, "15/12/2026"}, logotipos);
    }

    ScheduleWorld world;
    long long producer = 0;
    // Next key minus one for permits and documents.
    long long lastKey = 50000;
};

// One lot per case, each with 3 heads of kBoi. The observed marks follow these rules. An untraced
// lot gets no mark, or its observation alone. A traced lot with no documents gets R"B". It gets R*
// when it has fewer documents than heads or any disqualified document. It gets R when there is one
// document per head. A traced lot's observation follows its mark after " - ".
TEST_F(EscalaComunicados, TheTraceabilityMarkFollowsTheLotsDocuments) {
    struct Case {
        const char* name;
        int rastreado;
        int documentos;  // the lot has 3 heads
        bool desclassificado;
        const char* observacao;
        const char* marca;  // null: no mark
    };
    const Case cases[] = {
        {"untraced", 0, 3, false, nullptr, nullptr},
        {"untraced, observed", 0, 0, false, "Chegou cedo", "Chegou cedo"},
        {"traced without documents", 1, 0, false, nullptr, "R\"B\""},
        {"traced without documents, observed", 1, 0, false, "Atraso", "R\"B\" - Atraso"},
        {"fewer documents than heads", 1, 2, false, nullptr, "R*"},
        {"fewer documents, observed", 1, 1, false, "Atraso", "R* - Atraso"},
        {"a document per head", 1, 3, false, nullptr, "R"},
        {"a document per head, observed", 1, 3, false, "Atraso", "R - Atraso"},
        {"a disqualifying document", 1, 3, true, nullptr, "R*"},
        {"fewer documents, one disqualifying", 1, 1, true, nullptr, "R*"},
    };
    // Lots are numbered 1..10 in case order, so dataset rows line up with cases. The same number
    // also names each lot's permit.
    long long sequencia = 0;
    for (const Case& c : cases) {
        const long long l = lot(++sequencia);
        world.allocate(l, kBoi, 3);
        world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET RASTREADO = " + std::to_string(c.rastreado) +
                   " WHERE ID_LOTE_ABATE = " + std::to_string(l));
        if (c.observacao != nullptr) {
            world.exec("UPDATE ZENTRO_PEC.ORDEM_COMPRA_GADO SET OBSERVACAO_RECEBIMENTO = '" +
                       std::string(c.observacao) +
                       "' WHERE ID_ORDEM_COMPRA_GADO = " + std::to_string(orderOf(l)));
        }
        // Cases with zero documents get no permit at all, not a permit with no documents.
        if (c.documentos > 0) {
            documents(l, c.documentos, c.desclassificado, std::to_string(sequencia));
        }
    }
    // LB and LC must carry the same mark. Each gets a fresh printer.
    for (R relatorio : {R::ppRelEscAbate_LB, R::ppRelEscAbate_LC}) {
        auto print = printing();
        print->prepara(relatorio);
        db::Query& rows = print->dataset();
        // One row per lot in slaughter order, so row i belongs to cases[i].
        ASSERT_EQ(rows.recordCount(), static_cast<int>(std::size(cases)));
        rows.first();
        for (const Case& c : cases) {
            const db::Value mark = rows.field("OBS_RASTREADO").value();
            if (c.marca == nullptr) {
                EXPECT_TRUE(mark.isNull()) << c.name << ": " << mark.asText();
            } else {
                // A null becomes "<null>", so a missing mark fails with a readable message.
                EXPECT_EQ(mark.isNull() ? "<null>" : mark.asText(), c.marca) << c.name;
            }
            rows.next();
        }
    }
}

TEST_F(EscalaComunicados, TheCompanyIsNamedAsItsParametersSay) {
    struct Case {
        const char* parametros;
        const char* empresa;
        const char* razaoSocial;
        const char* endereco;
        const char* cidadeEstado;
    };
    // The first case shows the name parameter overriding the company, number joined to street by a
    // space, and city trimmed then joined to state by a hyphen. The second shows the fallback name
    // when the parameter is null. It also shows a trailing space for a null number and a trailing
    // hyphen for a null state.
    const Case cases[] = {
        {"IDENTIFICACAO_EMPRESA_ESCALA = 'ZENTRO CARNES - CUIABÁ'",
         "ENDERECO = 'Rodovia BR-364', NUMERO = '12', CIDADE = ' Cuiabá ', UF = 'MT'",
         "ZENTRO CARNES - CUIABÁ", "Rodovia BR-364 12", "Cuiabá-MT"},
        {"IDENTIFICACAO_EMPRESA_ESCALA = NULL",
         "ENDERECO = 'Rua A', NUMERO = NULL, CIDADE = 'Cuiabá', UF = NULL", "Frigorífico 1",
         "Rua A ", "Cuiabá-"},
    };
    // A single lot, so each dataset must have exactly one row.
    world.allocate(lot(1), kBoi, 3);
    for (const Case& c : cases) {
        // Cases run in order on the same rows, so the second case's updates replace the first's.
        world.exec(std::string("UPDATE ZENTRO_PEC.PARAMETROS SET ") + c.parametros);
        world.exec(std::string("UPDATE ZENTRO_FIS.EMPRESA SET ") + c.empresa);
        for (R relatorio : {R::ppRelEscAbate_LB, R::ppRelEscAbate_LE}) {
            auto print = printing();
            print->prepara(relatorio);
            db::Query& row = print->dataset();
            ASSERT_EQ(row.recordCount(), 1);
            EXPECT_EQ(row.field("RAZAO_SOCIAL_EMPRESA").asText(), c.razaoSocial);
            EXPECT_EQ(row.field("ENDERECO_EMPRESA").asText(), c.endereco);
            EXPECT_EQ(row.field("CIDADE_ESTADO_EMPRESA").asText(), c.cidadeEstado);
            // SIF carries the "SIF " prefix; SIF_EMPRESA carries only the number.
            EXPECT_EQ(row.field("SIF").asText(), "SIF 1234");
            EXPECT_EQ(row.field("SIF_EMPRESA").asText(), "1234");
            EXPECT_FALSE(row.field("USUARIO").asText().empty());
        }
    }
}

TEST_F(EscalaComunicados, HeadsAreCountedBySpeciesGroupSexAndEmergency) {
    // The second in the day's order is entered first: the rows still come in slaughter order.
    world.allocate(lot(2), kVaca, 4);
    const long long first = lot(1);
    struct Pen {
        long long especie;
        long long heads;
        long long emergencia;
    };
    // The first lot gets 30 heads, 6 of them in emergency. The second lot adds 4 cows.
    for (const Pen& pen : {Pen{kBoi, 10, 1}, Pen{kTouro, 3, 2}, Pen{kBoiBi, 4, 0}, Pen{kVaca, 6, 1},
                           Pen{kBufalo, 5, 1}, Pen{kBufala, 2, 1}}) {
        world.allocate(first, pen.especie, pen.heads);
        emergency(first, pen.especie, pen.emergencia);
    }
    struct Case {
        R relatorio;
        const char* campo;
        long long primeiro;  // the first lot's value; day totals repeat on every row
    };
    // Worked sums for LB. TOURO 7 is Touro 3 plus BOI BI 4. Bovine emergency 3 is 1+2+0. Buffalo
    // emergency 2 is 1+1. LB's male total 17 counts bovines only (10+7), and its cow total 10 adds
    // the second lot's 4. Worked sums for LC. Males 22 counts buffalo too: 10+3+4+5. Females are
    // 6+2=8. The lot total 36 adds the 6 emergency heads to the 30. QUANTIDADE_TOTAL 34 is 30+4.
    const Case cases[] = {
        {R::ppRelEscAbate_LB, "QUANTIDADE_BOI", 10},
        {R::ppRelEscAbate_LB, "QUANTIDADE_TOURO", 7},  // TOURO and any description with BI
        {R::ppRelEscAbate_LB, "QUANTIDADE_BOI_EMERGENCIA", 3},
        {R::ppRelEscAbate_LB, "QUANTIDADE_VACA", 6},
        {R::ppRelEscAbate_LB, "QUANTIDADE_VACA_EMERGENCIA", 1},
        {R::ppRelEscAbate_LB, "QUANTIDADE_BUFALO", 5},
        {R::ppRelEscAbate_LB, "QUANTIDADE_BUFALA", 2},
        {R::ppRelEscAbate_LB, "QUANTIDADE_BUFALO_EMERGENCIA", 2},
        {R::ppRelEscAbate_LB, "QUANTIDADE_MACHOS_TOTAL", 17},
        {R::ppRelEscAbate_LB, "QUANTIDADE_VACA_TOTAL", 10},
        {R::ppRelEscAbate_LB, "QUANTIDADE_BUBALINOS", 7},
        {R::ppRelEscAbate_LB, "QUANTIDADE_TOTAL", 34},
        {R::ppRelEscAbate_LC, "QUANTIDADE_MACHOS_VIVOS", 22},
        {R::ppRelEscAbate_LC, "QUANTIDADE_MACHOS_EMERGENCIA", 4},
        {R::ppRelEscAbate_LC, "QUANTIDADE_FEMEAS_VIVAS", 8},
        {R::ppRelEscAbate_LC, "QUANTIDADE_FEMEAS_EMERGENCIA", 2},
        {R::ppRelEscAbate_LC, "QTDE_TOTAL_LOTE", 36},
        {R::ppRelEscAbate_LC, "QUANTIDADE_MACHOS_TOTAL", 22},
        {R::ppRelEscAbate_LC, "QUANTIDADE_FEMEAS_TOTAL", 12},
        {R::ppRelEscAbate_LC, "QUANTIDADE_TOTAL", 34},
        {R::ppRelEscAbate_LE, "QTDE_TOTAL_LOTE", 36},
    };
    for (const Case& c : cases) {
        auto print = printing();
        print->prepara(c.relatorio);
        db::Query& rows = print->dataset();
        // Two lots, and row 1 is sequence 1 even though lot 2 was inserted first.
        ASSERT_EQ(rows.recordCount(), 2);
        rows.first();
        EXPECT_EQ(rows.field("SEQUENCIA").asInteger(), 1);
        EXPECT_EQ(rows.field(c.campo).asInteger(), c.primeiro)
            << nomeDo(c.relatorio).toStdString() << " " << c.campo;
    }
}

TEST_F(EscalaComunicados, EveryPrintedFieldExistsInItsDataset) {
    world.allocate(lot(1), kBoi, 5);
    for (R relatorio : {R::ppRelEscAbate_LB, R::ppRelEscAbate_LC, R::ppRelEscAbate_LE}) {
        auto print = printing();
        report::Report& report = print->prepara(relatorio);
        // Compares the fields the report prints with the dataset's fields, collecting the printed
        // ones and those the dataset lacks.
        const CamposImpressos campos = camposImpressos(report, print->dataset());
        EXPECT_TRUE(campos.ausentes.empty())
            << nomeDo(relatorio).toStdString() << " lacks " << listados(campos.ausentes);
        // Guards against passing on a report that prints almost nothing.
        EXPECT_GT(campos.impressos.size(), 20u);
    }
}

TEST_F(EscalaComunicados, EachNoticeWritesAPdfThatReadsBack) {
    world.exec("UPDATE ZENTRO_PEC.PARAMETROS SET IDENTIFICACAO_EMPRESA_ESCALA = 'ZENTRO CARNES'");
    const long long l = lot(1);
    world.allocate(l, kBoi, 7);
    world.allocate(l, kVaca, 5);
    // The lot is traced but has no documents, so LB and LC must print R"B".
    world.exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET RASTREADO = 1 WHERE ID_LOTE_ABATE = " +
               std::to_string(l));
    // The notices name the owners of the lot's receptions.
    world.exec("UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_ENTIDADE_PROPRIETARIO = " +
               std::to_string(producer));
    // This weight sits on the lowest reception only and must print as "1.234,50".
    world.insert("ZENTRO_PEC.PESAGEM_GADO", {{"ID_PESAGEM_GADO", 1}, {"PESO_LIQUIDO", 1234.5}});
    world.exec(
        "UPDATE ZENTRO_PEC.RECEBIMENTO_GADO SET ID_PESAGEM_GADO = 1 WHERE ID_RECEBIMENTO_GADO"
        " = (SELECT MIN(ID_RECEBIMENTO_GADO) FROM ZENTRO_PEC.RECEBIMENTO_GADO)");
    // The permit number 778899 is attached to the lowest reception, with no animal documents.
    world.exec(
        "INSERT INTO ZENTRO_PEC.GTA (ID_GTA, ID_RECEBIMENTO_GADO, NUMERO_GTA) SELECT 1,"
        " MIN(ID_RECEBIMENTO_GADO), '778899' FROM ZENTRO_PEC.RECEBIMENTO_GADO");
    QTemporaryDir dir;
    struct Case {
        R relatorio;
        std::vector<const char*> shows;
        std::vector<const char*> omits;
    };
    // Text every notice must contain. "Pag.: 1" ties each notice to a first page.
    const std::vector<const char*> common = {
        "Escala de Abate",
        "ZENTRO CARNES",
        "SIF 1234",
        "Data do Abate:",
        "15/12/2026",
        "Comunicamos ao Serviço de Inspeção Federal 1234 que serão abatidos os animais abaixo "
        "discriminados:",
        "Proprietário do Lote",
        "Machos",
        "Fêmeas",
        "José da Silva",
        "Resumo do Abate",
        "TOTAL",
        "OBS:",
        "Legenda:",
        "R: Rastreados",
        "R*: Rastreados com desclassificação Pré-Abate",
        "R\"B\": Rastreados com Declaração Modelo B",
        "Inspetor da Rastreabilidade",
        "Zentro - Sistemas Corporativos - RB",
        "Usuário:",
        "Emissão:",
        "Pag.: 1"};
    // LE must not print the mark column. The trailing space keeps the check from hitting the
    // legend entry R"B":, which every notice shows.
    const Case cases[] = {
        {R::ppRelEscAbate_LB,
         {"Castrados", "Inteiros", "Bubalinos", "Observação", "R\"B\"", "Bois", "Vacas"},
         {"Linha Produção:", "Peso Vivo"}},
        {R::ppRelEscAbate_LC,
         {"Linha Produção:", "10 - Linha 10", "Peso Vivo", "1.234,50", "Qtde Cabeças", "778899",
          "Observação", "R\"B\""},
         {"Castrados", "Chegada"}},
        {R::ppRelEscAbate_LE,
         {"Linha Produção:", "1.234,50", "778899", "Chegada", "Data", "Hora Abate", "/", ":"},
         {"Observação", "R\"B\" "}},
    };
    for (const Case& c : cases) {
        auto print = printing();
        // Lays out, writes a PDF and reads its text back, so the checks cover rendering as well as
        // the dataset.
        const report::PageModel pages = report::layoutReport(print->prepara(c.relatorio));
        const QString path = dir.filePath(nomeDo(c.relatorio) + ".pdf");
        report::writePdf(pages, path);
        const QString text = report::testing::pdfText(path);
        std::vector<const char*> shows = common;
        shows.insert(shows.end(), c.shows.begin(), c.shows.end());
        for (const char* wanted : shows) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(wanted)))
                << nomeDo(c.relatorio).toStdString() << " lacks " << wanted;
        }
        for (const char* unwanted : c.omits) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(unwanted)))
                << nomeDo(c.relatorio).toStdString() << " shows " << unwanted;
        }
        // A user name follows its label.
        EXPECT_NE(pages.pages[0].item("USUARIO"), nullptr);
        EXPECT_FALSE(pages.pages[0].item("USUARIO")->text().isEmpty());
    }
}

TEST_F(EscalaComunicados, EachNoticeShowsTheLogoOfItsOwnCompanyReadOncePerScreen) {
    world.addCompany({.code = 2});
    world.addCompany({.code = 3});
    // Company 1 gets a red logo and company 2 a blue one. Company 3 keeps none.
    world.exec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = " + logoLiteral(Qt::red) +
               " WHERE CODIGO_EMPRESA = 1");
    world.exec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = " + logoLiteral(Qt::blue) +
               " WHERE CODIGO_EMPRESA = 2");
    int logosRead = 0;
    // Installed after the updates, so only reads issued while printing count. Any statement
    // mentioning LOGOTIPO adds one.
    world.database().setTrace([&logosRead](const db::TraceEntry& entry) {
        logosRead += entry.sql.find("LOGOTIPO") != std::string::npos ? 1 : 0;
    });
    struct Case {
        long long empresa;
        R relatorio;
        std::optional<QColor> logo;  // none: the company has no logo
    };
    // Company 1 is printed three times, while company 2 and company 3 are printed once each. With
    // the shared screenLogos, each company is read once, including company 3, whose absent logo
    // counts as a read too.
    const Case cases[] = {{1, R::ppRelEscAbate_LB, QColor(Qt::red)},
                          {1, R::ppRelEscAbate_LC, QColor(Qt::red)},
                          {2, R::ppRelEscAbate_LE, QColor(Qt::blue)},
                          {3, R::ppRelEscAbate_LB, std::nullopt},
                          {1, R::ppRelEscAbate_LE, QColor(Qt::red)}};
    LogotiposEscala screenLogos;
    for (const Case& c : cases) {
        auto print = printing(c.empresa, &screenLogos);
        const report::PageModel pages = report::layoutReport(print->prepara(c.relatorio));
        // at(0) throws if layout produced no page, failing the case loudly.
        const report::PageItem* logo = pages.pages.at(0).item(QStringLiteral("ppImageLogo"));
        const std::string what =
            nomeDo(c.relatorio).toStdString() + " of company " + std::to_string(c.empresa);
        if (!c.logo) {
            EXPECT_EQ(logo, nullptr) << what;
            continue;
        }
        ASSERT_NE(logo, nullptr) << what;
        // A pixel inside the image identifies which company's logo was drawn.
        EXPECT_EQ(logo->image.pixelColor(5, 5), *c.logo) << what;
        // The logo keeps its proportions (2:1).
        EXPECT_NEAR(logo->rect.width(), 2 * logo->rect.height(), 0.01) << what;
    }
    EXPECT_EQ(logosRead, 3);  // companies 1, 2 and 3, each once
    // Cleared before logosRead goes out of scope, since the trace lambda captures it by reference.
    world.database().setTrace({});
}

}  // namespace
}  // namespace zentro::schedule::testing
