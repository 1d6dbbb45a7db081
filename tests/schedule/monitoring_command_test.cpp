// The monitoring request's walk over a schedule and the export, against the stand-in and the
// monitoring service's fake.
#include <gtest/gtest.h>

#include "integrations/NicePlanetWorld.h"
#include "platform/http/HttpErrors.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/testing/ShownTexts.h"
#include "schedule/ExportacaoEscala.h"
#include "schedule/SolicitacaoMonitoramento.h"

namespace zentro::schedule {
namespace {

using integrations::testing::NicePlanetWorld;

// One schedule row: its order, the order's farm and CAR, the reception's farm and CAR.
struct Lot {
    long long order;
    long long farm;
    std::string car;
    db::Value receptionFarm;
    std::string receptionCar;
};

// Farms 10, 20 and 30 of one producer, orders 1 (farm 10) and 2 (farm 20), and a schedule
// the test fills.
struct WalkScene {
    WalkScene() {
        world.producer(5, "501");
        for (long long farm : {10, 20, 30}) {
            world.farm(farm, 5, "CAR-" + std::to_string(farm), std::to_string(500 + farm));
        }
        world.order(1, 10, 5);
        world.order(2, 20, 5);
        schedule.declareField("ID_ORDEM_COMPRA_GADO", db::FieldType::Integer);
        schedule.declareField("ID_PROPRIEDADE_RURAL", db::FieldType::Integer);
        schedule.declareField("NUMERO_CAR", db::FieldType::Text);
        schedule.declareField("ID_PROPRIEDADE_RURAL_RECEB", db::FieldType::Integer);
        schedule.declareField("NUMERO_CAR_RECEB", db::FieldType::Text);
        schedule.declareField("PRIORIDADE_SOLICITACAO", db::FieldType::Integer);
    }

