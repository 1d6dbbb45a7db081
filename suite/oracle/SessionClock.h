#pragma once

#include "platform/db/DateTime.h"

struct sqlite3;

namespace zentro::suite::oracle {

// SYSDATE of a connection: its session clock, or the machine's local time for a
// connection the stand-in did not open.
db::DateTime sessionNow(sqlite3* db);

}  // namespace zentro::suite::oracle
