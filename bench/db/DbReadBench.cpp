// Opening and reading a 1,000-row, 40-column statement through the database
// layer against the same work on raw sqlite3. Prints the ratio at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace {

// Each benchmark reads all 1,000 rows per iteration, and the items-processed counts below use this
// same number.
constexpr int kRows = 1000;
constexpr int kColumns = 40;
// With :ID bound to 0 the filter keeps every row, since the inserted IDs run from 0 to 999.
const char* const kSelect = "select * from LARGA where ID >= :ID order by ID";

// Ten columns of each kind: integer, number, text, date.
std::string createTable() {
    std::string sql = "create table LARGA (ID integer primary key";
    for (int c = 1; c < kColumns; ++c) {
        // c % 4 picks the declared type: c=1 is number, c=2 text, c=3 date and c=4 integer,
        // repeating up to c=39.
        const char* type = c % 4 == 0   ? " integer"
                           : c % 4 == 1 ? " number"
                           : c % 4 == 2 ? " varchar2(40)"
                                        : " date";
        sql += ", C" + std::to_string(c) + type;
    }
    return sql + ")";
}

sqlite3* makeDatabase() {
    sqlite3* db = nullptr;
    // The database lives only in memory, so each process builds its rows afresh.
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, createTable().c_str(), nullptr, nullptr, nullptr);
    // All 1,000 inserts run in one transaction, committed after the loop.
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    // One placeholder per column, 40 in all, so one statement inserts a whole row.
    std::string insert = "insert into LARGA values (?";
    for (int c = 1; c < kColumns; ++c) {
        insert += ", ?";
    }
    insert += ")";
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
    for (int r = 0; r < kRows; ++r) {
        // Parameters are 1-based: ID is parameter 1 and column c is parameter c + 1.
        sqlite3_bind_int(stmt, 1, r);
        for (int c = 1; c < kColumns; ++c) {
            // Each value matches its column's declared kind; for example, row 2 gets 8 in column 4
            // and 1.5 in column 1.
            switch (c % 4) {
                case 0:
                    sqlite3_bind_int(stmt, c + 1, r * c);
                    break;
                case 1:
                    sqlite3_bind_double(stmt, c + 1, r * 0.25 + c);
                    break;
                case 2: {
                    const std::string text = "texto da linha " + std::to_string(r);
                    // SQLITE_TRANSIENT makes sqlite copy the text, since the local string ends
                    // with this case block.
                    sqlite3_bind_text(stmt, c + 1, text.c_str(), -1, SQLITE_TRANSIENT);
                    break;
                }
                default:
                    // Date columns hold a real number, 45000.5 + r for row r.
                    sqlite3_bind_double(stmt, c + 1, 45000.0 + r + 0.5);
                    break;
            }
        }
        sqlite3_step(stmt);
        // Reset lets the same prepared insert run again; every parameter is bound anew for the
        // next row.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    return db;
}

sqlite3* sharedDatabase() {
    // The function-local static builds the database on the first call only and shares one
    // connection between both benchmarks.
    static sqlite3* db = makeDatabase();
    return db;
}

// The raw baseline keeps what it reads, as any reader must: numbers and copies of texts.
void rawSqlite(benchmark::State& state) {
    sqlite3* db = sharedDatabase();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Preparing and finalizing inside the loop puts statement compilation into every timed
        // iteration.
        sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, sqlite3_bind_parameter_index(stmt, ":ID"), 0);
        std::vector<std::vector<std::string>> texts;
        std::vector<double> numbers;
        // Room is reserved for every cell, although text cells go to texts, so push_back never
        // reallocates.
        numbers.reserve(kRows * kColumns);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            auto& row = texts.emplace_back();
            for (int c = 0; c < kColumns; ++c) {
                // The type comes from the stored value; text is copied with its byte length, and
                // every other cell is read as a double.
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) {
                    row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                     sqlite3_column_bytes(stmt, c));
                } else {
                    numbers.push_back(sqlite3_column_double(stmt, c));
                }
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(numbers.data());
        benchmark::DoNotOptimize(texts.data());
    }
    // Items are rows, so the report shows rows per second.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void throughLayer(benchmark::State& state) {
    zentro::db::Database db;
    // The layer reads through the same connection as the raw baseline; dropHandle is called after
    // the loop, before db goes out of scope.
    db.adoptHandle(sharedDatabase());
    zentro::db::Query q(db);
    q.setText(kSelect);
    // The parameter is set once; each iteration only closes and reopens the query.
    q.param("ID") = zentro::db::Value(0);
    for (auto _ : state) {
        q.close();
        q.open();
        double sum = 0;
        for (q.first(); !q.eof(); q.next()) {
            for (std::size_t c = 0; c < q.fieldCount(); ++c) {
                const auto& v = q.field(c).value();
                // Numbers add their value and each text cell adds 1, so every cell's value is
                // read.
                sum +=
                    v.isNumber() ? v.asFloat() : double(v.type() == zentro::db::Value::Type::Text);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    db.dropHandle();
}

BENCHMARK(rawSqlite)->Name("read_1000x40/raw_sqlite3")->Unit(benchmark::kMicrosecond);
BENCHMARK(throughLayer)->Name("read_1000x40/db_layer")->Unit(benchmark::kMicrosecond);

// Keeps the CPU time per iteration (wall time suffers from a shared machine) of each run to print the ratio after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The base class prints the table first; the times are recorded afterwards.
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Only plain iteration runs count, not aggregates such as mean or median; a later run
            // with the same name overwrites an earlier one.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto raw = reporter.times.find("read_1000x40/raw_sqlite3");
    const auto layer = reporter.times.find("read_1000x40/db_layer");
    // The ratio is printed only when both benchmarks ran and the raw time is nonzero; for example,
    // 900 against 600 prints 1.50x.
    if (raw != reporter.times.end() && layer != reporter.times.end() && raw->second > 0) {
        std::printf("db_layer / raw_sqlite3 = %.2fx (target: within 1.5x)\n",
                    layer->second / raw->second);
    }
    benchmark::Shutdown();
    return 0;
}
