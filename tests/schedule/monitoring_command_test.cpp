// The monitoring request's walk over a schedule and the export, against the stand-in and the
// monitoring service's fake.
#include <gtest/gtest.h>

#include <algorithm>

#include "integrations/NicePlanetWorld.h"
#include "platform/http/HttpErrors.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/ShownTexts.h"
#include "schedule/AvisoMonitoramento.h"
#include "schedule/ExportacaoEscala.h"
#include "schedule/SolicitacaoMonitoramento.h"

namespace zentro::schedule {
namespace {

using integrations::testing::NicePlanetWorld;

// One schedule row: its order, the order's farm and CAR, the reception's farm and CAR.
struct Lot {
    // The order whose run of lots makes one walked entry; consecutive rows with the same order
    // count as one run.
    long long order;
    long long farm;
    std::string car;
    // A db::Value rather than a plain number, so that a case can leave the reception farm null as
    // well as 0.
    db::Value receptionFarm;
    std::string receptionCar;
};

// Farms 10, 20 and 30 of one producer, orders 1 (farm 10) and 2 (farm 20), and a schedule
// the test fills.
struct WalkScene {
    // Each farm gets the CAR "CAR-" plus its id and the code 500 plus its id. So farm 10 gets
    // "CAR-10" and "510", and "510" is the name calls() reports for farm 10's new request.
    WalkScene() {
        world.producer(5, "501");
        for (long long farm : {10, 20, 30}) {
            world.farm(farm, 5, "CAR-" + std::to_string(farm), std::to_string(500 + farm));
        }
        world.order(1, 10, 5);
        world.order(2, 20, 5);
        // The schedule is a free-standing query, so it has no table behind it. Its fields must be
        // declared before lots() can open and append to it.
        schedule.declareField("ID_ORDEM_COMPRA_GADO", db::FieldType::Integer);
        schedule.declareField("ID_PROPRIEDADE_RURAL", db::FieldType::Integer);
        schedule.declareField("NUMERO_CAR", db::FieldType::Text);
        schedule.declareField("ID_PROPRIEDADE_RURAL_RECEB", db::FieldType::Integer);
        schedule.declareField("NUMERO_CAR_RECEB", db::FieldType::Text);
        schedule.declareField("PRIORIDADE_SOLICITACAO", db::FieldType::Integer);
    }

    // Replaces the whole schedule with the given rows. Each row gets the same
    // PRIORIDADE_SOLICITACAO, so priority never decides anything in these tests.
    void lots(const std::vector<Lot>& rows) {
        // Closing and reopening drops the rows of the last call. Without it, a second lots() call
        // in a test would append to the old schedule.
        schedule.close();
        schedule.open();
        for (const Lot& lot : rows) {
            schedule.append();
            schedule.field("ID_ORDEM_COMPRA_GADO").setValue(lot.order);
            schedule.field("ID_PROPRIEDADE_RURAL").setValue(lot.farm);
            schedule.field("NUMERO_CAR").setValue(lot.car);
            schedule.field("ID_PROPRIEDADE_RURAL_RECEB").setValue(lot.receptionFarm);
            schedule.field("NUMERO_CAR_RECEB").setValue(lot.receptionCar);
            schedule.field("PRIORIDADE_SOLICITACAO").setValue(2);
            schedule.post();
        }
    }

    // A new queries object and command are built on every walk, so nothing the command keeps
    // carries over between runs. Only the database and the fake's state do.
    std::vector<FazendaMonitorada> walk() {
        EscalaAbateQueries queries(world.database());
        SolicitacaoMonitoramento command(world.database(), queries, world.runner());
        return command.executar(schedule, NicePlanetWorld::kEmpresa);
    }

    // Farms asked for a new request and refreshed, in the order the service saw them.
    std::vector<std::string> calls() {
        std::vector<std::string> seen;
        // The fake logs every request, token and monitoring calls included. Only request creation
        // and request checks are kept here, so other traffic never shows up in the expected lists.
        for (const auto& request : world.requests()) {
            // A POST to the bare path files a new request. Its JSON body's "propriedade" is the
            // farm's code, for example "510".
            if (request.path == "/api/solicitacao" && request.method == "POST") {
                seen.push_back(
                    "new " + nlohmann::json::parse(request.body)["propriedade"].get<std::string>());
            } else if (request.path.rfind("/api/solicitacao/", 0) == 0) {
                seen.push_back("refresh " + request.path.substr(17));
            }
        }
        return seen;
    }

