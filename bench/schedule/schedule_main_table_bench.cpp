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

#include "BusyPlant.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/EscalaAbateSql.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"
#include "suite/dialect/OracleDialect.h"

namespace {

using namespace zentro;
using namespace zentro::bench;

// The plant, the module's connection component on it and the schedule's queries.
struct Plant {
    // Members initialize in declaration order, so the connection exists before database and
    // queries use its handle.
    suite::SuiteConnection connection;
    db::Database database{"Data_Base", std::make_shared<suite::SuiteDriver>()};
    std::unique_ptr<schedule::EscalaAbateQueries> queries;

    // The order matters: the data is filled, then the handle is adopted, and only then are the
    // queries built on the database.
    Plant() {
        fillBusyPlant(connection.handle());
        database.adoptHandle(connection.handle());
        queries = std::make_unique<schedule::EscalaAbateQueries>(database);
    }
    // The queries are destroyed before the database is closed, reversing construction.
    ~Plant() {
        queries.reset();
        database.close();
    }
};

Plant& plant() {
    // Built on the first call; main calls this before the benchmarks run, and the instance lives
    // until the program exits.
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
                // Counting the non-null fields touches every cell of every row.
                sum += main.field(i).isNull() ? 0 : 1;
            }
        }
        // 1,000 is the lot count for kDay alone; the lots of the day before and after must be
        // filtered out.
        if (main.recordCount() != kLots) {
            state.SkipWithError("wrong number of lots");
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Binds each parameter by name. The name loses its first character and is uppercased, so
// ":id_linha_producao" looks up ID_LINHA_PRODUCAO and gets 10. DATA_ABATE is bound as a double
// serial and the rest as 64-bit integers, and a name missing from values makes at() throw
// std::out_of_range.
void bindByName(sqlite3_stmt* statement, const std::map<std::string, double>& values) {
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
        const std::string name = sqlite3_bind_parameter_name(statement, i) + 1;
        std::string upper;
        for (char c : name) {
            // The cast to unsigned char keeps toupper's argument in range for bytes above 127.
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
    // Each cell yields a small value that depends on what was read: 1 or 0 for numbers, the copied
    // length for text, and 0 for null or blob.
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
    // The same module statement is adapted for sqlite, and only its first step's SQL is run.
    const auto script = suite::adaptOracleStatement(db::joinLines(schedule::sql::mainTable()));
    const std::string& sql = script.steps.front().sql;
    // The keys are uppercase to match the names bindByName builds.
    const std::map<std::string, double> values = {
        {"DATA_ABATE", kDay.toSerial()}, {"CODIGO_EMPRESA", 1}, {"ID_LINHA_PRODUCAO", 10}};
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        // Preparing inside the loop charges compilation to every iteration.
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

// Each benchmark runs for at least 2 seconds.
BENCHMARK(BM_MainTableThroughModule)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MainTableRawSqlite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps the mean time per iteration of each benchmark for the closing comparison.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Runs that skipped with an error, such as a wrong lot count, are left out of the
            // comparison.
            if (!run.error_occurred && run.iterations > 0) {
                // Keyed by function name, since neither benchmark sets a Name; real and CPU times
                // are per iteration in milliseconds.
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
    // The line is printed only when both benchmarks recorded times and the raw real time is
    // nonzero; 30 ms against 20 ms prints 1.50x.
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
