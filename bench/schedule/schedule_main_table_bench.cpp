// The schedule's main query for a busy day (1,000 lots, 4,000 pen rows) opened and
// read through the module's query, against raw sqlite3 running the same adapted
// statement on the same connection. Prints both times and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/EscalaAbateSql.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"
#include "suite/dialect/OracleDialect.h"

namespace {

using namespace zentro;

constexpr int kLots = 1000;
constexpr int kPensPerLot = 4;
const db::DateTime kDay = db::DateTime::date(2026, 12, 15);

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::string serial(const db::DateTime& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.8f", date.toSerial());
    return buffer;
}

// One company and line; per lot its own order, reception and four pens, one per
// category; the day before and after hold as much again.
void fillPlant(sqlite3* db) {
    exec(db, "BEGIN");
    exec(db,
         "INSERT INTO ZENTRO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES (1, 'F', '77');"
         "INSERT INTO ZENTRO_PEC.PARAMETROS (CODIGO_EMPRESA, HORA_INICIO_ABATE,"
         " QUANTIDADE_CABECA_ABATE_HORA, LIMITE_HORAS_INICIO_ABATE, FORMA_ESCALA_ABATE)"
         " VALUES (1, '05:00', 120, '12:00', 'L');"
         "INSERT INTO ZENTRO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA,"
         " ATIVA) VALUES (10, 'Linha 1', 1, 1);"
         "INSERT INTO ZENTRO_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEXO) VALUES"
         " (1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'TOURO', 'M'), (4, 'OVINOS', 'M');"
         "INSERT INTO ZENTRO_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO) VALUES"
         " (1, 'MI', 'Mercado interno');");
    int id = 1;
    for (int day = -1; day <= 1; ++day) {
        const std::string date = serial(db::DateTime::fromSerial(kDay.toSerial() + day));
        for (int lot = 1; lot <= kLots; ++lot) {
            const std::string entity = std::to_string(id);
            const std::string farm = std::to_string(id + 1);
            const std::string order = std::to_string(id + 2);
            const std::string reception = std::to_string(id + 3);
            const std::string lotId = std::to_string(id + 4);
            id += 5;
            std::string sql =
                "INSERT INTO ZENTRO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (" + entity +
                ", 'Pecuarista " + entity +
                "');"
                "INSERT INTO ZENTRO_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO,"
                " NUMERO_CAR) VALUES (" +
                farm + ", 'Fazenda " + farm + "', 'CAR" + farm +
                "');"
                "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
                " ID_LINHA_PRODUCAO, ID_ENTIDADE_PROPRIETARIO, ID_PROPRIEDADE_RURAL, DATA_ABATE)"
                " VALUES (" +
                order + ", 1, 10, " + entity + ", " + farm + ", " + date +
                ");"
                "INSERT INTO ZENTRO_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO,"
                " ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (" +
                order + ", " + order +
                ", 1, 40);"
                "INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO,"
                " ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, ID_ENTIDADE_PROPRIETARIO,"
                " DATA_CHEGADA) VALUES (" +
                reception + ", " + order + ", " + farm + ", " + entity + ", " + date +
                " - 0.5);"
                "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO,"
                " SEQUENCIA, NUMERO_LOTE, SITUACAO_LOTE, RASTREADO, ID_DESTINO_ABATE, EMERGENCIA)"
                " VALUES (" +
                lotId + ", " + date + ", " + order + ", " + std::to_string(lot) + ", " +
                std::to_string(lot) + ", 'C', 0, 1, 0);";
            for (int pen = 1; pen <= kPensPerLot; ++pen) {
                const std::string item = std::to_string(id++);
                sql +=
                    "INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO,"
                    " ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO, QUANTIDADE) VALUES (" +
                    item + ", " + reception + ", " + std::to_string(pen) +
                    ", 10);"
                    "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL,"
                    " ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO,"
                    " NUMERO_CURRAL, QUANTIDADE) VALUES (" +
                    item + ", " + lotId + ", " + item + ", " + order + ", '" + std::to_string(pen) +
                    "', 10);";
            }
            exec(db, sql);
        }
    }
    exec(db, "COMMIT");
    exec(db, "ANALYZE");
}

// The plant, the module's connection component on it and the schedule's queries.
struct Plant {
    suite::SuiteConnection connection;
    db::Database database{"Data_Base", std::make_shared<suite::SuiteDriver>()};
    std::unique_ptr<schedule::EscalaAbateQueries> queries;