    // Counts every stored request row, of all farms and orders alike.
    long long requestRows() {
        return world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
            .asInteger();
    }

    NicePlanetWorld world;
    db::Query schedule;
};

// Mixes WalkScene into the fixture, so tests call lots(), walk() and calls() and use world and
// schedule directly.
class MonitoringWalk : public ::testing::Test, protected WalkScene {};

TEST_F(MonitoringWalk, EachRunOfAnOrdersLotsAsksItsFarmsOnce) {
    const Lot a{1, 10, "CAR-10", {}, ""};
    const Lot b{2, 20, "CAR-20", {}, ""};
    // Three rows of one order form a single run. A single request for farm 10 ("510") is filed,
    // not three.
    lots({a, a, a});
    walk();
    EXPECT_EQ(calls(), (std::vector<std::string>{"new 510"}));

    // Splitting order 1's lots with order 2 makes two separate runs of order 1. The walk then
    // returns three entries, one per run.
    lots({a, b, a});
    const auto farms = walk();
    // Order 1's open request is refreshed (the fake answers it), then order 2 is asked, then
    // order 1 again: its newest request is answered now, so a new one is asked.
    EXPECT_EQ(calls(), (std::vector<std::string>{"new 510", "refresh 1001", "new 520", "new 510"}));
    ASSERT_EQ(farms.size(), 3u);
    // The first entry refreshed an existing request, so atualizacao is set. Order 2's entry filed
    // a new request, so it is not.
    EXPECT_TRUE(farms[0].atualizacao);
    EXPECT_FALSE(farms[1].atualizacao);
}

TEST_F(MonitoringWalk, ReceptionFarmIsAskedOnlyWhenItIsAnotherFarm) {
    struct Case {
        const char* name;
        db::Value receptionFarm;
        std::vector<std::string> expected;
    };
    // A reception farm of 0, null or the order's own farm (10) adds no second request. Only farm
    // 30 adds "new 530", and each request asked leaves one stored row.
    const Case cases[] = {
        {"none (0)", 0LL, {"new 510"}},
        {"none (null)", db::Value(), {"new 510"}},
        {"the order's own farm", 10LL, {"new 510"}},
        {"another farm", 30LL, {"new 510", "new 530"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case, so one case's stored requests cannot turn another case's new
        // request into a refresh.
        WalkScene fresh;
        fresh.world.producer(7, "701");
        fresh.lots({{1, 10, "CAR-10", c.receptionFarm, "CAR-30"}});
        fresh.walk();
        EXPECT_EQ(fresh.calls(), c.expected);
        EXPECT_EQ(fresh.requestRows(), static_cast<long long>(c.expected.size()));
    }
}

TEST_F(MonitoringWalk, NewRequestRowThenRefreshWritesTheVerdict) {
    lots({{1, 10, "CAR-10", {}, ""}});
    walk();
    // After one walk there is exactly one row. It holds the request number, request state 0,
    // verdict 0, farm 10 and order 1, in that order.
    ASSERT_EQ(requestRows(), 1);
    EXPECT_EQ(world
                  .scalar("SELECT ID_SOLICITACAO || '/' || SITUACAO_SOLICITACAO || '/' ||"
                          " SITUACAO_MONITORAMENTO || '/' || ID_PROPRIEDADE_RURAL || '/' ||"
                          " ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
                  .asText(),
              "1001/0/0/10/1");
    // The row also records who filed the request.
    EXPECT_FALSE(world
                     .scalar("SELECT USUARIO_SOLICITACAO FROM"
                             " ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
                     .isNull());

    // The second walk refreshes the row in place rather than adding one. It fills in the answered
    // state, the monitoring id, the verdict and the conclusion time from the fake's answer.
    walk();  // the newest request is open: refreshed, answered by the fake
    ASSERT_EQ(requestRows(), 1);
    EXPECT_EQ(world
                  .scalar("SELECT SITUACAO_SOLICITACAO || '/' || ID_MONITORAMENTO || '/' ||"
                          " SITUACAO_MONITORAMENTO || '/' || TO_CHAR(DATA_CONCLUSAO,"
                          " 'DD/MM/YYYY HH24:MI') FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
                  .asText(),
              "2/TAC-1001/1/15/12/2026 09:30");

    walk();  // answered: a new request, the old row stays
    EXPECT_EQ(requestRows(), 2);
}

TEST_F(MonitoringWalk, RequestsTheServiceDidNotAcceptStoreNoRow) {
    lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "", {}, ""}});
    // scriptAlways makes every new request of this test be refused with the service's own message.
    world.fake().scriptAlways(fakes::Script::refuse("Propriedade em análise"), "/api/solicitacao");
    // Three runs in a row, each with the same outcome. A refusal leaves no row behind that would
    // change the next run into a refresh.
    for (int click = 0; click < 3; ++click) {
        const auto farms = walk();
        ASSERT_EQ(farms.size(), 2u);
        EXPECT_FALSE(farms[0].gravada);
        EXPECT_EQ(farms[0].mensagem, "Propriedade em análise");
        // Farm 20 has an empty CAR. It gets the module's own message, and the refusal text is not
        // given to it.
        EXPECT_EQ(farms[1].mensagem, "Monitoramento Propriedade Rural - CAR não Informado");
        // The module's own words reach the planner in the session's language; the
        // service's are shown as it gave them.
        EXPECT_EQ(
            ui::testing::unwordedMessages({QString::fromStdString(farms[1].mensagem),
                                           QStringLiteral("Ordem 2, propriedade 20: %1")
                                               .arg(QString::fromStdString(farms[0].mensagem))}),
            QStringList());
    }
    // Neither the refused request nor the request without a CAR is ever stored.
    EXPECT_EQ(requestRows(), 0);
}

TEST_F(MonitoringWalk, CancelStopsTheWalkAndKeepsWhatWasStored) {
    lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "CAR-20", {}, ""}});
    // Wraps the world's runner and counts each transfer. It cancels on the third one, so that the
    // walk stops in the middle of farm 20.
    struct CancelOnSecondFarm : http::TransferRunner {
        http::TransferRunner& inner;
        int requests = 0;
        explicit CancelOnSecondFarm(http::TransferRunner& r) : inner(r) {}
        http::HttpResponse run(const std::string& s, const http::HttpRequest& r) override {
            if (++requests == 3) {  // token and request of farm 10, then farm 20's token
                throw http::TransferCancelled();
            }
            return inner.run(s, r);
        }
    } runner(world.runner());
    EscalaAbateQueries queries(world.database());
    SolicitacaoMonitoramento command(world.database(), queries, runner);
    std::vector<std::string> asked;
    // The setAntes hook runs before each farm is asked. Both CARs appear, so the hook fires for
    // farm 20 before its token transfer is cancelled.
    command.setAntes([&](const FazendaMonitorada& f) { asked.push_back(f.car); });
    // The cancellation is not caught by the command. It leaves executar as the same exception
    // type.
    EXPECT_THROW(command.executar(schedule, NicePlanetWorld::kEmpresa), http::TransferCancelled);
    EXPECT_EQ(asked, (std::vector<std::string>{"CAR-10", "CAR-20"}));
    // Farm 10's row was written before the cancel and is kept.
    EXPECT_EQ(requestRows(), 1);
    // Even when leaving by an exception, the command closes its request query.
    EXPECT_FALSE(queries.Q_OrdemCompraMonitoramento().active());
}

// The request rows as "farm:id/state/verdict/monitoring/message", in the order stored.
std::vector<std::string> storedRequests(NicePlanetWorld& world) {
    db::Query query(world.database());
    query.setText(
        "SELECT ID_PROPRIEDADE_RURAL || ':' || NVL(ID_SOLICITACAO, '-') || '/' ||"
        " NVL(TO_CHAR(SITUACAO_SOLICITACAO), '-') || '/' ||"
        " NVL(TO_CHAR(SITUACAO_MONITORAMENTO), '-') || '/' || NVL(ID_MONITORAMENTO, '-') ||"
        " '/' || NVL(MENSAGEM, '-') FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"
        " ORDER BY ID_ORDEM_COMPRA_MONITORAMENTO");
    query.open();
    std::vector<std::string> rows;
    for (query.first(); !query.eof(); query.next()) {
        // The explicit std::size_t picks the field by position; a bare 0 could also match a
        // pointer parameter.
        rows.push_back(query.field(std::size_t{0}).value().asText());
    }
    return rows;
}

std::vector<std::string> requestsOfFarm10(NicePlanetWorld& world) {
    std::vector<std::string> rows = storedRequests(world);
    // Keeps the rows that start with "10:". The colon makes sure a farm such as 100 is not kept.
    std::erase_if(rows, [](const std::string& row) { return row.rfind("10:", 0) != 0; });
    return rows;
}

// No number, no request: every farm is asked on every run, none is stored, none shares a
// request with another.
TEST_F(MonitoringWalk, AnAnswerWithoutARequestNumberStoresNothing) {
    // Each case is a request number that is missing, zero, empty or not a number. All four are
    // JSON values spliced into an otherwise accepted answer.
    for (const char* id : {"null", "0", "\"\"", "\"abc\""}) {
        SCOPED_TRACE(id);
        WalkScene fresh;
        fresh.lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "CAR-20", {}, ""}});
        fresh.world.fake().scriptAlways(
            fakes::Script::plainText(std::string(R"({"insert_id":)") + id +
                                     R"(,"status_solicitacao":"2"})"),
            "/api/solicitacao");
        // Two runs per case. With nothing stored, the second run files both farms again, which
        // gives the four "new" calls expected below.
        for (int run = 0; run < 2; ++run) {
            const auto farms = fresh.walk();
            ASSERT_EQ(farms.size(), 2u);
            for (const auto& f : farms) {
                EXPECT_FALSE(f.gravada);
                EXPECT_NE(f.mensagem.find("Número de solicitação inválido"), std::string::npos)
                    << f.mensagem;
            }
        }
        EXPECT_EQ(fresh.calls(),
                  (std::vector<std::string>{"new 510", "new 520", "new 510", "new 520"}));
        EXPECT_EQ(fresh.requestRows(), 0);
    }
}

