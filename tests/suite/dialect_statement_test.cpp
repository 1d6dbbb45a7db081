/*
 * Checks the adapter that turns one Oracle statement into a SQLite script. adaptOracleStatement
 * returns a db::Script whose steps are either rewritten SQL or control steps such as COMMIT, and
 * it throws db::DatabaseError when it cannot map the text. The mapping cases compare whole
 * rewritten strings, so any change in spacing, case or parentheses fails them. Refusals are
 * checked for both their message and the statement text the error carries; for SET ROLE that text
 * must be empty and the message must not contain the password. OracleDialect caches the same
 * adaptation, and its tests check that results are shared and that neither passwords nor refusals
 * are stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/dialect/OracleDialect.h"
#include "suite/dialect_test_support.h"

namespace zentro::suite::testing {
namespace {

// One row of the mapping table: the Oracle text given to the adapter and the exact SQL expected in
// the script's first step.
struct StatementCase {
    const char* oracle;
    const char* adapted;
};

// Adapts one statement and returns its first step's SQL. A script with no steps yields an empty
// string, so the comparison fails instead of reading past the end, and the single-statement
// expectation names the input that broke it.
std::string adaptedSql(const std::string& sql) {
    const db::Script script = adaptOracleStatement(sql);
    EXPECT_TRUE(script.isSingleStatement()) << sql;
    return script.steps.empty() ? std::string() : script.steps.front().sql;
}

// USER and SYSDATE become calls. A dotted function reference a.b.c becomes A__B__C in upper case
// whatever its input case, with () added when it has no argument list. A sequence's .NEXTVAL or
// .currval becomes NEXTVAL or CURRVAL with the dotted sequence name as an uppercased quoted
// argument. A DELETE without FROM gets one.
TEST(DialectStatementTest, MapsWhatSqliteCannotParse) {
    // Division keeps Oracle's precedence. A * B / C wraps the whole product, a unary minus stays
    // with its divisor, and || binds looser, so only G/H is wrapped. Chained divisions nest from
    // the left, and OVER (...) and CASE ... END count as single operands. Parenthesised operands
    // keep their parentheses. The separator keeps the slash's spacing: " , " for "X / Y" but ","
    // for "G/H".
    const StatementCase cases[] = {
        {R"(select user "USER" from dual)", R"(select user() "USER" from dual)"},
        {R"(SELECT SYSDATE "Data" FROM DUAL)", R"(SELECT SYSDATE() "Data" FROM DUAL)"},
        {"SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = "
         "ZENTRO.PKG_ZENTRO.GET_EMPRESA",
         "SELECT LOGOTIPO FROM ZENTRO_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = "
         "ZENTRO__PKG_ZENTRO__GET_EMPRESA()"},
        {"select ZENTRO.PKG_ZENTRO.Get_Empresa EMPRESA from dual",
         "select ZENTRO__PKG_ZENTRO__GET_EMPRESA() EMPRESA from dual"},
        {"SELECT NVL(zentro.pkg_zentro.get_NO_INSERT,0) NO_INSERT, "
         "NVL(zentro.pkg_zentro.get_NO_UPDATE,0) NO_UPDATE, "
         "NVL(zentro.pkg_zentro.get_NO_DELETE,0) NO_DELETE from DUAL",
         "SELECT NVL(ZENTRO__PKG_ZENTRO__GET_NO_INSERT(),0) NO_INSERT, "
         "NVL(ZENTRO__PKG_ZENTRO__GET_NO_UPDATE(),0) NO_UPDATE, "
         "NVL(ZENTRO__PKG_ZENTRO__GET_NO_DELETE(),0) NO_DELETE from DUAL"},
        {"SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT NEXTVAL('ZENTRO_PEC.SQ_LOTE_ABATE') SEQUENCIAL FROM DUAL"},
        {"SELECT zentro_pec.sq_ordem_compra_monitoramento.NEXTVAL SEQUENCIAL FROM DUAL",
         "SELECT NEXTVAL('ZENTRO_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO') SEQUENCIAL FROM DUAL"},
        {"SELECT SQ_LOTE_ABATE.currval FROM DUAL", "SELECT CURRVAL('SQ_LOTE_ABATE') FROM DUAL"},
        {"delete zentro.zentro_session where name like '*BDE*%'",
         "delete FROM zentro.zentro_session where name like '*BDE*%'"},
        {"delete /*PRG#3281*/ from ZENTRO_PEC.LOTE_ABATE\nwhere\n  ID_LOTE_ABATE = "
         ":OLD_ID_LOTE_ABATE",
         "delete /*PRG#3281*/ from ZENTRO_PEC.LOTE_ABATE\nwhere\n  ID_LOTE_ABATE = "
         ":OLD_ID_LOTE_ABATE"},
        {"select /*PRG#3281*/ * from(\nselect e.codigo_empresa,\n"
         "          e.codigo_empresa||' - '|| e.razao_social descricao\n"
         "  from zentro_fis.empresa e\nwhere ZENTRO.PERMISSAO_EMPRESA( e.codigo_empresa) = 1\n"
         ")order by codigo_empresa, descricao",
         "select /*PRG#3281*/ * from(\nselect e.codigo_empresa,\n"
         "          e.codigo_empresa||' - '|| e.razao_social descricao\n"
         "  from zentro_fis.empresa e\nwhere ZENTRO__PERMISSAO_EMPRESA( e.codigo_empresa) = 1\n"
         ")order by codigo_empresa, descricao"},
        {"select zentro.pkg_erro.mensagem_erro(:1) mensagem from dual",
         "select ZENTRO__PKG_ERRO__MENSAGEM_ERRO(:1) mensagem from dual"},
        {"SELECT /*PRG#3282*/ zentro_pec.pkg_lote_abate.numero_lote(:id_ordem_compra, :pecuarista, "
         ":id_propriedade_rural, :situacao_lote, :numero_lote, :rastreado, :id_lote_abate, "
         ":data_abate) numero_lote FROM dual",
         "SELECT /*PRG#3282*/ ZENTRO_PEC__PKG_LOTE_ABATE__NUMERO_LOTE(:id_ordem_compra, "
         ":pecuarista, "
         ":id_propriedade_rural, :situacao_lote, :numero_lote, :rastreado, :id_lote_abate, "
         ":data_abate) numero_lote FROM dual"},
        {"       SUBSTR(ZENTRO_PEC.PKG_LOTE_ABATE.CURRAIS(L.ID_LOTE_ABATE),0,40) CURRAL,",
         "       SUBSTR(ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(L.ID_LOTE_ABATE),0,40) CURRAL,"},
        {"(TMP.DATA_ABATE + "
         "(((ZENTRO.TRANSFORMA_HORA_SEGUNDOS(ZENTRO.TRANSFORMA_NUMERO_HORA(1)))/60/24)))",
         "(TMP.DATA_ABATE + "
         "((ORA_DIVIDE(ORA_DIVIDE((ZENTRO__TRANSFORMA_HORA_SEGUNDOS(ZENTRO__TRANSFORMA_NUMERO_HORA("
         "1))),60),24))))"},
        // Division is Oracle's (decimal, ORA-01476 for a zero divisor): a call of the
        // stand-in's function on the operands Oracle's precedence gives.
        {"SELECT NVL(Q,0) / NVL(R,1) H FROM DUAL",
         "SELECT ORA_DIVIDE(NVL(Q,0) , NVL(R,1)) H FROM DUAL"},
        {"SELECT A * B / C - D / -E.F, 'x' || G/H FROM T",
         "SELECT ORA_DIVIDE(A * B , C) - ORA_DIVIDE(D , -E.F), 'x' || ORA_DIVIDE(G,H) FROM T"},
        {"SELECT (A + 1) / SUM(B) OVER (ORDER BY C) / CASE WHEN D = 0 THEN 1 ELSE D END X "
         "FROM T",
         "SELECT ORA_DIVIDE(ORA_DIVIDE((A + 1) , SUM(B) OVER (ORDER BY C)) , CASE WHEN D = 0 "
         "THEN 1 ELSE D END) X FROM T"},
        {"SELECT SUM(A) OVER () / :P, T.\"Q\" / (B / 2) FROM T",
         "SELECT ORA_DIVIDE(SUM(A) OVER () , :P), ORA_DIVIDE(T.\"Q\" , (ORA_DIVIDE(B , 2))) FROM "
         "T"},
        {"SELECT (A) / 2 FROM T WHERE (B) / 2 > 1",
         "SELECT ORA_DIVIDE((A) , 2) FROM T WHERE ORA_DIVIDE((B) , 2) > 1"},
        // Literals, quoted names and comments are never touched.
        {"SELECT 'SYSDATE USER ZENTRO.PKG_X.Y (+)' X, \"USER\", \"SYSDATE\" FROM DUAL "
         "-- SYSDATE (+) ZENTRO.PKG_X.Y\n/* USER (+) */",
         "SELECT 'SYSDATE USER ZENTRO.PKG_X.Y (+)' X, \"USER\", \"SYSDATE\" FROM DUAL "
         "-- SYSDATE (+) ZENTRO.PKG_X.Y\n/* USER (+) */"},
        {"SELECT 'it''s SYSDATE' FROM DUAL WHERE X = 'a''(+)'",
         "SELECT 'it''s SYSDATE' FROM DUAL WHERE X = 'a''(+)'"},
        // Names that only look like the keywords stay.
        {"SELECT U.USERNAME, USER_ID, SYSDATE_X FROM ALL_USERS U WHERE U.USER = 1",
         "SELECT U.USERNAME, USER_ID, SYSDATE_X FROM ALL_USERS U WHERE U.USER = 1"},
        {"SELECT SYSDATE() FROM DUAL", "SELECT SYSDATE() FROM DUAL"},
        // Tables of the schemas, also with a column list.
        {"insert into /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE\n  (ID_LOTE_ABATE, SEQUENCIA)\nvalues\n"
         "  (:ID_LOTE_ABATE, :SEQUENCIA)",
         "insert into /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE\n  (ID_LOTE_ABATE, SEQUENCIA)\nvalues\n"
         "  (:ID_LOTE_ABATE, :SEQUENCIA)"},
        {"Select /*PRG#3281*/ *\n  From All_users\n Where username = 'INAC'",
         "Select /*PRG#3281*/ *\n  From All_users\n Where username = 'INAC'"},
        {"SELECT A.NOME FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O LEFT JOIN ZENTRO_VEN.ENTIDADE A "
         "ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR",
         "SELECT A.NOME FROM ZENTRO_PEC.ORDEM_COMPRA_GADO O LEFT JOIN ZENTRO_VEN.ENTIDADE A "
         "ON A.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR"},
    };
    // EXPECT rather than ASSERT, so one mismatched row still lets every other row report.
    for (const auto& c : cases) {
        EXPECT_EQ(adaptedSql(c.oracle), c.adapted);
    }
}

