#pragma once

#include <string>

#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::routines {

// The lots of one day of a company and a production line; 0 for the company or the
// line means every one, as on the schedule screen.
struct ScheduleDay {
    double day;  // serial of the day's midnight
    std::int64_t company;
    std::int64_t line;

    // "FROM ... WHERE ..." over the lots L and their orders O of the day; binds
    // ?1 (day), ?2 (company) and ?3 (line).
    static std::string lotsFromWhere();
    void bindTo(Statement& statement) const;
};

// One lot of the day's order.
struct ScheduledLot {
    std::int64_t id;
    std::optional<std::int64_t> sequence;
    std::optional<std::int64_t> number;
};

// The day's lots in slaughter order (sequence, lot number, key; empty values last,
// as Oracle sorts them).
std::vector<ScheduledLot> lotsInOrder(sqlite3* db, const ScheduleDay& schedule);

}  // namespace zentro::suite::routines