    Plant() {
        fillPlant(connection.handle());
        database.adoptHandle(connection.handle());
        queries = std::make_unique<schedule::EscalaAbateQueries>(database);
    }
    ~Plant() {
        queries.reset();
        database.close();
    }
};

Plant& plant() {
    static Plant instance;
    return instance;
}

void BM_MainTableThroughModule(benchmark::State& state) {
    auto& queries = *plant().queries;
    for (auto _ : state) {
        queries.reopenMainTable({kDay, 1, 10});
        db::Query& main = queries.MainTable();
        long long sum = 0;
        for (main.first(); !main.eof(); main.next()) {
            for (std::size_t i = 0; i < main.fieldCount(); ++i) {
                sum += main.field(i).isNull() ? 0 : 1;
            }
        }
        if (main.recordCount() != kLots) {
            state.SkipWithError("wrong number of lots");
        }
        benchmark::DoNotOptimize(sum);
    }
}

void bindByName(sqlite3_stmt* statement, const std::map<std::string, double>& values) {
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const std::string name = sqlite3_bind_parameter_name(statement, i) + 1;
        std::string upper;
        for (char c : name) {
            upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        const double value = values.at(upper);
        if (upper == "DATA_ABATE") {
            sqlite3_bind_double(statement, i, value);
        } else {
            sqlite3_bind_int64(statement, i, static_cast<sqlite3_int64>(value));
        }
    }
}

// Reads a column the way any reader keeps it: a number as such, a text copied out.
long long readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column) != 0;
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column) != 0;
        case SQLITE_TEXT: {
            const std::string text(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column));
            return static_cast<long long>(text.size());
        }
        default:
            return 0;
    }
}

void BM_MainTableRawSqlite(benchmark::State& state) {
    sqlite3* db = plant().connection.handle();
    const auto script = suite::adaptOracleStatement(db::joinLines(schedule::sql::mainTable()));
    const std::string& sql = script.steps.front().sql;
    const std::map<std::string, double> values = {
        {"DATA_ABATE", kDay.toSerial()}, {"CODIGO_EMPRESA", 1}, {"ID_LINHA_PRODUCAO", 10}};
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        bindByName(statement, values);
        int rows = 0;
        long long sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                sum += readColumn(statement, i);
            }
        }
        sqlite3_finalize(statement);
        if (rows != kLots) {
            state.SkipWithError("wrong number of lots");
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_MainTableThroughModule)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MainTableRawSqlite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the mean time per iteration of each benchmark for the closing comparison.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0) {
                millis_[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, std::pair<double, double>>& millis() const { return millis_; }

  private:
    std::map<std::string, std::pair<double, double>> millis_;  // real, cpu
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    plant();  // build the data outside the timings
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& times = reporter.millis();
    const auto module = times.find("BM_MainTableThroughModule");
    const auto raw = times.find("BM_MainTableRawSqlite");
    if (module != times.end() && raw != times.end() && raw->second.first > 0) {
        const auto [moduleReal, moduleCpu] = module->second;
        const auto [rawReal, rawCpu] = raw->second;
        std::printf(
            "MainTable, 1,000 lots: module %.1f ms (cpu %.1f), raw sqlite3 %.1f ms (cpu %.1f),"
            " ratio %.2fx (cpu %.2fx)\n",
            moduleReal, moduleCpu, rawReal, rawCpu, moduleReal / rawReal, moduleCpu / rawCpu);
    }
    benchmark::Shutdown();
    return 0;
}
