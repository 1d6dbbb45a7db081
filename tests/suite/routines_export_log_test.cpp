/*
 * Checks routines that write history and log tables on a RoutineTest connection. Exporting a
 * schedule records one history row per date and company, with the lot count, session user and
 * clock time. The inconsistency pair copies pending findings into the recorded table and then
 * empties the pending one. The two integration log routines store keys, cut oversized answers and
 * keep their rows after the caller's transaction rolls back. That last rule runs through
 * state().replayAfterRollback, which endTransaction drains after each COMMIT or ROLLBACK.
 */
#include <gtest/gtest.h>

#include "routines_fixture.h"

namespace zentro::suite::testing {
namespace {

class ExportRoutinesTest : public RoutineTest {
  protected:
    // The lot counts asserted below (4 for company 1, 1 for company 2) come from what seedPlant
    // loads.
    void SetUp() override { seedPlant(); }
};

TEST_F(ExportRoutinesTest, ExportWritesItsHistoryRow) {
    // The routine is run only for its writes; its result is ignored.
    value("SELECT INAC__EXPORTA_ESCALA_ABATE(?1, 1)", {kDay});
    ASSERT_EQ(integer("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"
                      " WHERE DATA_ABATE = ?1 AND CODIGO_EMPRESA = 1",
                      {kDay}),
              1);
    EXPECT_EQ(integer("SELECT QUANTIDADE_LOTES FROM INAC.HISTORICO_EXPORTACAO_ESCALA"), 4);
    EXPECT_EQ(text("SELECT USUARIO FROM INAC.HISTORICO_EXPORTACAO_ESCALA"), "PLANEJADOR");
    const SqlValue at = value("SELECT DATA_EXPORTACAO FROM INAC.HISTORICO_EXPORTACAO_ESCALA");
    // DATA_EXPORTACAO is stored as a REAL serial equal to the session clock's kNow.
    EXPECT_EQ(db::DateTime::fromSerial(std::get<double>(at)), kNow);
    // A date with a time of day exports that day.
    value("SELECT INAC__EXPORTA_ESCALA_ABATE(?1, 2)", {kDay + 0.75});
    // kDay + 0.75 is 18:00 on the same day, yet the row is stored with DATA_ABATE = kDay, so the
    // time of day is dropped.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"
                      " WHERE DATA_ABATE = ?1 AND CODIGO_EMPRESA = 2 AND QUANTIDADE_LOTES = 1",
                      {kDay}),
              1);
}

TEST_F(ExportRoutinesTest, ExportOfAnUnknownCompanyIsRefusedAndWritesNothing) {
    // An unknown company and a NULL date both fail with ORA-20001, and neither leaves a history
    // row.
    EXPECT_NE(failure("SELECT INAC__EXPORTA_ESCALA_ABATE(?1, 99)", {kDay})
                  .find("ORA-20001: Empresa 99 não cadastrada."),
              std::string::npos);
    EXPECT_NE(failure("SELECT INAC__EXPORTA_ESCALA_ABATE(NULL, 1)").find("ORA-20001"),
              std::string::npos);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"), 0);
}

class InconsistencyRoutinesTest : public RoutineTest {};

