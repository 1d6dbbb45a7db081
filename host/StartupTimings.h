#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace zentro::host {

// Where the host's start-up time goes: each step's end marked in order, reported as the
// time each took, and the moment the schedule was first painted on the steady clock (the
// clock every process of the machine shares), so that a program that started the host
// can tell how long the user waited.
class StartupTimings {
  public:
    using Clock = std::chrono::steady_clock;

    StartupTimings() : start_(Clock::now()), last_(start_) {}

    void mark(std::string step);
    void markFirstPaint();

    // One line: "timings: step 12 ms, ...; first paint at steady 123456789 us".
    void report(std::ostream& out) const;

  private:
    Clock::time_point start_;
    Clock::time_point last_;
    std::vector<std::pair<std::string, Clock::duration>> steps_;
    Clock::time_point firstPaint_{};
};

}  // namespace zentro::host
