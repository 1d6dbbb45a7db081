// What the update objects of the schedule row and of the monitoring requests write.
#include <gtest/gtest.h>

#include "ScheduleWorld.h"
#include "schedule/EscalaAbateQueries.h"

namespace zentro::schedule::testing {
namespace {

class MainTableUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        order = world.addOrder({.company = 1, .line = 10});
        otherOrder = world.addOrder({.company = 1, .line = 10});
        lot = world.addLot({.order = order, .sequencia = 4, .numeroLote = 7});
        queries.reopenMainTable({kSlaughterDay, 1, 10});
    }

    // Reads one column straight from the table rather than from the query's buffer, so each check
    // sees what applyUpdates and commitUpdates actually wrote. The column name is pasted into the
    // SQL text, so only the fixed names used below are passed.
    db::Value stored(const std::string& column, long long id) {
        return world.scalar(
            "SELECT " + column +
            " FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = " + std::to_string(id));
    }

    ScheduleWorld world;
    EscalaAbateQueries queries{world.database()};
    // Ids filled in SetUp; they stay zero until it runs.
    long long order = 0, otherOrder = 0, lot = 0;
};

// Five columns are changed in the buffer, but the stored row is expected to change in only three:
// OBSERVACOES, NUMERO_LOTE and EMERGENCIA. The modify statement leaves SEQUENCIA and
// ID_ORDEM_COMPRA_GADO as they were.
TEST_F(MainTableUpdateTest, ModifyWritesOnlyItsColumns) {
    db::Query& main = queries.MainTable();
    ASSERT_TRUE(main.locate("ID_LOTE_ABATE", lot));
    main.edit();
    main.field("SEQUENCIA").setValue(9);
    main.field("ID_ORDEM_COMPRA_GADO").setValue(otherOrder);
    main.field("OBSERVACOES").setValue("Lote com atraso");
    main.field("NUMERO_LOTE").setValue(12);
    main.field("EMERGENCIA").setValue(1);
    // The steps run as post, then applyUpdates, then commitUpdates, and the checks read the table
    // only after the commit.
    main.post();
    main.applyUpdates();
    main.commitUpdates();

    // The sequence was set to 9 in the buffer, but 4 from SetUp is still stored.
    EXPECT_EQ(stored("SEQUENCIA", lot).asInteger(), 4);
    // The row still points at the first order, not at otherOrder.
    EXPECT_EQ(stored("ID_ORDEM_COMPRA_GADO", lot).asInteger(), order);
    EXPECT_EQ(stored("OBSERVACOES", lot).asText(), "Lote com atraso");
    EXPECT_EQ(stored("NUMERO_LOTE", lot).asInteger(), 12);
    EXPECT_EQ(stored("EMERGENCIA", lot).asInteger(), 1);
}

// Unlike modify, the insert writes SEQUENCIA and ID_ORDEM_COMPRA_GADO, so a new lot gets the
// sequence and order given in the buffer.
TEST_F(MainTableUpdateTest, InsertWritesTheNewLot) {
    db::Query& main = queries.MainTable();
    main.append();
    main.field("ID_LOTE_ABATE").setValue(5000);
    main.field("SEQUENCIA").setValue(5);
    main.field("DATA").setValue(kSlaughterDay);
    main.field("ID_ORDEM_COMPRA_GADO").setValue(otherOrder);
    main.field("RASTREADO").setValue(0);
    main.field("SITUACAO_LOTE").setValue("C");
    main.field("NUMERO_LOTE").setValue(8);
    main.field("EMERGENCIA").setValue(0);
    main.post();
    main.applyUpdates();
    main.commitUpdates();

    EXPECT_EQ(stored("SEQUENCIA", 5000).asInteger(), 5);
    EXPECT_EQ(stored("ID_ORDEM_COMPRA_GADO", 5000).asInteger(), otherOrder);
    EXPECT_EQ(stored("SITUACAO_LOTE", 5000).asText(), "C");
    // DATA is read back as a serial number and compared with the day's serial, not as text.
    EXPECT_DOUBLE_EQ(stored("DATA", 5000).asFloat(), kSlaughterDay.toSerial());

    // Reopening with the same selection yields the lot from SetUp plus lot 5000, so the inserted
    // row carries the day, company and line the query filters on.
    queries.reopenMainTable({kSlaughterDay, 1, 10});
    EXPECT_EQ(queries.MainTable().recordCount(), 2);
}

