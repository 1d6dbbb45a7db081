// The schedule screen's monitoring request and export, against the monitoring service's fake.
#include <QDateEdit>
#include <QTest>

#include "fakes/FakeServices.h"
#include "platform/http/SyncTransferRunner.h"
#include "platform/ui/SpeedButton.h"
#include "screen_fixture.h"

namespace zentro::schedule::testing {
namespace {

class ScreenMonitoring : public ScreenTest {
  protected:
    // The fixture gives each test one company, a running "niceplanet" fake, an integration row
    // with id 30 that points at that fake, its four resources, and the company setting that turns
    // the integration on. It also adds one order of a rancher on a farm, with one lot on
    // kSlaughterDay.
    ScreenMonitoring() {
        world.addCompany({});
        fakes.start({"niceplanet"});
        // The fake is started before its url() is read. The integration row stores that URL, so
        // every request the screen sends reaches the fake.
        const std::string url = fakes.server("niceplanet").url();
        world.exec(
            "INSERT INTO ZENTRO_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO,"
            " SENHA, DOMINIO) VALUES (30, 'SMGEO', '" +
            url + "', 'u', 's', 'd')");
        // Two resource names share the path /api/solicitacao, so the request and its follow-up
        // query go to the same endpoint on the fake.
        const std::pair<const char*, const char*> resources[] = {
            {"autenticacao", "/api/autenticacao"},
            {"solicitacao", "/api/solicitacao"},
            {"solicitacao_consulta", "/api/solicitacao"},
            {"monitoramento", "/api/monitoramento"}};
        // The pre-increment in the loop makes the resource ids 101 to 104. Each resource is tied
        // to integration 30 by the second column.
        long long id = 100;
        for (const auto& [name, path] : resources) {
            world.exec("INSERT INTO ZENTRO_MAT.INTEGRACAO_RECURSO VALUES (" + std::to_string(++id) +
                       ", 30, '" + name + "', '" + path + "')");
        }
        // NICEPLANET_ID_API 30 ties company 1 to the integration row above.
        // UTILIZA_INTEGRACAO_NICEPLANET = 1 is the switch that turns the integration on.
        world.exec(
            "INSERT INTO ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA,"
            " UTILIZA_INTEGRACAO_NICEPLANET, NICEPLANET_CODIGO_UNIDADE, NICEPLANET_ID_API)"
            " VALUES (1, 1, 'UN-01', 30)");
        owner = world.addEntity("Ana Fagundes");
        world.exec("INSERT INTO ZENTRO_PEC.PECUARISTA (ID_ENTIDADE, ID_INTEGRACAO) VALUES (" +
                   std::to_string(owner) + ", '501')");
        farm = world.addFarm("Fazenda Boa Vista", "MT-123");
        // The UPDATE has no WHERE clause, so every farm gets code '555'. That holds only while
        // this fixture adds a single farm.
        world.exec("UPDATE ZENTRO_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = '555'");
        OrderSpec order;
        order.owner = owner;
        order.farm = farm;
        world.addLot({world.addOrder(order), 1, 1, kSlaughterDay});
        // SyncTransferRunner runs the screen's transfers, so the fake's answers are in place by
        // the time each click() returns. The assertions that follow each click depend on this.
        options.transferencias = [](QWidget*) {
            return std::make_unique<http::SyncTransferRunner>();
        };
    }

