/*
 * Decides whether the server and local clocks agree within the tolerance, comparing whole seconds,
 * and reads the machine's local time as a DateTime.
 */
#include "module/ClockGuard.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zentro::module {
namespace {

// Whole seconds since the serial epoch; comparing integers keeps the boundary exact.
long long secondsOf(const db::DateTime& value) {
    return std::llround(value.toSerial() * 86400.0);
}

}  // namespace

bool clocksAgree(const db::DateTime& server, const db::DateTime& local) {
    const long long distance = secondsOf(server) - secondsOf(local);
    // The check works in both directions: with 10800 seconds of tolerance, a server 10800 seconds
    // ahead or behind passes, and 10801 fails.
    return distance <= kClockToleranceSeconds && distance >= -kClockToleranceSeconds;
}

db::DateTime localNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The tm struct counts years from 1900 and months from 0, hence the two offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace zentro::module
