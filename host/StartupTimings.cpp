/*
 * Records, for each named step, the steady-clock time and the process processor time since the
 * previous mark, and writes them as one line. Each mark stores both differences and moves the
 * baseline forward, so the steps add up to the time since construction. markFirstPaint also keeps
 * the absolute moment of the first paint for the report.
 */
#include "host/StartupTimings.h"

#include <ctime>

namespace zentro::host {
namespace {

template <typename Duration>
long long milliseconds(Duration duration) {
    // Truncates toward zero: 1.9 ms is reported as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace

std::chrono::nanoseconds StartupTimings::processorTime() {
    timespec used{};
    // This clock counts processor time from the start of the process, not from construction, so
    // the first-paint cpu figure includes time spent before main.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void StartupTimings::mark(std::string step) {
    const Clock::time_point now = Clock::now();
    const std::chrono::nanoseconds cpu = processorTime();
    // Marks taken 12 ms and 30 ms after construction give steps of 12 ms and 18 ms.
    steps_.push_back({std::move(step), now - last_, cpu - lastCpu_});
    last_ = now;
    lastCpu_ = cpu;
}

void StartupTimings::markFirstPaint() {
    mark("first paint");
    firstPaint_ = last_;
    firstPaintCpu_ = lastCpu_;
}

void StartupTimings::report(std::ostream& out) const {
    out << "zentro-host: timings:";
    const char* separator = " ";
    for (const auto& step : steps_) {
        out << separator << step.name << ' ' << milliseconds(step.time) << " ms (cpu "
            << milliseconds(step.cpu) << ')';
        separator = ", ";
    }
    // A default time point means markFirstPaint was never called, so the first-paint part is left
    // out.
    if (firstPaint_ != Clock::time_point{}) {
        out << "; first paint " << milliseconds(firstPaint_ - start_)
            << " ms after main, at steady "
            << std::chrono::duration_cast<std::chrono::microseconds>(firstPaint_.time_since_epoch())
                   .count()
            << " us; cpu " << milliseconds(firstPaintCpu_) << " ms to the first paint";
    }
    out << std::endl;
}

}  // namespace zentro::host
