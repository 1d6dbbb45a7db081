// The schedule screen's whole search for a busy day (1,000 lots), offscreen: the rate
// check, the schedule, the export, weighing and closing states, the grid's model and
// layout and the totals, as B_Localiza runs them; and the grid's painting after it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <memory>
#include <stdexcept>
#include <string>

#include "BusyPlant.h"
#include "framework/FormServices.h"
#include "platform/db/Database.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/ErrorHandler.h"
#include "platform/ui/LanguageDispatcher.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "schedule/U_AlteraEscalaAbate.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace {

using namespace zentro;

// An error no command handled ends the benchmark: its figures would mean nothing.
class FailOnError : public ui::ErrorHandler {
  public:
    void handleError(const std::exception& error) override {
        throw std::runtime_error(std::string("the screen reported: ") + error.what());
    }
};

// The busy day, the module's connection on it and the screen shown on that day.
struct ScreenOnBusyDay {
    suite::SuiteConnection connection;
    db::Database database{"Data_Base", std::make_shared<suite::SuiteDriver>()};
    ui::LanguageDispatcher languages;
    ui::testing::ScriptedDialogs dialogs{&languages};
    FailOnError errors;
    std::unique_ptr<schedule::TF_AlteraEscalaAbate> screen;

    ScreenOnBusyDay() {
        bench::fillBusyPlant(connection.handle());
        auto& variables = suite::sessionState(connection.handle()).packageVariables;
        variables["PKG_ZENTRO.EMPRESA"] = "1";
        database.adoptHandle(connection.handle());
        framework::FormServices services;
        services.database = &database;
        services.languages = &languages;
        services.dialogs = &dialogs;
        services.errors = &errors;
        schedule::TF_AlteraEscalaAbate::Options options;
        options.today = [] { return QDate(bench::kDay.year, bench::kDay.month, bench::kDay.day); };
        screen = std::make_unique<schedule::TF_AlteraEscalaAbate>(services, options);
        screen->resize(schedule::TF_AlteraEscalaAbate::kTamanhoInicial);
        screen->show();
        QCoreApplication::processEvents();
    }
    ~ScreenOnBusyDay() {
        screen.reset();
        database.close();
    }
};

ScreenOnBusyDay& busyDay() {
    static ScreenOnBusyDay instance;
    return instance;
}

void BM_ScreenSearch(benchmark::State& state) {
    auto& screen = *busyDay().screen;
    for (auto _ : state) {
        screen.B_LocalizaClick();
        // The model's reset and the layout it triggers, as the event loop runs them.
        QCoreApplication::processEvents();
        if (screen.DS_MainTable()->rowCount() != bench::kLots) {
            state.SkipWithError("the search did not find every lot");
            break;
        }
    }
    state.counters["lots"] = screen.DS_MainTable()->rowCount();
}
BENCHMARK(BM_ScreenSearch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GridPaint(benchmark::State& state) {
    auto& screen = *busyDay().screen;
    screen.B_LocalizaClick();
    for (auto _ : state) {
        const QPixmap picture = screen.grdEscala()->grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_GridPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
