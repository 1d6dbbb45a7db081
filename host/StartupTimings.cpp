#include "host/StartupTimings.h"

namespace zentro::host {
namespace {

long long milliseconds(StartupTimings::Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}  // namespace

void StartupTimings::mark(std::string step) {
    const Clock::time_point now = Clock::now();
    steps_.emplace_back(std::move(step), now - last_);
    last_ = now;
}

void StartupTimings::markFirstPaint() {
    mark("first paint");
    firstPaint_ = last_;
}

void StartupTimings::report(std::ostream& out) const {
    out << "zentro-host: timings:";
    const char* separator = " ";
    for (const auto& [step, duration] : steps_) {
        out << separator << step << ' ' << milliseconds(duration) << " ms";
        separator = ", ";
    }
    if (firstPaint_ != Clock::time_point{}) {
        out << "; first paint " << milliseconds(firstPaint_ - start_)
            << " ms after main, at steady "
            << std::chrono::duration_cast<std::chrono::microseconds>(firstPaint_.time_since_epoch())
                   .count()
            << " us";
    }
    out << std::endl;
}

}  // namespace zentro::host
