/*
 * Prepares the module's statement texts against a fresh suite connection after
 * adaptOracleStatement has turned them into SQLite steps. The first test joins each line list from
 * schedule::sql into one text and prepares every SQL and If step, so a missing table, column or
 * function fails under the statement's name. The second test checks that the module's spellings of
 * NEXTVAL and CURRVAL each adapt to a single statement and count per sequence on the connection.
 */
#include <gtest/gtest.h>

#include <string>

#include "schedule/EscalaAbateSql.h"
#include "schema_test_support.h"
#include "suite/SuiteDatabase.h"
#include "suite/dialect/OracleDialect.h"

namespace zentro::suite {
namespace {

using testing::Cell;
using testing::scalar;

// Every line, the last included, ends with a newline, so the end of one line never runs into the
// next line's first word. An empty list gives empty text.
std::string joined(const schedule::SqlLines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Prepares every step of the adapted statement: the engine checks each table, column
// and function it names.
std::string preparationFailure(sqlite3* db, const std::string& oracleText) {
    // Returns an empty string when every step prepared. Otherwise it stops at the first failing
    // step and returns SQLite's message followed by that step's SQL.
    const db::Script script = adaptOracleStatement(oracleText);
    for (const auto& step : script.steps) {
        // Only Sql and If steps carry SQL to check; Commit and any other kind are passed over.
        if (step.kind != db::ScriptStep::Kind::Sql && step.kind != db::ScriptStep::Kind::If) {
            continue;
        }
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(db, step.sql.c_str(), -1, &stmt, nullptr);
        // A failed prepare leaves stmt null, and finalizing null does nothing, so the message read
        // next still belongs to the prepare.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK) {
            return std::string(sqlite3_errmsg(db)) + " in: " + step.sql;
        }
    }
    return {};
}

TEST(SuiteSchemaModule, TheScheduleStatementsFindEveryTableAndColumn) {
    namespace sql = schedule::sql;
    // Each case pairs a function from schedule::sql with its name, so a failure names the
    // statement whose text did not prepare.
    struct Case {
        const char* name;
        const schedule::SqlLines& (*lines)();
    };
    const Case cases[] = {
        {"mainTable", sql::mainTable},
        {"mainTableInsert", sql::mainTableInsert},
        {"mainTableModify", sql::mainTableModify},
        {"mainTableDelete", sql::mainTableDelete},
        {"sequencia", sql::sequencia},
        {"parametros", sql::parametros},
        {"parametroOrdemCompra", sql::parametroOrdemCompra},
        {"empresa", sql::empresa},
        {"linha", sql::linha},
        {"validaQuantidade", sql::validaQuantidade},
        {"carcacaPesagem", sql::carcacaPesagem},
        {"lotes", sql::lotes},
        {"refazerSequencia", sql::refazerSequencia},
        {"testaMetodo", sql::testaMetodo},
        {"fecharEscala", sql::fecharEscala},
        {"desfazFechamentoEscala", sql::desfazFechamentoEscala},
        {"escalaIntegrada", sql::escalaIntegrada},
        {"situacaoEscala", sql::situacaoEscala},
        {"outrasLinhasFechadas", sql::outrasLinhasFechadas},
        {"escalaAbateEcotrace", sql::escalaAbateEcotrace},
        {"detalheNF", sql::detalheNF},
        {"usuario", sql::usuario},
        {"inac", sql::inac},
        {"ordemCompraMonitoramento", sql::ordemCompraMonitoramento},
        {"ordemCompraMonitoramentoInsert", sql::ordemCompraMonitoramentoInsert},
        {"ordemCompraMonitoramentoModify", sql::ordemCompraMonitoramentoModify},
        {"ordemCompraMonitoramentoDelete", sql::ordemCompraMonitoramentoDelete},
    };
    // One connection serves every case, since preparing a statement writes nothing.
    SuiteConnection connection;
    for (const auto& c : cases) {
        EXPECT_EQ(preparationFailure(connection.handle(), joined(c.lines())), "") << c.name;
    }
}

// The module asks for a sequence as Oracle spells it; the driver's adaptation and the
// stand-in's sequences must meet.
TEST(SuiteSchemaModule, SequencesAsTheModuleSpellsThem) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // Each spelling must adapt to exactly one step. That step runs directly, and its single value
    // is compared.
    const auto next = [db](const std::string& oracleText) {
        const db::Script script = adaptOracleStatement(oracleText);
        EXPECT_TRUE(script.isSingleStatement()) << oracleText;
        return scalar(db, script.steps.front().sql);
    };
    EXPECT_EQ(next("SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL"),
              Cell{std::int64_t{1}});
    EXPECT_EQ(next("SELECT ZENTRO_PEC.SQ_LOTE_ABATE.NEXTVAL SEQUENCIAL FROM DUAL"),
              Cell{std::int64_t{2}});
    // The monitoring sequence, written in lower case, starts its own count at 1 and does not
    // continue from SQ_LOTE_ABATE's 2.
    EXPECT_EQ(next("SELECT zentro_pec.sq_ordem_compra_monitoramento.NEXTVAL SEQUENCIAL FROM DUAL"),
              Cell{std::int64_t{1}});
    // CURRVAL answers 2, the last value this connection took from SQ_LOTE_ABATE.
    EXPECT_EQ(next("SELECT ZENTRO_PEC.SQ_LOTE_ABATE.CURRVAL FROM DUAL"), Cell{std::int64_t{2}});
}

}  // namespace
}  // namespace zentro::suite