// A failed refresh leaves the request as it was, open; the farm is named; the next run reads
// the real verdict of that same request, and no other request is filed meanwhile.
TEST_F(MonitoringWalk, AFailedRefreshLeavesTheRequestOpen) {
    struct Case {
        const char* name;
        const char* path;
        fakes::Script answer;
    };
    // An oversized body, about 50,000 characters, for the answers that return a page. The message
    // checks below show that such text is cut well short of its size.
    const std::string page = "<html><body>" + std::string(50'000, 'x') + "</body></html>";
    const Case cases[] = {
        {"monitoring answers an error page", "/api/monitoramento/1001",
         fakes::Script::serverError(page)},
        {"monitoring answers an HTML page", "/api/monitoramento/1001",
         fakes::Script::plainText(page)},
        {"monitoring is empty", "/api/monitoramento/1001", fakes::Script::plainText("[]")},
        {"verdict is null", "/api/monitoramento/1001",
         fakes::Script::plainText(R"([{"situacao":null,"id":"TAC-9"}])")},
        {"request check is empty", "/api/solicitacao/1001", fakes::Script::plainText("[]")},
        {"request check answers an error page", "/api/solicitacao/1001",
         fakes::Script::serverError(page)},
        {"request state is a word", "/api/solicitacao/1001",
         fakes::Script::plainText(R"([{"status_solicitacao":"pendente"}])")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalkScene fresh;
        fresh.lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "CAR-20", {}, ""}});
        fresh.walk();
        const auto before = storedRequests(fresh.world);
        // The first walk, with no scripts, stores open requests 1001 and 1002 for farms 10 and 20.
        // The fake numbers requests in the order they are filed.
        ASSERT_EQ(before, (std::vector<std::string>{"10:1001/0/0/-/-", "20:1002/0/0/-/-"}));

        // Only farm 10's refresh path is scripted to fail. Farm 20's refresh still reaches the
        // fake's normal answer.
        fresh.world.fake().scriptAlways(c.answer, c.path);
        for (int run = 0; run < 2; ++run) {
            const auto farms = fresh.walk();
            ASSERT_EQ(farms.size(), 2u);
            EXPECT_TRUE(farms[0].atualizacao);
            EXPECT_FALSE(farms[0].gravada);
            // The failing entry still carries its request number, so the warning can name the
            // request that was not refreshed.
            EXPECT_EQ(farms[0].idSolicitacao, "1001");
            // Whatever the failed answer was, the entry's message stays under 400 characters.
            EXPECT_LT(farms[0].mensagem.size(), 400u);
            EXPECT_TRUE(farms[1].gravada);  // the walk went on to the next farm
        }
        // Farm 20's request was answered meanwhile, so it has more; farm 10 keeps its one.
        EXPECT_EQ(requestsOfFarm10(fresh.world), (std::vector<std::string>{before[0]}));

        // With the scripts gone, the next refresh of request 1001 succeeds. The row becomes
        // answered with its monitoring id, still under number 1001.
        fresh.world.fake().clearScripts();
        fresh.walk();
        EXPECT_EQ(requestsOfFarm10(fresh.world),
                  (std::vector<std::string>{"10:1001/2/1/TAC-1001/-"}));
        const auto calls = fresh.calls();
        // Farm 10's request was filed once only, by the first walk. The failed refreshes never led
        // to a new one.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "new 510"), 1);
    }
}

