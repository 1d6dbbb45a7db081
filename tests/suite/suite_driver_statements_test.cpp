/*
 * Checks that each SQL text in a fixed list of the module's statements, once adapted by
 * SuiteDriver, gives steps that SQLite can prepare on a fresh SuiteConnection. Preparing compiles
 * a statement without running it. So the test catches unknown tables, columns and functions and
 * wrong argument counts, but not failures at run time or wrong results. The list mixes selects, an
 * update, a delete and BEGIN...END blocks, with named and numbered binds, comments inside the SQL,
 * quoted aliases and sequence NEXTVAL calls, so a wide range of the driver's rewrites is
 * exercised.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

// The module's statements, adapted by the driver, must be statements the stand-in can
// prepare: every table, column, routine and argument count they name exists.
namespace zentro::suite::testing {
namespace {

// The texts are kept as written, with odd spacing, line breaks and trailing blanks, because the
// driver has to cope with them as they come. Adjacent string literals join into one, so an entry
// split over several source lines is still a single element.
const char* const kModuleStatements[] = {
    "select RAZAO_SOCIAL NOME from ZENTRO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
    "SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = "
    "ZENTRO.PKG_ZENTRO.GET_EMPRESA",
    "select user \"USER\" from dual",
    "select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual",
    "SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL",
    "SELECT SYSDATE \"Data\" FROM DUAL",
    "select * from zentro.zentro_session where name like '*BDE*%' order by n_value",
    "delete zentro.zentro_session where name like '*BDE*%'",
    "select zentro.pkg_erro.mensagem_erro(:1) mensagem from dual",
    "SELECT NVL(zentro.pkg_zentro.get_NO_INSERT,0) NO_INSERT, "
    "NVL(zentro.pkg_zentro.get_NO_UPDATE,0) "
    "NO_UPDATE, NVL(zentro.pkg_zentro.get_NO_DELETE,0) NO_DELETE from DUAL",
    "select  rpad(' ',2) conector, \n           rpad(' ',30) campo,\n           rpad(' ',15) "
    "operador,\n           rpad(' ',40) valor1,\n           rpad(' ',40) valor2\n    from dual\n"
    "where 1 = 0",
    "select /*PRG#3281*/ * from(\nselect e.codigo_empresa,\n          e.codigo_empresa||' - '|| "
    "e.razao_social descricao\n  from zentro_fis.empresa e\nwhere ZENTRO.PERMISSAO_EMPRESA( "
    "e.codigo_empresa) = 1\n)order by codigo_empresa, descricao",
    "select /*PRG#3281*/ max(sequencia)  sequencia\n  from zentro_pec.lote_abate l,\n       "
    "zentro_pec.Ordem_Compra_Gado o\nwhere l.data = :data\n  AND l.id_ordem_compra_gado = "
    "o.id_ordem_compra_gado\n  and o.codigo_empresa = :codigo_empresa\n  AND O.ID_LINHA_PRODUCAO   "
    " "
    "= DECODE(:ID_LINHA_PRODUCAO,0,O.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)",
    "SELECT NVL(UTILIZA_FECHAMENTO_PREVISAO, 0) UTILIZA_FECHAMENTO_PREVISAO ,\n      "
    "P.UTILIZA_INTEGRACAO_NICEPLANET ,\n      p.NICEPLANET_CODIGO_UNIDADE\n  FROM "
    "ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P\n  WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA ",
    "Select /*PRG#3281*/ *\n  From All_users\n Where username = 'INAC'",
    "SELECT /*PRG#3282*/ SUM( DECODE(E.Sexo, 'M', L.Quantidade,0) ) TOTAL_BOI,\n       SUM( "
    "DECODE(E.Sexo, 'F', L.Quantidade,0) ) TOTAL_VACA,\n       SUM(L.Quantidade) TOTAL_GERAL\n  "
    "FROM "
    "ZENTRO_PEC.Item_Recebimento_Gado I,\n       ZENTRO_PEC.Recebimento_Gado R,\n       "
    "ZENTRO_PEC.Ordem_Compra_Gado O,\n       ZENTRO_PEC.Especie_Gado E,\n       "
    "ZENTRO_PEC.Lote_Abate_Curral L\n WHERE (R.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n   "
    "AND  I.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO\n   AND  L.ID_LOTE_ABATE = "
    "L.ID_LOTE_ABATE\n   AND  L.ID_ITEM_RECEBIMENTO_GADO = I.ID_ITEM_RECEBIMENTO_GADO\n   AND  "
    "E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)\n   AND L.ID_LOTE_ABATE = :LOTE_ABATE",
    "SELECT /*PRG#3282*/ a.encerrado FROM zentro_pec.acerto a\n WHERE a.id_ordem_compra_gado = "
    ":id_ordem_compra_gado\n   AND a.encerrado = 1\n   AND a.cancelado = 0\n   AND nvl((SELECT "
    "DISTINCT 0 FROM zentro_pec.acerto_lote al\n             WHERE al.id_acerto = a.id_acerto),1) "
    "= 0",
    "SELECT /*PRG#3282*/ zentro_pec.pkg_lote_abate.numero_lote(:id_ordem_compra, :pecuarista, "
    ":id_propriedade_rural, :situacao_lote, :numero_lote, :rastreado, :id_lote_abate, :data_abate) "
    "numero_lote FROM dual",
    "update /*PRG#3282*/ zentro_pec.lote_abate_curral\n   set id_lote_abate = :lote_abate\n where "
    "id_lote_abate_curral = :lote_abate_curral",
    " SELECT COUNT(*) Liberado\n   FROM ZENTRO_PEC.LOTE_ABATE L\n  WHERE L.ID_LOTE_ABATE = "
    ":ID_LOTE_ABATE\n    AND L.DATA_LIBERACAO_FAT IS NOT NULL\n    AND EXISTS (SELECT "
    "ID_LOTE_ABATE\n                  FROM ZENTRO_PEC.LOTE_ABATE_PRECO LAP\n                 WHERE "
    "LAP.ID_LOTE_ABATE = L.ID_LOTE_ABATE)",
    " SELECT /*PRG#3282*/ D.SIGLA \"Sigla\",          D.DESCRICAO \"Descrição\"    FROM "
    "ZENTRO_PEC.DESTINO_ABATE D   WHERE TIPO_DESTINO = 'P'    AND NVL(D.ATIVO,1) = 1 ",
    "BEGIN ZENTRO.SET_NLS_PARAMETERS; END;",
    "BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;",
    "begin\n  zentro_pec.pkg_lote_abate.refazer_seq_numero_lote(:data_abate, :codigo_empresa, "
    ":id_linha_producao);\n  commit;\nend;",
    "BEGIN\nZENTRO_PEC.PKG_LOTE_ABATE.RETARDA_ABATE(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, "
    ":ID_LINHA_PRODUCAO);\nCOMMIT;\nEND;",
    " BEGIN \nDELETE FROM zentro_pec.lote_abate_preco  \n  WHERE id_lote_abate = :ID_LOTE_ABATE; "
    "\n "
    "END ; ",
    "BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
    " BEGIN \n   zentro_pec.pkg_lote_abate_curral.atualiza_lote_abate_preco(:p_id_lote_abate,"
    ":peso_morto, :id_linha_producao); \n   COMMIT; \n end;      ",
    "BEGIN \n  INAC.Exporta_Escala_Abate(:Data_Abate, :Codigo_Empresa); \n END; ",
    " begin \n zentro_pec.pkg_lote_abate.desfaz_fechamento_escala(:codigo_empresa, :data_abate, "
    ":id_linha_producao); \n end; ",
};

