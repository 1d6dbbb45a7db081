/*
 * Checks how adaptOracleStatement turns anonymous PL/SQL blocks into steps, rendered as strings by
 * describe, and how it refuses the rest with a db::DatabaseError naming the construct. The
 * accepted cases show the rules: a routine PKG.NAME or SCHEMA.PKG.NAME becomes a SELECT of its
 * upper-cased name joined by double underscores, with () added when arguments are absent; DELETE
 * gains FROM; SYSDATE becomes SYSDATE(); NULL; disappears; and IF ... ELSE ... END IF becomes IF,
 * ELSE and END IF steps around a CASE select yielding 1 or 0. Refusals keep the whole input in
 * statement().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/dialect/OracleDialect.h"
#include "suite/dialect_test_support.h"

namespace zentro::suite::testing {
namespace {

// The Oracle text and its expected steps; in the refusal test the vector holds only the expected
// error message.
struct BlockCase {
    const char* oracle;
    std::vector<std::string> steps;
};

TEST(DialectBlockTest, TranslatesTheModulesAnonymousBlocks) {
    // Inputs vary case, spacing, newlines and "END ;", and each statement loses its trailing
    // semicolon; the semicolon inside 'a;b' does not split the statement, and a block holding only
    // a comment and NULL; yields no steps.
    const BlockCase cases[] = {
        {"BEGIN ZENTRO.SET_NLS_PARAMETERS; END;", {"SQL SELECT ZENTRO__SET_NLS_PARAMETERS()"}},
        {"BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;",
         {"SQL SELECT ZENTRO__PKG_ZENTRO__SET_EMPRESA(:empresa)"}},
        {"begin\n  zentro_pec.pkg_lote_abate.refazer_seq_numero_lote(:data_abate, :codigo_empresa, "
         ":id_linha_producao);\n  commit;\nend;",
         {"SQL SELECT ZENTRO_PEC__PKG_LOTE_ABATE__REFAZER_SEQ_NUMERO_LOTE(:data_abate, "
          ":codigo_empresa, :id_linha_producao)",
          "COMMIT"}},
        // A routine that commits by itself, then the block's COMMIT: one commit.
        {"BEGIN\nZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, "
         ":ID_LINHA_PRODUCAO);\nCOMMIT;\nEND;",
         {"SQL SELECT ZENTRO_PEC__PKG_LOTE_ABATE__ADIANTA_ABATE(:ID_LOTE_ABATE, :DATA, "
          ":CODIGO_EMPRESA, :ID_LINHA_PRODUCAO)",
          "COMMIT"}},
        {" BEGIN \n   zentro_pec.pkg_lote_abate_curral.atualiza_lote_abate_preco(:p_id_lote_abate,"
         ":peso_morto, :id_linha_producao); \n   COMMIT; \n end;      ",
         {"SQL SELECT "
          "ZENTRO_PEC__PKG_LOTE_ABATE_CURRAL__ATUALIZA_LOTE_ABATE_PRECO(:p_id_lote_abate,"
          ":peso_morto, :id_linha_producao)",
          "COMMIT"}},
        {" BEGIN \nDELETE FROM zentro_pec.lote_abate_preco  \n  WHERE id_lote_abate = "
         ":ID_LOTE_ABATE; "
         "\n END ; ",
         {"SQL DELETE FROM zentro_pec.lote_abate_preco  \n  WHERE id_lote_abate = :ID_LOTE_ABATE"}},
        {"BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
         "ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
         {"SQL SELECT ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()",
          "SQL DELETE FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"}},
        {"BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
         {"SQL SELECT ZENTRO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()"}},
        {"BEGIN \n  INAC.Exporta_Escala_Abate(:Data_Abate, :Codigo_Empresa); \n END; ",
         {"SQL SELECT INAC__EXPORTA_ESCALA_ABATE(:Data_Abate, :Codigo_Empresa)"}},
        {" begin \n zentro_pec.pkg_lote_abate.desfaz_fechamento_escala(:codigo_empresa, "
         ":data_abate, :id_linha_producao); \n end; ",
         {"SQL SELECT ZENTRO_PEC__PKG_LOTE_ABATE__DESFAZ_FECHAMENTO_ESCALA(:codigo_empresa, "
          ":data_abate, :id_linha_producao)"}},
        // The closing block with the forecast update under a condition.
        {" begin \n   zentro_pec.pkg_lote_abate.fechar_escala(:codigo_empresa, :data_abate, "
         ":id_linha_producao); \n   IF :UTILIZA_FECHAMENTO_PREVISAO = 1 THEN \n"
         "UPDATE ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA SET SITUACAO = "
         "ZENTRO_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA(0 ,:DATA_ABATE , "
         ":CODIGO_EMPRESA) WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND DATA = :DATA_ABATE "
         "AND ID_PREVISAO_ESCALA_ABATE IN (SELECT PEA.ID_PREVISAO_ESCALA_ABATE FROM "
         "ZENTRO_FIN.PREVISAO_ESCALA_ABATE PEA WHERE PEA.PERIODO = TRUNC(:DATA_ABATE, 'MM'));\n"
         "   END IF;\n end; ",
         {"SQL SELECT ZENTRO_PEC__PKG_LOTE_ABATE__FECHAR_ESCALA(:codigo_empresa, :data_abate, "
          ":id_linha_producao)",
          "IF SELECT CASE WHEN :UTILIZA_FECHAMENTO_PREVISAO = 1 THEN 1 ELSE 0 END",
          "SQL UPDATE ZENTRO_FIN.PREVISAO_ESCALA_EMPRESA SET SITUACAO = "
          "ZENTRO_PEC__PKG_ESCALA_ORDEM_COMPRA__SITUACAO_PREVISAO_EMPRESA(0 ,:DATA_ABATE , "
          ":CODIGO_EMPRESA) WHERE CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND DATA = :DATA_ABATE "
          "AND ID_PREVISAO_ESCALA_ABATE IN (SELECT PEA.ID_PREVISAO_ESCALA_ABATE FROM "
          "ZENTRO_FIN.PREVISAO_ESCALA_ABATE PEA WHERE PEA.PERIODO = TRUNC(:DATA_ABATE, 'MM'))",
          "END IF"}},
        {"BEGIN IF :A = 1 AND SYSDATE > :D THEN DELETE X WHERE Y = 1; NULL; ELSE UPDATE X SET Y = "
         "'a;b'; COMMIT; END IF; END;",
         {"IF SELECT CASE WHEN :A = 1 AND SYSDATE() > :D THEN 1 ELSE 0 END",
          "SQL DELETE FROM X WHERE Y = 1", "ELSE", "SQL UPDATE X SET Y = 'a;b'", "COMMIT",
          "END IF"}},
        {"BEGIN /* nada */ NULL; END;", {}},
    };
    for (const auto& c : cases) {
        // The input is printed on failure, so a broken case is identifiable within the loop.
        EXPECT_EQ(describe(adaptOracleStatement(c.oracle)), c.steps) << c.oracle;
    }
}