// An answered request of the service's own words: open (0, 1) and insufficient data (3) are
// stored from the request check alone, with the monitoring's failure or the opinion.
TEST_F(MonitoringWalk, OpenAndRejectedStatesAreStoredFromTheRequestCheck) {
    lots({{1, 10, "CAR-10", {}, ""}});
    walk();
    world.fake().script(fakes::Script::plainText(R"([{"status_solicitacao":"1"}])"),
                        "/api/solicitacao/1001");
    // A one-off 500 answer with a 100,000-character body on the monitoring call of the refreshed
    // request.
    world.fake().script(fakes::Script::serverError(std::string(100'000, 'x')),
                        "/api/monitoramento/1001");
    auto farms = walk();
    EXPECT_TRUE(farms[0].gravada);
    auto rows = storedRequests(world);
    ASSERT_EQ(rows.size(), 1u);
    // The stored row has state 1, verdict 0 and no monitoring id. Its message starts with the HTTP
    // status text and holds a cut-down body, which keeps the whole row under 400 characters.
    EXPECT_EQ(rows[0].rfind("10:1001/1/0/-/O serviço de monitoramento respondeu HTTP 500: xxx", 0),
              0u)
        << rows[0].substr(0, 200);
    EXPECT_LT(rows[0].size(), 400u);

    world.fake().script(
        fakes::Script::plainText(R"([{"status_solicitacao":"3","parecer":"CAR inválido"}])"),
        "/api/solicitacao/1001");
    // State 3 with an empty monitoring list still stores the row. The parecer text becomes both
    // the entry's and the row's message.
    world.fake().script(fakes::Script::plainText("[]"), "/api/monitoramento/1001");
    farms = walk();
    EXPECT_TRUE(farms[0].gravada);
    EXPECT_EQ(farms[0].mensagem, "CAR inválido");
    EXPECT_EQ(storedRequests(world), (std::vector<std::string>{"10:1001/3/0/-/CAR inválido"}));
    // State 3 counts as answered, so the next walk files a new request and the row count becomes
    // 2.
    walk();  // rejected: a new request
    EXPECT_EQ(requestRows(), 2);
}

// A request the service numbered is kept whatever state it named, open, so that it is
// refreshed and never filed again; a worded state never stops the walk.
TEST_F(MonitoringWalk, AWordedStateOfANewRequestIsKeptOpen) {
    lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "CAR-20", {}, ""}});
    // script answers only the next call on that path. Farm 20's request below gets the fake's
    // usual number 1001, not 4001.
    world.fake().script(
        fakes::Script::plainText(R"({"insert_id":4001,"status_solicitacao":"pendente"})"),
        "/api/solicitacao");
    const auto farms = walk();
    ASSERT_EQ(farms.size(), 2u);
    EXPECT_TRUE(farms[0].gravada);
    // The unknown state is stored as open (0), with a message that quotes the word. The walk goes
    // on to farm 20.
    EXPECT_EQ(farms[0].mensagem, "Situação de solicitação não reconhecida: \"pendente\"");
    EXPECT_TRUE(farms[1].gravada);
    EXPECT_EQ(storedRequests(world),
              (std::vector<std::string>{"10:4001/0/0/-/-", "20:1001/0/0/-/-"}));
    walk();
    // Because both rows were stored open, the second walk refreshes 4001 and 1001 and files
    // nothing new.
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"new 510", "new 520", "refresh 4001", "refresh 1001"}));
    EXPECT_EQ(storedRequests(world)[0], "10:4001/2/1/TAC-4001/-");
}