    void lots(const std::vector<Lot>& rows) {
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

    std::vector<FazendaMonitorada> walk() {
        EscalaAbateQueries queries(world.database());
        SolicitacaoMonitoramento command(world.database(), queries, world.runner());
        return command.executar(schedule, NicePlanetWorld::kEmpresa);
    }

    // Farms asked for a new request and refreshed, in the order the service saw them.
    std::vector<std::string> calls() {
        std::vector<std::string> seen;
        for (const auto& request : world.requests()) {
            if (request.path == "/api/solicitacao" && request.method == "POST") {
                seen.push_back(
                    "new " + nlohmann::json::parse(request.body)["propriedade"].get<std::string>());
            } else if (request.path.rfind("/api/solicitacao/", 0) == 0) {
                seen.push_back("refresh " + request.path.substr(17));
            }
        }
        return seen;
    }

    long long requestRows() {
        return world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
            .asInteger();
    }

    NicePlanetWorld world;
    db::Query schedule;
};

class MonitoringWalk : public ::testing::Test, protected WalkScene {};

TEST_F(MonitoringWalk, EachRunOfAnOrdersLotsAsksItsFarmsOnce) {
    const Lot a{1, 10, "CAR-10", {}, ""};
    const Lot b{2, 20, "CAR-20", {}, ""};
    lots({a, a, a});
    walk();
    EXPECT_EQ(calls(), (std::vector<std::string>{"new 510"}));

    lots({a, b, a});
    const auto farms = walk();
    // Order 1's open request is refreshed (the fake answers it), then order 2 is asked, then
    // order 1 again: its newest request is answered now, so a new one is asked.
    EXPECT_EQ(calls(), (std::vector<std::string>{"new 510", "refresh 1001", "new 520", "new 510"}));
    ASSERT_EQ(farms.size(), 3u);
    EXPECT_TRUE(farms[0].atualizacao);
    EXPECT_FALSE(farms[1].atualizacao);
}

TEST_F(MonitoringWalk, ReceptionFarmIsAskedOnlyWhenItIsAnotherFarm) {
    struct Case {
        const char* name;
        db::Value receptionFarm;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"none (0)", 0LL, {"new 510"}},
        {"none (null)", db::Value(), {"new 510"}},
        {"the order's own farm", 10LL, {"new 510"}},
        {"another farm", 30LL, {"new 510", "new 530"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
    ASSERT_EQ(requestRows(), 1);
    EXPECT_EQ(world
                  .scalar("SELECT ID_SOLICITACAO || '/' || SITUACAO_SOLICITACAO || '/' ||"
                          " SITUACAO_MONITORAMENTO || '/' || ID_PROPRIEDADE_RURAL || '/' ||"
                          " ID_ORDEM_COMPRA_GADO FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
                  .asText(),
              "1001/0/0/10/1");
    EXPECT_FALSE(world
                     .scalar("SELECT USUARIO_SOLICITACAO FROM"
                             " ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO")
                     .isNull());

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
    world.fake().scriptAlways(fakes::Script::refuse("Propriedade em análise"), "/api/solicitacao");
    for (int click = 0; click < 3; ++click) {
        const auto farms = walk();
        ASSERT_EQ(farms.size(), 2u);
        EXPECT_FALSE(farms[0].gravada);
        EXPECT_EQ(farms[0].mensagem, "Propriedade em análise");
        EXPECT_EQ(farms[1].mensagem, "Monitoramento Propriedade Rural - CAR não Informado");
        // The module's own words reach the planner in the session's language; the
        // service's are shown as it gave them.
        EXPECT_EQ(
            ui::testing::unwordedMessages({QString::fromStdString(farms[1].mensagem),
                                           QStringLiteral("Ordem 2, propriedade 20: %1")
                                               .arg(QString::fromStdString(farms[0].mensagem))}),
            QStringList());
    }
    EXPECT_EQ(requestRows(), 0);
}

TEST_F(MonitoringWalk, CancelStopsTheWalkAndKeepsWhatWasStored) {
    lots({{1, 10, "CAR-10", {}, ""}, {2, 20, "CAR-20", {}, ""}});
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
    command.setAntes([&](const FazendaMonitorada& f) { asked.push_back(f.car); });
    EXPECT_THROW(command.executar(schedule, NicePlanetWorld::kEmpresa), http::TransferCancelled);
    EXPECT_EQ(asked, (std::vector<std::string>{"CAR-10", "CAR-20"}));
    EXPECT_EQ(requestRows(), 1);
    EXPECT_FALSE(queries.Q_OrdemCompraMonitoramento().active());
}

class Export : public ::testing::Test {
  protected:
    Export() {
        world.producer(5, "501");
        world.farm(10, 5, "CAR-10", "510");
        world.order(1, 10, 5);
        world.exec(
            "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, ID_ORDEM_COMPRA_GADO, DATA,"
            " SEQUENCIA) VALUES (1, 1, TO_DATE('15/12/2026','DD/MM/YYYY'), 1)");
    }
    long long history() {
        return world.scalar("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger();
    }
    NicePlanetWorld world;
    ui::testing::ScriptedDialogs dialogs{nullptr};
    const db::DateTime day = db::DateTime::date(2026, 12, 15);
};

TEST_F(Export, RunsOnlyWhenConfirmed) {
    ExportacaoEscala command(world.database(), dialogs);
    dialogs.answer(ui::DialogButton::No);
    EXPECT_FALSE(command.executar(day, 1, QStringLiteral("15/12/2026")));
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Deseja exportar a escala de abate de 15/12/2026 ?"));
    EXPECT_EQ(ui::testing::unwordedMessages({dialogs.last().text}), QStringList());
    EXPECT_EQ(history(), 0);

    dialogs.answer(ui::DialogButton::Yes);
    EXPECT_TRUE(command.executar(day, 1, QStringLiteral("15/12/2026")));
    EXPECT_EQ(history(), 1);
    EXPECT_EQ(
        world.scalar("SELECT QUANTIDADE_LOTES FROM INAC.HISTORICO_EXPORTACAO_ESCALA").asInteger(),
        1);
}

TEST_F(Export, FailureOfTheProcedureIsRaised) {
    ExportacaoEscala command(world.database(), dialogs);
    dialogs.answer(ui::DialogButton::Yes);
    EXPECT_THROW(command.executar(day, 99, QStringLiteral("15/12/2026")), std::exception);
    EXPECT_EQ(history(), 0);
}

}  // namespace
}  // namespace zentro::schedule
