// The host from its start to the schedule's first paint on the demo database, offscreen:
// each iteration starts zentro-host with --screenshot and --timings and reads, from its
// report, the moment of the first paint on the steady clock both processes share.
// Besides the time to the first paint (the iteration's time), the counters give the
// host's own steps in milliseconds, wall and processor time, to show where the time goes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <string>

namespace {

struct HostRun {
    std::chrono::steady_clock::time_point started;
    QString report;  // the host's timings line
};

HostRun runHost(const QTemporaryDir& folder) {
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.filePath(QStringLiteral("config")));
    host.setProcessEnvironment(environment);
    const QStringList arguments = {
        QStringLiteral("--db"),         folder.filePath(QStringLiteral("demo-db")),
        QStringLiteral("--library"),    QStringLiteral(ZENTRO_MODULE_LIBRARY),
        QStringLiteral("--screenshot"), folder.filePath(QStringLiteral("schedule.png")),
        QStringLiteral("--timings")};
    HostRun run;
    run.started = std::chrono::steady_clock::now();
    host.start(QStringLiteral(ZENTRO_HOST_PROGRAM), arguments);
    if (!host.waitForFinished(60000) || host.exitCode() != 0) {
        throw std::runtime_error("zentro-host failed: " +
                                 host.readAllStandardError().toStdString());
    }
    for (const QString& line : QString::fromUtf8(host.readAllStandardError()).split('\n')) {
        if (line.startsWith(QStringLiteral("zentro-host: timings:"))) {
            run.report = line;
        }
    }
    return run;
}

void BM_HostStartToFirstPaint(benchmark::State& state) {
    QTemporaryDir folder;
    runHost(folder);  // the first run writes the demo database; later runs open it
    static const QRegularExpression steady(QStringLiteral("at steady (\\d+) us"));
    static const QRegularExpression step(
        QStringLiteral("([A-Za-z ]+?) (\\d+) ms \\(cpu (\\d+)\\)"));
    static const QRegularExpression cpu(QStringLiteral("cpu (\\d+) ms to the first paint"));
    std::map<std::string, double> steps;
    for (auto _ : state) {
        const HostRun run = runHost(folder);
        const auto paint = steady.match(run.report);
        if (!paint.hasMatch()) {
            state.SkipWithError("the host reported no first paint");
            break;
        }
        const std::chrono::steady_clock::time_point painted{
            std::chrono::microseconds(paint.captured(1).toLongLong())};
        state.SetIterationTime(std::chrono::duration<double>(painted - run.started).count());
        steps["cpu_to_first_paint"] += cpu.match(run.report).captured(1).toDouble();
        const QString stepsText = run.report.section(QLatin1Char(';'), 0, 0).section(':', 2);
        for (auto it = step.globalMatch(stepsText); it.hasNext();) {
            const auto match = it.next();
            const std::string name = match.captured(1).trimmed().replace(' ', '_').toStdString();
            steps[name] += match.captured(2).toDouble();
            steps[name + "_cpu"] += match.captured(3).toDouble();
        }
    }
    for (const auto& [name, total] : steps) {
        state.counters[name + "_ms"] =
            benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_HostStartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
