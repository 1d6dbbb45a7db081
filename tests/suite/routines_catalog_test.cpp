/*
 * Checks the routine catalog and how calls to its routines are named and refused. sqlName turns a
 * dotted qualified name into one SQL function name, and findRoutine looks up qualified names in
 * any case. kExpected pins each routine the module calls with its argument count and its commit
 * and procedure flags. The fixture test prepares a NULL-argument call of each on the RoutineTest
 * connection and then compares the catalog's size with the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "routines_fixture.h"
#include "suite/routines/RoutineCatalog.h"

namespace zentro::suite::testing {
namespace {

TEST(RoutineCatalogNames, QualifiedNameBecomesOneSqlName) {
    // Each dot becomes '__' and letters are upper-cased, while underscores inside a part stay as
    // they are.
    EXPECT_EQ(sqlName("ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS"), "ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS");
    EXPECT_EQ(sqlName("zentro_pec.StatusEscalaAbate"), "ZENTRO_PEC__STATUSESCALAABATE");
    EXPECT_EQ(sqlName("INAC.Exporta_Escala_Abate"), "INAC__EXPORTA_ESCALA_ABATE");
}

TEST(RoutineCatalogNames, FindsRoutinesInAnyCaseAndRefusesUnknownOnes) {
    // The lookup ignores case, and the entry's qualifiedName is all upper case.
    const RoutineInfo* found = findRoutine("zentro_pec.pkg_lote_abate.Adianta_Abate");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->qualifiedName, "ZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE");
    EXPECT_EQ(findRoutine("ZENTRO_PEC.PKG_LOTE_ABATE.NAO_EXISTE"), nullptr);
    // Only a full qualified name is found: the last part alone, an unknown member or an empty name
    // gives nullptr.
    EXPECT_EQ(findRoutine("CURRAIS"), nullptr);
    EXPECT_EQ(findRoutine(""), nullptr);
}

struct ExpectedRoutine {
    const char* name;  // as the module's statements spell it
    // arguments is how many NULLs the catalog test passes in its call; commits and procedure must
    // equal the RoutineInfo flags of the same names.
    int arguments;
    bool commits;
    bool procedure;
};

// Every routine the module calls, with the number of arguments of its calls.
const ExpectedRoutine kExpected[] = {
    {"ZENTRO.SET_NLS_PARAMETERS", 0, false, true},
    {"ZENTRO.PKG_ZENTRO.SET_EMPRESA", 1, false, true},
    {"ZENTRO.PKG_ZENTRO.Get_Empresa", 0, false, false},
    {"zentro.pkg_zentro.get_NO_INSERT", 0, false, false},
    {"zentro.pkg_zentro.get_NO_UPDATE", 0, false, false},
    {"zentro.pkg_zentro.get_NO_DELETE", 0, false, false},
    {"ZENTRO.PERMISSAO_EMPRESA", 1, false, false},
    {"ZENTRO.TRANSFORMA_NUMERO_HORA", 1, false, false},
    {"ZENTRO.TRANSFORMA_HORA_SEGUNDOS", 1, false, false},
    {"ZENTRO.TRANSFORMA_HORA_MINUTO", 1, false, false},
    {"ZENTRO.SO_NUMERO", 1, false, false},
    {"ZENTRO.FORMATA_CNPJ", 1, false, false},
    {"ZENTRO.FORMATA_CPF", 1, false, false},
    {"zentro.pkg_erro.mensagem_erro", 1, false, false},
    {"ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia", 0, false, true},
    {"ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia", 0, false, true},
    {"zentro_pec.StatusEscalaAbate", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS_ORDEM_COMPRA", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.LOTES", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.CONCATENA_LOTES", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.OBSERVACAO_CURRAIS", 1, false, false},
    {"ZENTRO_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO", 3, false, false},
    {"zentro_pec.pkg_especie_gado.especie_gado_lote", 1, false, false},
    {"ZENTRO_PEC.PKG_GTA.CONCATENA_GTA_ORDEM_COMPRA", 1, false, false},
    {"zentro_pec.pkg_gta.CONCATENA_GTA_ORDEM_COMPRA_UF", 1, false, false},
    {"zentro_pec.pkg_historico_anomalia_dia.retorna_proxima_procedencia", 3, false, false},
    {"ZENTRO_PEC.PKG_RECEBIMENTO_GADO.CONCAT_LOTE_PECUARISTA", 1, false, false},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE", 4, true, true},
    {"ZENTRO_PEC.PKG_LOTE_ABATE.RETARDA_ABATE", 4, true, true},
    {"zentro_pec.pkg_lote_abate.fechar_escala", 3, false, true},
    {"zentro_pec.pkg_lote_abate.desfaz_fechamento_escala", 3, false, true},
    {"zentro_pec.pkg_lote_abate.refazer_seq_numero_lote", 3, false, true},
    {"ZENTRO_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA", 3, false, false},
    {"zentro_pec.pkg_lote_abate.numero_lote", 8, false, false},
    {"zentro_pec.pkg_lote_abate_curral.atualiza_lote_abate_preco", 3, true, true},
    {"INAC.Exporta_Escala_Abate", 2, false, true},
    {"zentro_mat.pkg_integracao_log.inserir_log", 9, false, true},
    {"ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE", 8, false, true},
};

class RoutineCatalogTest : public RoutineTest {};

TEST_F(RoutineCatalogTest, EveryRoutineTheModuleCallsIsListedAndRegistered) {
    for (const auto& expected : kExpected) {
        // The loop checks many routines, so the trace names the one that failed.
        SCOPED_TRACE(expected.name);
        const RoutineInfo* info = findRoutine(expected.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->commits, expected.commits);
        EXPECT_EQ(info->procedure, expected.procedure);
        // sqlName of the mixed-case spelling gives the registered function, e.g.
        // zentro.pkg_zentro.get_NO_INSERT becomes ZENTRO__PKG_ZENTRO__GET_NO_INSERT().
        std::string call = "SELECT " + sqlName(expected.name) + "(";
        for (int i = 0; i < expected.arguments; ++i) {
            call += i == 0 ? "NULL" : ", NULL";
        }
        call += ")";
        sqlite3_stmt* stmt = nullptr;
        // The call is prepared but never stepped, so this checks that a function of that arity
        // exists without running its body.
        EXPECT_EQ(sqlite3_prepare_v2(db(), call.c_str(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db());
        sqlite3_finalize(stmt);
    }
    // Every lookup succeeding plus an equal count means the catalog lists exactly these routines,
    // given that no two rows of kExpected name the same routine.
    EXPECT_EQ(allRoutines().size(), std::size(kExpected));
}

TEST_F(RoutineCatalogTest, FailureNamesTheRoutineTheOracleWay) {
    // A NULL first argument makes ADIANTA_ABATE raise its own error.
    const std::string message =
        failure("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__ADIANTA_ABATE(NULL, 1, 1, 1)");
    // The message carries the routine's ORA-20001 code and an ORA-06512 line naming its qualified,
    // dotted name.
    EXPECT_NE(message.find("ORA-20001: "), std::string::npos) << message;
    EXPECT_NE(message.find("ORA-06512: em \"ZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE\""),
              std::string::npos)
        << message;
}

TEST_F(RoutineCatalogTest, WrongArgumentCountIsRefusedByTheEngine) {
    // CURRAIS is registered with one argument, so a two-argument call fails in the engine, and
    // that message contains the SQL function name.
    const std::string message = failure("SELECT ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(1, 2)");
    EXPECT_NE(message.find("ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS"), std::string::npos) << message;
}

}  // namespace
}  // namespace zentro::suite::testing
