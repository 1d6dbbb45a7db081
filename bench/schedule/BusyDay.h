#pragma once

#include "platform/db/DateTime.h"

struct sqlite3;

namespace zentro::bench {

// A busy slaughter day: company 1, line 10, this many lots on kDay (and as many the day
// before and after), each with its own producer, farm, order, reception and four pens.
constexpr int kLots = 1000;
constexpr int kPensPerLot = 4;
inline const db::DateTime kDay = db::DateTime::date(2026, 12, 15);

// Writes the plant into an empty stand-in database.
void fillBusyDay(sqlite3* db);

}  // namespace zentro::bench