TEST(SuiteDriverStatementsTest, TheModulesStatementsPrepareOnTheStandIn) {
    // Nothing is bound or stepped, only prepared, so placeholders such as :empresa or :1 need no
    // values.
    SuiteDriver driver;
    SuiteConnection connection;
    for (const char* sql : kModuleStatements) {
        // One statement may become several steps, and each is prepared on its own on the same
        // connection.
        for (const auto& step : driver.adapt(sql)->steps) {
            // Steps that carry no SQL text are skipped rather than prepared.
            if (step.sql.empty()) {
                continue;
            }
            sqlite3_stmt* stmt = nullptr;
            // -1 lets SQLite read up to the terminating NUL. With a null tail pointer only the
            // first statement in the text is compiled and anything after it is ignored, so a step
            // holding two statements has only its first checked.
            const int rc =
                sqlite3_prepare_v2(connection.handle(), step.sql.c_str(), -1, &stmt, nullptr);
            // EXPECT rather than ASSERT keeps the loop going, so one run reports every failing
            // step, each with SQLite's message and the adapted SQL.
            EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(connection.handle()) << "\n" << step.sql;
            // Finalize runs whether or not preparation worked. On failure stmt stays null, and
            // finalizing null does nothing.
            sqlite3_finalize(stmt);
        }
    }
}

}  // namespace
}  // namespace zentro::suite::testing