// The lot is found by its key and deleted, and the delete is sent with the key the row was loaded
// with.
TEST_F(MainTableUpdateTest, DeleteRemovesTheLotByItsOldKey) {
    db::Query& main = queries.MainTable();
    ASSERT_TRUE(main.locate("ID_LOTE_ABATE", lot));
    main.deleteRecord();
    main.applyUpdates();
    main.commitUpdates();
    // SetUp's lot is the table's only row, so a count of zero means exactly that lot was removed.
    EXPECT_EQ(world.scalar("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE").asInteger(), 0);
}

// Three monitoring requests on one order: 3 and 5 from farm and 6 from otherFarm. Request 3
// carries the trailing values 2 and 1, which the first test expects to be labelled Respondida and
// Liberado; request 5 carries 0 and 0, labelled Em Aberto.
class MonitoringUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.addCompany({.code = 1});
        farm = world.addFarm("Fazenda Norte", "CAR-N");
        otherFarm = world.addFarm("Fazenda Sul", "CAR-S");
        order = world.addOrder({.company = 1, .line = 10, .farm = farm});
        world.addMonitoring(3, order, farm, 2, 1);
        world.addMonitoring(5, order, farm, 0, 0);
        world.addMonitoring(6, order, otherFarm, 0, 0);
    }

    ScheduleWorld world;
    EscalaAbateQueries queries{world.database()};
    long long farm = 0, otherFarm = 0, order = 0;
};

TEST_F(MonitoringUpdateTest, RequestsOfOneFarmNewestFirstWithLabels) {
    // Filtering by order and farm leaves requests 3 and 5 and drops 6. They come back with the
    // highest id first.
    queries.reopenOrdemCompraMonitoramento(order, farm);
    db::Query& requests = queries.Q_OrdemCompraMonitoramento();
    ASSERT_EQ(requests.recordCount(), 2);
    EXPECT_EQ(requests.field("id_ordem_compra_monitoramento").asInteger(), 5);
    EXPECT_EQ(requests.field("descricao_solicitacao").asText(), "Em Aberto");
    EXPECT_EQ(requests.field("numero_car").asText(), "CAR-N");
    requests.next();
    EXPECT_EQ(requests.field("id_ordem_compra_monitoramento").asInteger(), 3);
    EXPECT_EQ(requests.field("descricao_solicitacao").asText(), "Respondida");
    EXPECT_EQ(requests.field("descricao_monitoramento").asText(), "Liberado");
}

TEST_F(MonitoringUpdateTest, ModifyKeepsTheFarmAndInsertWritesIt) {
    queries.reopenOrdemCompraMonitoramento(order, farm);
    db::Query& requests = queries.Q_OrdemCompraMonitoramento();
    // edit acts on the current record. After reopening, that is the first one, request 5.
    requests.edit();
    requests.field("situacao_solicitacao").setValue(2);
    requests.field("mensagem").setValue("Respondida pelo serviço");
    // The farm is changed in the buffer, but the check at the end expects the stored farm to be
    // unchanged.
    requests.field("id_propriedade_rural").setValue(otherFarm);
    requests.post();
    requests.applyUpdates();
    requests.commitUpdates();
    EXPECT_EQ(world
                  .scalar("SELECT SITUACAO_SOLICITACAO FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"
                          " WHERE ID_ORDEM_COMPRA_MONITORAMENTO = 5")
                  .asInteger(),
              2);
    // The modify statement does not write ID_PROPRIEDADE_RURAL, so request 5 keeps farm.
    EXPECT_EQ(world
                  .scalar("SELECT ID_PROPRIEDADE_RURAL FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"
                          " WHERE ID_ORDEM_COMPRA_MONITORAMENTO = 5")
                  .asInteger(),
              farm);

    requests.append();
    requests.field("id_ordem_compra_monitoramento").setValue(9);
    requests.field("id_ordem_compra_gado").setValue(order);
    requests.field("id_solicitacao").setValue("SOL-9");
    requests.field("situacao_solicitacao").setValue(0);
    requests.field("situacao_monitoramento").setValue(0);
    // The insert does write the farm. Without it, the reopen below, which filters by farm, would
    // not find request 9.
    requests.field("id_propriedade_rural").setValue(farm);
    requests.post();
    requests.applyUpdates();
    requests.commitUpdates();
    // With the highest id first, request 9 becomes the first record, so field() reads it without
    // moving the cursor.
    queries.reopenOrdemCompraMonitoramento(order, farm);
    EXPECT_EQ(
        queries.Q_OrdemCompraMonitoramento().field("id_ordem_compra_monitoramento").asInteger(), 9);
    EXPECT_EQ(queries.Q_OrdemCompraMonitoramento().field("id_solicitacao").asText(), "SOL-9");
}

}  // namespace
}  // namespace zentro::schedule::testing