    fakes::FakeServices fakes;
    // The ids are kept so a test can add more orders for the same rancher and farm.
    long long owner = 0;
    long long farm = 0;
};

// The first click sends the request, and the fake answers with request 1001, status "Em Aberto".
// The second click finds that request open, asks again, and gets the monitoring id and "Liberado".
TEST_F(ScreenMonitoring, TheBandShowsTheAnswerAfterTheRequest) {
    TF_AlteraEscalaAbate& screen = showScreen();
    ASSERT_TRUE(screen.btnSolicitarMonitoramento()->isVisible());
    ASSERT_TRUE(screen.btnSolicitarMonitoramento()->isEnabled());
    screen.btnSolicitarMonitoramento()->click();
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(screen.MainTable().field("id_solicitacao").value().asText(), "1001");
    EXPECT_EQ(screen.MainTable().field("descricao_solicitacao").value().asText(), "Em Aberto");

    screen.btnSolicitarMonitoramento()->click();  // open: refreshed and answered
    EXPECT_EQ(screen.MainTable().field("ID_MONITORAMENTO").value().asText(), "TAC-1001");
    EXPECT_EQ(screen.MainTable().field("DESCRICAO_MONITORAMENTO").value().asText(), "Liberado");
}

TEST_F(ScreenMonitoring, FarmsWithoutAnAnswerAreNamedAtTheEnd) {
    // Every call to /api/solicitacao is refused. The reason must reach the planner in a dialog,
    // and no monitoring row may be written.
    fakes.server("niceplanet")
        .scriptAlways(fakes::Script::refuse("Fora do domínio"), "/api/solicitacao");
    TF_AlteraEscalaAbate& screen = showScreen();
    screen.btnSolicitarMonitoramento()->click();
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_TRUE(dialogs->last().text.contains(QStringLiteral("Fora do domínio")));
    EXPECT_EQ(
        world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO").asInteger(), 0);
}

// A page of an error answer is quoted by a short line: the warning stays within the screen.
TEST_F(ScreenMonitoring, AnErrorPageIsQuotedByAShortLine) {
    // The page is over 21,000 characters long and contains newlines. The fake sends it with status
    // 500 even though the page's title says 502, so the quoted line carries the status of the
    // answer, not the page's text.
    const std::string page = "<html>\n<head><title>502 Bad Gateway</title></head>\n<body>" +
                             std::string(21'000, 'x') + "</body>\n</html>";
    fakes.server("niceplanet").scriptAlways(fakes::Script::serverError(page), "/api/solicitacao");
    TF_AlteraEscalaAbate& screen = showScreen();
    screen.btnSolicitarMonitoramento()->click();
    ASSERT_FALSE(dialogs->shown().empty());
    const QString text = dialogs->last().text;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Exactly two lines means the page's own newlines were turned into spaces, as the "<html>
    // <head>" check below shows.
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("HTTP 500: <html> <head><title>502 Bad Gateway")))
        << text.toStdString();
    // 160 characters is the limit on the quoted line, which keeps the warning small whatever the
    // page's length.
    EXPECT_LE(lines[1].size(), 160);
    EXPECT_EQ(
        world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO").asInteger(), 0);
}

// The orders asked about are those of the day on screen: a day stepped to and not yet
// searched is searched first.
TEST_F(ScreenMonitoring, TheRequestAsksAboutTheDayShownAfterAStep) {
    OrderSpec pedido;
    pedido.owner = owner;
    pedido.farm = farm;
    // A second order with its lot on 16/12/2026, one day apart from the fixture's lot.
    const long long nextDayOrder = world.addOrder(pedido);
    world.addLot({nextDayOrder, 1, 2, db::DateTime::date(2026, 12, 16)});
    TF_AlteraEscalaAbate& screen = showScreen();
    // The Up key on the day section moves the date forward one day without running a search.
    screen.AdrockDateTimeEdit1()->setFocus(Qt::TabFocusReason);
    screen.AdrockDateTimeEdit1()->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(screen.AdrockDateTimeEdit1(), Qt::Key_Up);

    screen.btnSolicitarMonitoramento()->click();

    EXPECT_TRUE(errors.texts.empty());
    // selecaoPesquisada holds the date of the last search. It reads 16/12/2026, so the click
    // searched the stepped-to day before sending the request.
    EXPECT_EQ(screen.selecaoPesquisada().date.toDateText(), "16/12/2026");
    const std::string requests =
        "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_GADO ";
    const std::string nextDay = std::to_string(nextDayOrder);
    EXPECT_GE(world.scalar(requests + "= " + nextDay).asInteger(), 1);
    // Counting the rows for every other order proves the fixture's lot, from the earlier day, was
    // not asked about.
    EXPECT_EQ(world.scalar(requests + "<> " + nextDay).asInteger(), 0) << "nor the day before";
    EXPECT_EQ(screen.MainTable().field("id_solicitacao").value().asText(), "1001");
}

TEST_F(ScreenMonitoring, ExportTakesTheDayOnScreenAndLocksEditing) {
    TF_AlteraEscalaAbate& screen = showScreen();
    // A date set and not yet searched is searched first: an empty day has nothing to
    // export, and the planner is asked nothing.
    screen.AdrockDateTimeEdit1()->setDate(QDate(2026, 12, 20));
    // The unsearched date 20/12/2026 is searched first. With no lots the export stops before any
    // confirmation, writes no history row, and leaves export disabled.
    screen.b_Exportar()->click();
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(screen.selecaoPesquisada().date.toDateText(), "20/12/2026");
    EXPECT_EQ(screen.MainTable().recordCount(), 0);
    EXPECT_FALSE(screen.b_Exportar()->isEnabled());
    EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger(), 0);

    screen.AdrockDateTimeEdit1()->setDate(QDate(2026, 12, 15));
    screen.B_LocalizaClick();
    ASSERT_TRUE(screen.b_Exportar()->isEnabled());
    // The answer is queued before the click because the confirmation dialog opens during the
    // click.
    dialogs->answer(ui::DialogButton::Yes);
    screen.b_Exportar()->click();
    EXPECT_EQ(dialogs->last().text,
              QStringLiteral("Deseja exportar a escala de abate de 15/12/2026 ?"));
    EXPECT_EQ(world
                  .scalar("SELECT TO_CHAR(DATA_ABATE, 'DD/MM/YYYY') FROM"
                          " INAC.HISTORICO_EXPORTACAO_ESCALA")
                  .asText(),
              "15/12/2026");
    // After an export the day is locked: new, edit and a second export are all disabled.
    EXPECT_FALSE(screen.B_Novo()->isEnabled());
    EXPECT_FALSE(screen.B_Altera()->isEnabled());
    EXPECT_FALSE(screen.b_Exportar()->isEnabled());
}

// Answering No to the confirmation writes no history row and leaves export available for another
// try.
TEST_F(ScreenMonitoring, ExportAnsweredNoRunsNothing) {
    TF_AlteraEscalaAbate& screen = showScreen();
    screen.B_LocalizaClick();
    dialogs->answer(ui::DialogButton::No);
    screen.b_Exportar()->click();
    EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger(), 0);
    EXPECT_TRUE(screen.b_Exportar()->isEnabled());
}

}  // namespace
}  // namespace zentro::schedule::testing
