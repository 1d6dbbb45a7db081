// What the Oracle dialect adapter costs a statement of the schedule's size: adapting the
// received-cattle report query (about 150 lines) the first time and from the cache, and
// running it on an in-memory stand-in holding a day of 40 lots. Target: the cached
// adaptation adds under 5% to running the statement.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/db/DateTime.h"
#include "suite/SuiteDatabase.h"
#include "suite/dialect/OracleDialect.h"

namespace {

using namespace zentro;

// The statement file named at build time is read once, on first call, and the result is shared by
// all four benchmarks; an empty or unreadable file throws instead of measuring an empty statement.
const std::string& statement() {
    static const std::string text = [] {
        std::ifstream file(ZENTRO_BENCH_STATEMENT_FILE);
        std::stringstream content;
        content << file.rdbuf();
        if (content.str().empty()) {
            throw std::runtime_error("cannot read " ZENTRO_BENCH_STATEMENT_FILE);
        }
        return content.str();
    }();
    return text;
}

// The day as a serial number: fillDay writes it into LOTE_ABATE.DATA and runStatement binds it to
// :DATA_ABATE, so both must use this same value.
const double kDay = db::DateTime::date(2024, 3, 15).toSerial();

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    // Any failure throws with the engine's message and the failing SQL; a missing message becomes
    // "?", and the message buffer is freed before throwing.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in: " + sql);
    }
}

// A day of 40 lots, each with one reception of two pens of bulls and cows.
void fillDay(sqlite3* db) {
    exec(db,
         "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, CODIGO_PAIS_EMPRESA) VALUES (1, 55)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.PARAMETROS (CODIGO_EMPRESA, IMPRIME_SOMENTE_LOTE_INTEGRAL, "
         "FECHAMENTO_ESCALA_ABATE) VALUES (1, 0, 0)");
    exec(db,
         "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES "
         "(1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'TOURO', 'M')");
    // For lot n, the purchase order, lot, sequence and number are all n, so the ids line up across
    // tables.
    for (int lot = 1; lot <= 40; ++lot) {
        const std::string n = std::to_string(lot);
        exec(db,
             "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, "
             "ID_LINHA_PRODUCAO) VALUES (" +
                 n + ", 1, 1)");
        exec(db,
             "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO, "
             "SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE, RASTREADO) VALUES (" +
                 n + ", " + std::to_string(kDay) + ", " + n + ", " + n + ", " + n + ", 'C', 0)");
        exec(db,
             "INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, "
             "ID_ORDEM_COMPRA_GADO) VALUES (" +
                 n + ", " + n + ")");
        for (int pen = 0; pen < 2; ++pen) {
            // Item ids are lot*10+pen, e.g. lot 7 gives items 70 and 71; pens 0 and 1 take species
            // 1 and 2.
            const std::string item = std::to_string(lot * 10 + pen);
            exec(db,
                 "INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
                 "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (" +
                     item + ", " + n + ", " + std::to_string(pen + 1) + ")");
            exec(db,
                 "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, "
                 "ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, QUANTIDADE) VALUES (" +
                     item + ", " + n + ", " + item + ", 20)");
        }
    }
}

// Prepares, binds and reads every row, as the connection component does at each open.
long runStatement(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    // sqlite3_bind_parameter_index gives 0 for a name the statement lacks, and binding index 0 has
    // no effect, so a statement without one of these parameters still runs.
    sqlite3_bind_double(stmt, sqlite3_bind_parameter_index(stmt, ":DATA_ABATE"), kDay);
    sqlite3_bind_int(stmt, sqlite3_bind_parameter_index(stmt, ":CODIGO_EMPRESA"), 1);
    sqlite3_bind_int(stmt, sqlite3_bind_parameter_index(stmt, ":ID_LINHA_PRODUCAO"), 0);
    long rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

void BM_AdaptFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        // The free function is called with no OracleDialect kept across iterations; this is the
        // first-time figure the cached one is compared with.
        benchmark::DoNotOptimize(suite::adaptOracleStatement(statement()));
    }
}
BENCHMARK(BM_AdaptFirstTime);

void BM_AdaptCached(benchmark::State& state) {
    suite::OracleDialect dialect;
    // One adapt before timing fills the dialect's cache, so the loop measures repeated adaptation
    // of the same text.
    dialect.adapt(statement());
    for (auto _ : state) {
        benchmark::DoNotOptimize(dialect.adapt(statement()));
    }
}
BENCHMARK(BM_AdaptCached);

void BM_RunAdaptedStatement(benchmark::State& state) {
    suite::SuiteConnection connection;
    fillDay(connection.handle());
    // Adapted once, outside the loop; only the first step's SQL is run.
    const std::string sql = suite::adaptOracleStatement(statement()).steps.front().sql;
    // Checked before timing: a count other than 40 skips the benchmark, since timing a statement
    // that lists the wrong rows would mean nothing.
    if (runStatement(connection.handle(), sql) != 40) {
        state.SkipWithError("the statement did not list the day's 40 lots");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(runStatement(connection.handle(), sql));
    }
}
BENCHMARK(BM_RunAdaptedStatement)->Unit(benchmark::kMicrosecond);

void BM_AdaptCachedAndRun(benchmark::State& state) {
    suite::SuiteConnection connection;
    fillDay(connection.handle());
    suite::OracleDialect dialect;
    dialect.adapt(statement());
    for (auto _ : state) {
        // Adaptation and execution share one iteration; comparing this with BM_RunAdaptedStatement
        // gives the share the cached adaptation adds, which is what the 5% target is about.
        const auto script = dialect.adapt(statement());
        benchmark::DoNotOptimize(runStatement(connection.handle(), script->steps.front().sql));
    }
}
BENCHMARK(BM_AdaptCachedAndRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
