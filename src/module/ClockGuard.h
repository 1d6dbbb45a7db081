#pragma once

#include <functional>

#include "platform/db/DateTime.h"

namespace zentro::module {

// The two clocks the schedule screen compares before it opens modally. Both are
// injectable so the guard can be exercised with any pair of times.
struct Clocks {
    std::function<db::DateTime()> server;
    std::function<db::DateTime()> local;
};

// Largest allowed distance between the server's clock and the local one. A distance
// of exactly this much still passes.
inline constexpr long long kClockToleranceSeconds = 3 * 60 * 60;

// Whether the server's and the local clocks agree closely enough for the schedule
// to be worked on: dates typed on this machine are compared with the server's dates.
bool clocksAgree(const db::DateTime& server, const db::DateTime& local);

// The machine's local date and time, to the second.
db::DateTime localNow();

}  // namespace zentro::module