TEST_F(InconsistencyRoutinesTest, RecordingCopiesThePendingFindingsAndResetForgetsThem) {
    // Two pending findings for company 1, keyed 10 and 11.
    exec(
        "INSERT INTO ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"
        " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES"
        " (1, " +
        day() +
        ", 10, 'NF', '123', 'Conta contábil não informada'),"
        " (1, " +
        day() + ", 11, 'NF', '124', 'Centro de custo inativo')");
    value("SELECT ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 2);
    EXPECT_EQ(text("SELECT DESCRICAO_ERRO FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"
                   " WHERE CHAVE = 11"),
              "Centro de custo inativo");

    // ZERA empties the pending table but leaves the recorded rows, so a second GRAVA copies
    // nothing and the count stays 2.
    value("SELECT ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), 0);
    value("SELECT ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 2);
}

class IntegrationLogRoutinesTest : public RoutineTest {
  protected:
    // Every argument is fixed except the key and the situation; the first is the resource id 5 and
    // the last two are 0.
    void log(const std::string& key, const std::string& situation = "Executada") {
        value(
            "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 0)",
            {std::int64_t{5}, std::string("enviarEscalaAbate (Data Abate)"), key, situation,
             std::string("{\"lotes\":[]}"), std::string("{\"result\":true}"), std::string("OK")});
    }

    // What the suite's driver does when a transaction ends.
    void endTransaction(bool committed) {
        // The queue is moved out and then cleared, so it is empty for the next transaction even
        // after a commit, where its replays are dropped unrun; only after a rollback does each
        // replay write its row again on db().
        exec(committed ? "COMMIT" : "ROLLBACK");
        auto replays = std::move(state().replayAfterRollback);
        state().replayAfterRollback.clear();
        if (!committed) {
            for (auto& replay : replays) {
                replay(db());
            }
        }
    }

    std::int64_t rows() { return integer("SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"); }
};

TEST_F(IntegrationLogRoutinesTest, KeyGoesToTheNumberOrTheTextColumn) {
    // A date-like key lands in CHAVE_CARACTER with CHAVE NULL, while a numeric key lands in CHAVE.
    log("10/05/2024");
    log("12345");
    EXPECT_EQ(text("SELECT CHAVE_CARACTER FROM ZENTRO_MAT.INTEGRACAO_LOG WHERE CHAVE IS NULL"),
              "10/05/2024");
    EXPECT_EQ(integer("SELECT CHAVE FROM ZENTRO_MAT.INTEGRACAO_LOG WHERE CHAVE_CARACTER IS NULL"),
              12345);
    // USUARIO is the session login, and the resource id and the two zero flags are stored as
    // passed.
    EXPECT_EQ(
        text("SELECT SITUACAO || '|' || IDENTIFICADOR || '|' || USUARIO || '|' ||"
             " ID_INTEGRACAO_RECURSO || '|' || RESOLVE_PENDENCIA || '|' ||"
             " ID_CORVANEAPI_CONTINGENCIA FROM ZENTRO_MAT.INTEGRACAO_LOG WHERE CHAVE = 12345"),
        "Executada|enviarEscalaAbate (Data Abate)|PLANEJADOR|5|0|0");
    // A call outside a transaction queues no replay.
    EXPECT_TRUE(state().replayAfterRollback.empty());  // nothing to replay outside a transaction
}

TEST_F(IntegrationLogRoutinesTest, RowStaysWhenTheCallersTransactionRollsBack) {
    exec("BEGIN");
    // This insert is the caller's own work, which the rollback must undo.
    exec("INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Temporária')");
    log("10/05/2024", "Falha na Execução");
    // The id is kept so the replayed row can be checked to return with the same key.
    const std::int64_t id = integer("SELECT ID_INTEGRACAO_LOG FROM ZENTRO_MAT.INTEGRACAO_LOG");
    endTransaction(false);

    // After the rollback the replay restores the log row, with its id and situation, while the
    // company insert stays undone.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(integer("SELECT ID_INTEGRACAO_LOG FROM ZENTRO_MAT.INTEGRACAO_LOG"), id);
    EXPECT_EQ(text("SELECT SITUACAO FROM ZENTRO_MAT.INTEGRACAO_LOG"), "Falha na Execução");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA"), 0);  // the caller's work is gone

    // The next call still gets a key different from the replayed row's, so a second row is added.
    log("11/05/2024");  // the next row takes a new key
    EXPECT_EQ(rows(), 2);
}

TEST_F(IntegrationLogRoutinesTest, CommittedRowIsWrittenOnce) {
    exec("BEGIN");
    log("10/05/2024");
    // Inside a transaction the call queues a replay in case the transaction rolls back.
    EXPECT_FALSE(state().replayAfterRollback.empty());
    endTransaction(true);
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(state().replayAfterRollback.empty());

    // Replays that find their row in place add nothing.
    exec("BEGIN");
    log("12/05/2024");
    exec("COMMIT");
    // Running replays after a commit, when their row already exists, must not duplicate it.
    for (auto& replay : state().replayAfterRollback) {
        replay(db());
    }
    state().replayAfterRollback.clear();
    EXPECT_EQ(rows(), 2);
}

TEST_F(IntegrationLogRoutinesTest, EcotraceRowStaysWhenTheCallersTransactionRollsBack) {
    exec("BEGIN");
    value(
        "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG_ECOTRACE(?1, ?2, ?3, ?4, ?5, ?6, ?7, "
        "?8)",
        {std::int64_t{8}, std::string("10/05/2024  08:30:00"),
         std::string("Data da Escala: 10/05/2024"), std::int64_t{8},
         std::string("Falha na Execução"), std::string("[]"), std::string("{\"success\":false}"),
         std::string("x")});
    // The second log routine keeps its row through a rollback in the same way.
    endTransaction(false);
    EXPECT_EQ(text("SELECT DATA_HORA || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO"
                   " FROM ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE"),
              "10/05/2024  08:30:00|Data da Escala: 10/05/2024|8|Falha na Execução");
}

// A service that answers megabytes leaves an excerpt in the log, marked as cut; what
// fits is kept whole.
TEST_F(IntegrationLogRoutinesTest, AnAnswerPastTheExcerptIsKeptCutAndMarked) {
    // "ç" is two bytes: the cut never splits it.
    const std::string huge = std::string(65535, 'a') + "ç" + std::string(1024 * 1024, 'b');
    // Both answer arguments get the oversized text, while the request JSON stays short.
    value("SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 0)",
          {std::int64_t{5}, std::string("enviarEscalaAbate (Data Abate)"), std::string("1"),
           std::string("Falha na Execução"), std::string("{\"lotes\":[]}"), huge, huge});
    value(
        "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG_ECOTRACE(?1, ?2, ?3, ?4, ?5, ?6, ?7, "
        "?8)",
        {std::int64_t{8}, std::string("10/05/2024  08:30:00"), std::string("Escala"),
         std::int64_t{8}, std::string("Falha na Execução"), std::string("[]"), huge, huge});
    // 65536 bytes fit, as the second half shows, but the two-byte ç would take bytes 65536 and
    // 65537, so the cut stops before it. The marker reports the full size in bytes.
    const std::string expected =
        std::string(65535, 'a') + "… [cortado: " + std::to_string(huge.size()) + " bytes no total]";
    for (const char* column : {"JSON_RETORNO", "MENSAGEM_RETORNO"}) {
        for (const char* table : {"INTEGRACAO_LOG", "INTEGRACAO_LOG_ECOTRACE"}) {
            SCOPED_TRACE(std::string(table) + "." + column);
            EXPECT_EQ(text(std::string("SELECT ") + column + " FROM ZENTRO_MAT." + table),
                      expected);
        }
    }
    EXPECT_EQ(text("SELECT JSON_ENVIO FROM ZENTRO_MAT.INTEGRACAO_LOG"), "{\"lotes\":[]}");

    // The table is emptied so the read below sees only the new row.
    exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_LOG");
    // Exactly 65536 bytes are stored whole, with no marker.
    const std::string fits(65536, 'c');
    value("SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, 0)",
          {std::int64_t{5}, std::string("x"), std::string("2"), std::string("Executada"),
           std::string("{}"), fits, std::string("OK")});
    EXPECT_EQ(text("SELECT JSON_RETORNO FROM ZENTRO_MAT.INTEGRACAO_LOG"), fits);
}

}  // namespace
}  // namespace zentro::suite::testing