// COMMIT is not passed through as SQL: describe must show a single Commit step, not "SQL COMMIT".
TEST(DialectStatementTest, CommitIsACommitStep) {
    EXPECT_EQ(describe(adaptOracleStatement("COMMIT")), std::vector<std::string>{"COMMIT"});
}

// A statement the adapter must refuse, paired with the exact text error.what() must return.
struct RefusalCase {
    const char* oracle;
    const char* message;
};

// Every row must throw db::DatabaseError. The (+) operator is found even with spaces inside its
// parentheses, and unknown dotted functions are named uppercased with their dots. Unterminated
// quotes and comments are also refused.
TEST(DialectStatementTest, RefusesWhatItCannotMapNamingItAndKeepingTheText) {
    const RefusalCase cases[] = {
        {" SELECT /*PRG#3282*/ C.ID_ORDEM_COMPRA_GADO \"Número Ordem Compra\" "
         "FROM ZENTRO_PEC.ORDEM_COMPRA_GADO C, ZENTRO_VEN.ENTIDADE P "
         "WHERE C.ID_ENTIDADE_PROPRIETARIO = P.ID_ENTIDADE (+)     and c.codigo_empresa = 1",
         "the outer join operator (+) is not supported by the database stand-in; write the join "
         "as LEFT JOIN"},
        {"   AND O.ID_ENTIDADE_ACESSOR  = A.ID_ENTIDADE( + )",
         "the outer join operator (+) is not supported by the database stand-in; write the join "
         "as LEFT JOIN"},
        {"SELECT ZENTRO_PEC.PKG_NAO_EXISTE.FUNCAO(1) FROM DUAL",
         "PLS-00201: identifier 'ZENTRO_PEC.PKG_NAO_EXISTE.FUNCAO' must be declared"},
        {"SELECT zentro.pkg_zentro.get_nada FROM DUAL",
         "PLS-00201: identifier 'ZENTRO.PKG_ZENTRO.GET_NADA' must be declared"},
        {"SELECT ZENTRO.NAO_EXISTE(1) FROM DUAL",
         "PLS-00201: identifier 'ZENTRO.NAO_EXISTE' must be declared"},
        {"SELECT 'aberto FROM DUAL", "ORA-01756: quoted string not properly terminated"},
        {"SELECT 1 /* sem fim", "ORA-01756: comment not properly terminated"},
    };
    for (const auto& c : cases) {
        try {
            adaptOracleStatement(c.oracle);
            // Reached only when nothing was thrown; the loop goes on with the next row.
            ADD_FAILURE() << "accepted: " << c.oracle;
        } catch (const db::DatabaseError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.oracle;
            // The error carries the caller's text unchanged, leading spaces included.
            EXPECT_EQ(error.statement(), c.oracle);
        }
    }
}

