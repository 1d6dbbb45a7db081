/*
 * Times the layout of a 2,850-row, six-column listing report, alone and followed by writing a PDF.
 * listing() builds the rows and the TF_Listagem5 once per benchmark. Each iteration lays out
 * QuickRep() into a page model, and the last iteration's page count becomes a counter. main picks
 * the offscreen platform unless one is already set, and it creates the QApplication before any
 * benchmark runs.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "framework/U_Listagem5.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/RowSource.h"

namespace {

using namespace zentro;

// Rows enough for 50 portrait pages of a six-column listing.
constexpr int kRowsPerPage = 57;
// 50 × 57 gives 2,850 rows.
constexpr int kRows = 50 * kRowsPerPage;

std::unique_ptr<framework::TF_Listagem5> listing() {
    auto rows = std::make_unique<report::ValueRows>(
        QStringList{"LOTE", "PRODUTOR", "FAZENDA", "MACHOS", "FEMEAS", "PESO"});
    for (int i = 0; i < kRows; ++i) {
        // Texts repeat with i % 97 and i % 13 and carry accented letters.
        rows->append({db::Value(i + 1),
                      db::Value("Produtor José da Conceição " + std::to_string(i % 97)),
                      db::Value("Fazenda São João " + std::to_string(i % 13)), db::Value(i % 40),
                      db::Value(i % 25), db::Value(450.5 + i % 100)});
    }
    auto result = std::make_unique<framework::TF_Listagem5>([] { return QImage(); });
    // Each column's second entry names a ValueRows header, so the two lists must match.
    result->CriaRelatorio({{"Lote", "LOTE", 60, true},
                           {"Produtor", "PRODUTOR", 220, false},
                           {"Fazenda", "FAZENDA", 160, false},
                           {"Machos", "MACHOS", 70, true},
                           {"Fêmeas", "FEMEAS", 70, true},
                           {"Peso", "PESO", 70, true}},
                          std::move(rows));
    return result;
}

void LayOutFiftyPages(benchmark::State& state) {
    auto report = listing();
    int pages = 0;
    for (auto _ : state) {
        pages = report::layoutReport(report->QuickRep()).pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(LayOutFiftyPages)->Unit(benchmark::kMillisecond);

void LayOutAndWritePdf(benchmark::State& state) {
    auto report = listing();
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        const report::PageModel model = report::layoutReport(report->QuickRep());
        // Every iteration overwrites the same file in the temporary folder.
        report::writePdf(model, dir.filePath("listing.pdf"));
        pages = model.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(LayOutAndWritePdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