TEST_F(MonitoringWalk, NumbersTooLargeForAnIntegerAreStoredAsTheirDigits) {
    lots({{1, 10, "CAR-10", {}, ""}});
    // The request number exceeds 64 bits. It is taken as digits, and those digits are used in the
    // refresh path below.
    world.fake().script(fakes::Script::plainText(R"({"insert_id":12345678901234567890123})"),
                        "/api/solicitacao");
    walk();
    world.fake().script(
        fakes::Script::plainText(R"([{"situacao":"3","id":98765432109876543210987}])"),
        "/api/monitoramento/12345678901234567890123");
    walk();
    // Both the request number and the monitoring id come back from the stored row digit for digit.
    EXPECT_EQ(
        storedRequests(world),
        (std::vector<std::string>{"10:12345678901234567890123/2/3/98765432109876543210987/-"}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"new 510", "refresh 12345678901234567890123"}));
}

TEST(MonitoringWarning, NamesFarmsOnShortLinesAndCountsTheRest) {
    std::vector<FazendaMonitorada> farms;
    // Thirty farms, each with a 21,000-character message that holds a newline. Only farm 2 counts
    // as stored.
    for (long long i = 1; i <= 30; ++i) {
        FazendaMonitorada f;
        f.ordem = i;
        f.fazenda = 100 + i;
        f.gravada = i == 2;
        // The newline inside the message must not split the warning. It shows up as a space in
        // "<html> <body>".
        f.mensagem = "<html>\n<body>" + std::string(21'000, 'x') + "</body></html>";
        farms.push_back(f);
    }
    const QStringList lines = avisoMonitoramento(farms).split(QLatin1Char('\n'));
    // One heading line, kFazendasNoAviso named farms and one closing count line. Of the 29
    // unstored farms, 17 are counted, so 12 are named.
    ASSERT_EQ(lines.size(), 1 + kFazendasNoAviso + 1);
    EXPECT_EQ(lines.front(), QStringLiteral("Monitoramento não registrado:"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Ordem 1, propriedade 101: <html> <body>xxx")))
        << lines[1].toStdString();
    // Order 2 was stored, so the second named line jumps to order 3.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Ordem 3, propriedade 103: ")));
    for (const QString& line : lines) {
        // Every line, the cut-down messages included, fits in 160 characters.
        EXPECT_LE(line.size(), 160) << line.toStdString();
    }
    EXPECT_EQ(lines.back(), QStringLiteral("E mais 17 propriedades sem monitoramento registrado."));
    EXPECT_EQ(ui::testing::unwordedMessages({lines.back(), lines[1]}), QStringList());

    // When every farm was stored, avisoMonitoramento returns an empty text.
    farms.resize(2);
    farms[0].gravada = true;
    EXPECT_TRUE(avisoMonitoramento(farms).isEmpty());
}

class Export : public ::testing::Test {
  protected:
    // One producer, farm and order, with a single slaughter lot on the exported day. That single
    // lot is what QUANTIDADE_LOTES reports below.
    Export() {
        world.producer(5, "501");
        world.farm(10, 5, "CAR-10", "510");
        world.order(1, 10, 5);
        world.exec(
            "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA,"
            " SEQUENCIA) VALUES (1, 1, TO_DATE('15/12/2026','DD/MM/YYYY'), 1)");
    }
    // Each export done leaves one history row. The tests count those rows to tell whether the
    // export ran.
    long long history() {
        return world.scalar("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger();
    }
    NicePlanetWorld world;
    // Dialogs answer with whatever answer() queued and record what was shown. The constructor is
    // given nullptr.
    ui::testing::ScriptedDialogs dialogs{nullptr};
    const db::DateTime day = db::DateTime::date(2026, 12, 15);
};

TEST_F(Export, RunsOnlyWhenConfirmed) {
    ExportacaoEscala command(world.database(), dialogs);
    dialogs.answer(ui::DialogButton::No);
    // Declining the confirmation returns false and exports nothing, so no history row is written.
    EXPECT_FALSE(command.executar(day, 1, QStringLiteral("15/12/2026")));
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Deseja exportar a escala de abate de 15/12/2026 ?"));
    EXPECT_EQ(ui::testing::unwordedMessages({dialogs.last().text}), QStringList());
    EXPECT_EQ(history(), 0);

    dialogs.answer(ui::DialogButton::Yes);
    // Confirming runs the export and records one history row for the day's single lot.
    EXPECT_TRUE(command.executar(day, 1, QStringLiteral("15/12/2026")));
    EXPECT_EQ(history(), 1);
    EXPECT_EQ(
        world.scalar("SELECT QUANTIDADE_LOTES FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger(),
        1);
}

TEST_F(Export, FailureOfTheProcedureIsRaised) {
    // A lot of a company the procedure does not know: the command's own checks pass.
    world.exec(
        "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
        " ID_LINHA_PRODUCAO, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL) VALUES (2, 99, 1, 5,"
        " 10)");
    world.exec(
        "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA,"
        " SEQUENCIA) VALUES (2, 2, TO_DATE('15/12/2026','DD/MM/YYYY'), 1)");
    ExportacaoEscala command(world.database(), dialogs);
    dialogs.answer(ui::DialogButton::Yes);
    try {
        // The procedure's error comes out of executar as an exception that names the company.
        command.executar(day, 99, QStringLiteral("15/12/2026"));
        ADD_FAILURE() << "not raised";
    } catch (const std::exception& failure) {
        EXPECT_NE(std::string(failure.what()).find("Empresa 99"), std::string::npos)
            << failure.what();
    }
    // A failed export leaves no history row.
    EXPECT_EQ(history(), 0);
}

// The command refuses in words, before asking, what the screen's button would not offer.
TEST_F(Export, ADayIsExportedOnceOnlyWithLotsAndOnlyWhereTheInstituteIs) {
    ExportacaoEscala command(world.database(), dialogs);
    dialogs.answer(ui::DialogButton::Yes);
    // A first export of the day, so that the first case below finds that day already exported.
    ASSERT_TRUE(command.executar(day, 1, QStringLiteral("15/12/2026")));
    // The number of dialogs shown so far. Each refusal must leave it unchanged, proving that the
    // check happens before the confirmation.
    const std::size_t asked = dialogs.shown().size();
    struct Case {
        const char* name;
        db::DateTime day;
        std::string sql;
        const char* message;
    };
    // The cases run in order and their changes add up. The last case deletes the INAC user on a
    // day that also has no lots, and it still gets the user message. So the user check comes
    // before the lot check.
    const Case cases[] = {
        {"already exported", day, "", "A escala de abate de %1 já foi exportada."},
        {"no lots", db::DateTime::date(2026, 12, 16), "",
         "A escala de abate de %1 não tem lotes para exportar."},
        {"no institute", db::DateTime::date(2026, 12, 16),
         "DELETE FROM main.ALL_USERS WHERE USERNAME = 'INAC'",
         "A exportação da escala não está disponível: o usuário INAC não existe."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.sql.empty()) {
            world.exec(c.sql);
        }
        // The same date text goes to executar and into the %1 of the expected refusal.
        const QString text = QString::fromStdString(c.day.toDateText());
        dialogs.answer(ui::DialogButton::Yes);
        try {
            command.executar(c.day, 1, text);
            ADD_FAILURE() << "not refused";
        } catch (const Error& refusal) {
            QString expected = QString::fromUtf8(c.message);
            if (expected.contains(QLatin1String("%1"))) {
                expected = expected.arg(text);
            }
            EXPECT_EQ(QString::fromStdString(refusal.what()), expected);
            EXPECT_EQ(ui::testing::unwordedMessages({expected}), QStringList());
        }
        EXPECT_EQ(dialogs.shown().size(), asked);  // refused before asking
    }
    // None of the refusals added a history row. Only the first export's row remains.
    EXPECT_EQ(history(), 1);
}

}  // namespace
}  // namespace zentro::schedule