// SET ROLE becomes a SELECT of a role function: the role name is uppercased and quoted, while the
// password keeps its case.
TEST(DialectRoleTest, SetRoleBecomesTheRoleFunction) {
    EXPECT_EQ(adaptedSql("SET ROLE ZENTRO_USER IDENTIFIED BY Abc123XYZ"),
              "SELECT ZENTRO__SET_ROLE('ZENTRO_USER', 'Abc123XYZ')");
    // In a double-quoted password, the doubled "" becomes one " and the single quote is doubled to
    // stay inside the SQL literal, so "p'w""x" becomes 'p''w"x'.
    EXPECT_EQ(adaptedSql("set role zentro_user identified by \"p'w\"\"x\""),
              "SELECT ZENTRO__SET_ROLE('ZENTRO_USER', 'p''w\"x')");
}

// Only SET ROLE name IDENTIFIED BY password is mapped. ALL, trailing text after the password and
// an unclosed quoted password are all refused.
TEST(DialectRoleTest, AnotherFormIsRefusedWithoutTheStatementText) {
    for (const char* sql : {"SET ROLE ALL", "SET ROLE ZENTRO_USER IDENTIFIED BY 'SEGREDO' X",
                            "SET ROLE ZENTRO_USER IDENTIFIED BY \"SEGREDO"}) {
        try {
            adaptOracleStatement(sql);
            ADD_FAILURE() << "accepted: " << sql;
        } catch (const db::DatabaseError& error) {
            // Neither the message nor the error's statement may hold the password, so the
            // statement text is left out entirely.
            EXPECT_EQ(std::string(error.what()).find("SEGREDO"), std::string::npos);
            EXPECT_TRUE(error.statement().empty()) << sql;
        }
    }
}

// Adapting the same text twice must return the same script object, compared by pointer, and store
// one entry; a different text adds a second.
TEST(DialectCacheTest, AStatementRunTwiceIsAdaptedOnce) {
    OracleDialect dialect;
    const std::string sql = "SELECT SYSDATE FROM DUAL";
    const auto first = dialect.adapt(sql);
    const auto second = dialect.adapt(sql);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(dialect.cachedCount(), 1u);
    EXPECT_EQ(first->steps.front().sql, "SELECT SYSDATE() FROM DUAL");
    dialect.adapt("SELECT USER FROM DUAL");
    EXPECT_EQ(dialect.cachedCount(), 2u);
}

// A SET ROLE is adapted without error yet not stored, and a refused statement is not stored
// either, so the count stays at zero.
TEST(DialectCacheTest, PasswordsAndRefusalsAreNotKept) {
    OracleDialect dialect;
    dialect.adapt("SET ROLE ZENTRO_USER IDENTIFIED BY Abc123XYZ");
    EXPECT_THROW(dialect.adapt("SELECT A.X(+) FROM DUAL"), db::DatabaseError);
    EXPECT_EQ(dialect.cachedCount(), 0u);
}

}  // namespace
}  // namespace zentro::suite::testing
