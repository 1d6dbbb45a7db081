// The module's own statement texts that call the suite's routines, run through the
// stand-in's dialect adapter, as the connection component runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "routines_fixture.h"
#include "suite/dialect/OracleDialect.h"

namespace zentro::suite::testing {
namespace {

using Parameters = std::map<std::string, SqlValue>;  // names in upper case

// Runs the module's Oracle statement texts against a seeded SQLite plant and checks what the
// suite's routines leave behind. Each test calls run(). It adapts the text with
// adaptOracleStatement, executes the steps in order, binds parameters by their upper-cased names
// and returns the first column of the first row of the last SQL step. A test then checks that
// return value, or the connection's package variables in state(), or counts read with integer().
// SetUp seeds the plant before every test, so each test starts from the same rows.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

class RoutineStatementTest : public RoutineTest {
  protected:
    // The tests read lots such as 700, 702 and 705 and order 300 without inserting them, so they
    // depend on this seeding.
    void SetUp() override { seedPlant(); }

    // Runs the adapted steps; answers the first value of the first row of the last query.
    SqlValue run(const std::string& statement, const Parameters& parameters = {}) {
        // Steps run in the order the adapter emits them. Commit steps are handled on their own,
        // and every other step goes to SQLite as SQL.
        const db::Script script = adaptOracleStatement(statement);
        // Every SQL step overwrites this, so the answer comes from the last SQL step. A Commit
        // step leaves it alone, so when a Commit step comes last, the value of the SQL step before
        // it is kept.
        SqlValue first;
        for (const auto& step : script.steps) {
            if (step.kind == db::ScriptStep::Kind::Commit) {
                // sqlite3_get_autocommit answers 0 only while a transaction is open. SQLite
                // rejects COMMIT outside one, so the Commit step is skipped when the routine's
                // work opened no transaction or already ended it.
                if (sqlite3_get_autocommit(db()) == 0) {
                    exec("COMMIT");
                }
                continue;
            }
            // An unexpected step kind is recorded as a failure but still runs as SQL, so the rest
            // of the test keeps going.
            EXPECT_EQ(step.kind, db::ScriptStep::Kind::Sql) << statement;
            routines::Statement sql(db(), step.sql);
            // This is a second preparation of the same text. It is used only to read how many
            // parameters there are and their names; it is never stepped and is finalized once
            // binding is done.
            sqlite3_stmt* raw = nullptr;
            sqlite3_prepare_v2(db(), step.sql.c_str(), -1, &raw, nullptr);
            for (int i = 1; i <= sqlite3_bind_parameter_count(raw); ++i) {
                const char* name = sqlite3_bind_parameter_name(raw, i);
                // SQLite reports a named parameter with its prefix character, as ":empresa".
                // Skipping that character and upper-casing gives "EMPRESA", the key the map uses,
                // so :empresa, :EMPRESA and :Empresa all find it.
                const auto found = parameters.find(upper(name ? name + 1 : ""));
                // A name missing from the map leaves the parameter unbound, which SQLite reads as
                // NULL. That lets one map serve statements that use only some of its names.
                if (found != parameters.end()) {
                    sql.bind(i, found->second);
                }
            }
            sqlite3_finalize(raw);
            // Only the first row's first column is kept. The empty loop then steps through any
            // remaining rows so the statement runs to its end.
            first = sql.step() ? sql.value(0) : SqlValue();
            while (sql.step()) {
            }
        }
        return first;
    }
};

TEST_F(RoutineStatementTest, SessionStatementsOfTheDataModule) {
    run("BEGIN ZENTRO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(state().packageVariables.at("NLS.DATE_FORMAT"), "DD/MM/YYYY");
    // :empresa binds to EMPRESA = 2. The select that follows shows that SET_EMPRESA and
    // Get_Empresa share that value on the connection.
    run("BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;", {{"EMPRESA", std::int64_t{2}}});
    EXPECT_EQ(run("select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual"),
              SqlValue(std::int64_t{2}));
    // Only company 2 gets a logo here. A non-null logo below therefore shows that GET_EMPRESA,
    // written without parentheses inside the WHERE clause, answered 2.
    exec("UPDATE ZENTRO_FIS.EMPRESA SET LOGOTIPO = X'424D' WHERE CODIGO_EMPRESA = 2");
    EXPECT_FALSE(std::holds_alternative<std::monostate>(
        run("SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = "
            "ZENTRO.PKG_ZENTRO.GET_EMPRESA")));
}

TEST_F(RoutineStatementTest, RightsStatementReadsZeroForUnsetRights) {
    // NO_UPDATE is set, but run() returns only the first column, NO_INSERT, which NVL turns from
    // unset into 0. Setting NO_INSERT afterwards changes that column to 1, read back as an integer
    // although the variable holds the text "1".
    state().packageVariables["PKG_ZENTRO.NO_UPDATE"] = "1";
    const std::string rights =
        "SELECT NVL(zentro.pkg_zentro.get_NO_INSERT,0) NO_INSERT, "
        "NVL(zentro.pkg_zentro.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(zentro.pkg_zentro.get_NO_DELETE,0) NO_DELETE from DUAL";
    EXPECT_EQ(run(rights), SqlValue(std::int64_t{0}));
    state().packageVariables["PKG_ZENTRO.NO_INSERT"] = "1";
    EXPECT_EQ(run(rights), SqlValue(std::int64_t{1}));
}

TEST_F(RoutineStatementTest, ErrorWordingAndCompanyList) {
    // The parameter :1 reaches the map as "1". mensagem_erro answers the message without its
    // "ORA-20001: " prefix.
    EXPECT_EQ(run("select zentro.pkg_erro.mensagem_erro(:1) mensagem from dual",
                  {{"1", std::string("ORA-20001: Escala fechada.")}}),
              SqlValue(std::string("Escala fechada.")));
    // With this USUARIO_EMPRESA row for company 2, the ordered list's first value is 2, so
    // PERMISSAO_EMPRESA answered 1 for that company.
    exec("INSERT INTO ZENTRO.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('PLANEJADOR', 2)");
    EXPECT_EQ(run("select /*PRG#3281*/ * from(\n"
                  "select e.codigo_empresa,\n"
                  "          e.codigo_empresa||' - '|| e.razao_social descricao\n"
                  "  from zentro_fis.empresa e\n"
                  "where ZENTRO.PERMISSAO_EMPRESA( e.codigo_empresa) = 1\n"
                  ")order by codigo_empresa, descricao"),
              SqlValue(std::int64_t{2}));
}

TEST_F(RoutineStatementTest, ScheduleBlocksMoveRenumberReopenAndExport) {
    // One map serves all four blocks, because each statement binds only the names it uses.
    // Spellings such as :Data_Abate, :data_abate and :DATA all match after upper-casing.
    const Parameters schedule{{"ID_LOTE_ABATE", std::int64_t{702}},
                              {"DATA", kDay},
                              {"DATA_ABATE", kDay},
                              {"CODIGO_EMPRESA", std::int64_t{1}},
                              {"ID_LINHA_PRODUCAO", std::int64_t{10}}};
    run("BEGIN\nZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE(:ID_LOTE_ABATE, :DATA, :CODIGO_EMPRESA, "
        ":ID_LINHA_PRODUCAO);\nCOMMIT;\nEND;",
        schedule);
    // After ADIANTA_ABATE on lot 702, lots 701 and 702 are expected to hold sequences 3 and 2, in
    // the order they were asked for.
    EXPECT_EQ(sequences({701, 702}), (std::vector<std::int64_t>{3, 2}));

    run("begin\n  zentro_pec.pkg_lote_abate.refazer_seq_numero_lote(:data_abate, :codigo_empresa, "
        ":id_linha_producao);\n  commit;\nend;",
        schedule);
    // After the day is renumbered, lot 702 carries lot number 2, the same as its sequence.
    EXPECT_EQ(integer("SELECT NUMERO_LOTE FROM ZENTRO_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = 702"),
              2);

    // This closes every lot in the table, so three open lots afterwards means
    // desfaz_fechamento_escala reopened three. Its parameters come in a different order from the
    // other blocks, which binding by name absorbs.
    exec("UPDATE ZENTRO_PEC.LOTE_ABATE SET DATA_FECHAMENTO = 1, USUARIO_FECHAMENTO = 'X'");
    run(" begin \n zentro_pec.pkg_lote_abate.desfaz_fechamento_escala(:codigo_empresa, "
        ":data_abate, "
        ":id_linha_producao); \n end; ",
        schedule);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE WHERE DATA_FECHAMENTO IS NULL"),
              3);

    // The export is expected to leave exactly one row in the history table.
    run("BEGIN \n  INAC.Exporta_Escala_Abate(:Data_Abate, :Codigo_Empresa); \n END; ", schedule);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"), 1);
}

TEST_F(RoutineStatementTest, LotDetailStatements) {
    EXPECT_EQ(run("SELECT /*PRG#3282*/ zentro_pec.pkg_lote_abate.numero_lote(:id_ordem_compra, "
                  ":pecuarista, :id_propriedade_rural, :situacao_lote, :numero_lote, :rastreado, "
                  ":id_lote_abate, :data_abate) numero_lote FROM dual",
                  {{"ID_ORDEM_COMPRA", std::int64_t{300}},
                   {"PECUARISTA", std::int64_t{100}},
                   {"ID_PROPRIEDADE_RURAL", std::int64_t{200}},
                   {"SITUACAO_LOTE", std::string("N")},
                   {"NUMERO_LOTE", std::int64_t{0}},
                   {"ID_LOTE_ABATE", std::int64_t{705}},
                   {"DATA_ABATE", kDay}}),
              SqlValue(std::int64_t{1}));

    // PESO_MORTO is bound as a double. The call is expected to leave two rows in LOTE_ABATE_PRECO.
    run(" BEGIN \n   zentro_pec.pkg_lote_abate_curral.atualiza_lote_abate_preco(:p_id_lote_abate,"
        ":peso_morto, :id_linha_producao); \n   COMMIT; \n end;      ",
        {{"P_ID_LOTE_ABATE", std::int64_t{700}},
         {"PESO_MORTO", 1500.0},
         {"ID_LINHA_PRODUCAO", std::int64_t{10}}});
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE_PRECO"), 2);

    // The producer lot numbers of order 300 come back in one text, joined by a comma and a space.
    EXPECT_EQ(
        run("SELECT ZENTRO_PEC.PKG_RECEBIMENTO_GADO.CONCAT_LOTE_PECUARISTA(:ID_ORDEM_COMPRA_GADO) "
            "LOTES FROM DUAL",
            {{"ID_ORDEM_COMPRA_GADO", std::int64_t{300}}}),
        SqlValue(std::string("L-77, L-78")));
}

TEST_F(RoutineStatementTest, InconsistencyBlocksRecordAndReset) {
    exec(
        "INSERT INTO ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE (CODIGO_EMPRESA, DESCRICAO_ERRO)"
        " VALUES (1, 'Conta não informada')");
    // With the one pending row inserted above, grava_inconsistencia leaves one row in
    // INCONSISTENCIA_CONTABILIZACAO.
    run("BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 1);
    // The block runs a call and then an Oracle-style DELETE without FROM. Afterwards both the
    // recorded table and the pending table must be empty.
    run("BEGIN  ZENTRO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
        "ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM ZENTRO_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"), 0);
}

}  // namespace
}  // namespace zentro::suite::testing
