#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace zentro::host {

// Where the host's start-up time goes: each step's end marked in order, reported as the
// time each took, and the moment the schedule was first painted on the steady clock (the
// clock every process of the machine shares), so that a program that started the host
// can tell how long the user waited. Each step also gives the processor time it used, which
// says what a loaded machine's waiting hides.
class StartupTimings {
  public:
    using Clock = std::chrono::steady_clock;

    StartupTimings() : start_(Clock::now()), last_(start_), lastCpu_(processorTime()) {}

    void mark(std::string step);
    void markFirstPaint();

    // One line: "timings: step 12 ms (cpu 9), ...; first paint 80 ms after main, at steady
    // 123456789 us; cpu 70 ms to the first paint" (the last since the process started).
    void report(std::ostream& out) const;

  private:
    struct Step {
        std::string name;
        Clock::duration time;
        std::chrono::nanoseconds cpu;
    };
    static std::chrono::nanoseconds processorTime();

    Clock::time_point start_;
    Clock::time_point last_;
    std::chrono::nanoseconds lastCpu_;
    std::vector<Step> steps_;
    Clock::time_point firstPaint_{};
    std::chrono::nanoseconds firstPaintCpu_{};
};

}  // namespace zentro::host
