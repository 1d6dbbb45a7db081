#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/db/DateTime.h"

namespace zentro::bench {

inline constexpr int kLots = 1000;
inline constexpr int kPensPerLot = 4;
inline const db::DateTime kDay = db::DateTime::date(2026, 12, 15);

void exec(sqlite3* db, const std::string& sql);
// One company and line; per lot its own order, reception and four pens, one per
// category; the day before and after hold as much again.
void fillBusyPlant(sqlite3* db);

}  // namespace zentro::bench