TEST(DialectBlockTest, RefusesWhatItDoesNotKnowNamingIt) {
    // Unknown routines are named as written with PLS-00201; other refusals quote a short prefix of
    // the offending statement, or name the missing END IF, missing END or text after END.
    const BlockCase cases[] = {
        {"BEGIN ZENTRO_PEC.PKG_NAO.EXISTE(1); END;",
         {"PLS-00201: identifier 'ZENTRO_PEC.PKG_NAO.EXISTE' must be declared"}},
        {"BEGIN PROCEDIMENTO_SOLTO; END;",
         {"PLS-00201: identifier 'PROCEDIMENTO_SOLTO' must be declared"}},
        {"DECLARE X NUMBER; BEGIN NULL; END;",
         {"unsupported PL/SQL for the database stand-in: DECLARE sections are not supported"}},
        {"BEGIN :X := ZENTRO.PKG_ZENTRO.GET_EMPRESA; END;",
         {"unsupported PL/SQL for the database stand-in: statement not supported in an anonymous "
          "block: :X := ZENTRO"}},
        {"BEGIN IF :A = 1 THEN NULL; ELSIF :A = 2 THEN NULL; END IF; END;",
         {"unsupported PL/SQL for the database stand-in: statement not supported in an anonymous "
          "block: ELSIF :A ="}},
        {"BEGIN IF :A = 1 THEN COMMIT; END;",
         {"unsupported PL/SQL for the database stand-in: IF without END IF in the anonymous "
          "block"}},
        {"BEGIN COMMIT;",
         {"unsupported PL/SQL for the database stand-in: the anonymous block has no END"}},
        {"BEGIN NULL; END; SELECT 1 FROM DUAL",
         {"unsupported PL/SQL for the database stand-in: text after the END of the block: SELECT 1 "
          "FROM DUAL"}},
        {"BEGIN SELECT 1 FROM DUAL; END;",
         {"unsupported PL/SQL for the database stand-in: statement not supported in an anonymous "
          "block: SELECT 1 FROM"}},
        {"BEGIN BEGIN NULL; END; END;",
         {"unsupported PL/SQL for the database stand-in: statement not supported in an anonymous "
          "block: BEGIN NULL"}},
    };
    for (const auto& c : cases) {
        try {
            adaptOracleStatement(c.oracle);
            // ADD_FAILURE is non-fatal, so an accepted case is reported and the loop goes on to
            // the remaining inputs.
            ADD_FAILURE() << "accepted: " << c.oracle;
        } catch (const db::DatabaseError& error) {
            // The message must match exactly, and statement() must return the full input text
            // unchanged.
            EXPECT_EQ(error.what(), c.steps.front()) << c.oracle;
            EXPECT_EQ(error.statement(), c.oracle);
        }
    }
}

}  // namespace
}  // namespace zentro::suite::testing
