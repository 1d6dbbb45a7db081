// The received-cattle report of a 1,000-lot day: its dataset opened, the report laid
// out and written to PDF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "BusyPlant.h"
#include "platform/db/Database.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "schedule/ImprimeEscala.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace {

using namespace zentro;
using namespace zentro::bench;

// Built once, as a function-local static in the benchmark, so the busy plant's data is filled a
// single time and every iteration reads the same rows.
struct Plant {
    suite::SuiteConnection connection;
    db::Database database{"Data_Base", std::make_shared<suite::SuiteDriver>()};

    Plant() {
        fillBusyPlant(connection.handle());
        // Runs after fillBusyPlant and before adoptHandle, so the Database given the handle
        // already sees these parameter and configuration rows.
        exec(connection.handle(),
             "UPDATE ZENTRO_PEC.PARAMETROS SET IMPRIME_SOMENTE_LOTE_INTEGRAL = 0, "
             "FECHAMENTO_ESCALA_ABATE = 0;"
             "INSERT INTO ZENTRO.CONFIG_ZENTRO (ID_CONFIG_ZENTRO, LAYOUT_ESCALA_ABATE, "
             "CODIGO_PAIS_EMPRESA)"
             " VALUES (1, 'A', 55)");
        // The Database is given the suite connection's handle, so its queries run on the same
        // connection the rows were written through.
        database.adoptHandle(connection.handle());
    }
    // Members are destroyed in reverse order, so the connection, declared first, outlives this
    // close.
    ~Plant() { database.close(); }
};

void ReceivedCattleQueryToPdf(benchmark::State& state) {
    static Plant plant;
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        schedule::ImprimeEscala printing(plant.database,
                                         {kDay, 1, 10, QStringLiteral("15/12/2026")});
        report::Report& report =
            printing.prepara(schedule::RelatorioEscala::ppRelatorioEscalaAbate);
        // A lot count other than kLots marks the run as an error, but this iteration still lays
        // out and writes the PDF.
        if (printing.dataset().recordCount() != kLots) {
            state.SkipWithError("wrong number of lots");
        }
        const report::PageModel model = report::layoutReport(report);
        report::writePdf(model, dir.filePath("escala.pdf"));
        // Only the last iteration's page count reaches the counter; every run writes over the same
        // file in the temporary directory.
        pages = model.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(ReceivedCattleQueryToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A platform the caller set is kept; otherwise offscreen lets the benchmark run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
