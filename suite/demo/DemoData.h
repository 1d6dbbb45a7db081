#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/db/DateTime.h"

struct sqlite3;

namespace zentro::suite {

// Loopback ports of the three fake outside services the demo's integration registry
// points at: the maker's integration API, EcoTrace and NicePlanet.
struct DemoServicePorts {
    std::uint16_t corvane = 18081;
    std::uint16_t ecotrace = 18082;
    std::uint16_t nicePlanet = 18083;
};

struct DemoOptions {
    // The day the demo is centred on; lots fill the days from today-3 to today+3.
    db::DateTime today;
    // The same seed gives the same rows, byte for byte.
    unsigned seed = 20261215;
    DemoServicePorts ports;
};

// The demo could not be written; what() is the text to show. Nothing was written.
class DemoDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Fills an empty stand-in (opened with openSuiteDatabase) with a realistic plant: two
// companies (one per schedule form), lines, cattle categories, destinations, producers
// and farms, purchase orders with receptions and pens, and lots on the days around
// today: today holds about a hundred lots and is open, today-2 and today+2 are empty,
// the past days are closed and slaughtered. All in one transaction: on any failure
// nothing stays. Refuses a database that already has companies or schedule data.
void generateDemoData(sqlite3* db, const DemoOptions& options);

}  // namespace zentro::suite
