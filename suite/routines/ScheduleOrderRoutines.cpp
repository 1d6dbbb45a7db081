// ZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE / RETARDA_ABATE: move a lot one place
// earlier or later in the day's slaughter order of its company and line.
#include <algorithm>

#include "platform/db/DateTime.h"
#include "suite/routines/RoutineDefinition.h"
#include "suite/routines/ScheduleSelection.h"

namespace zentro::suite::routines {
namespace {

void setSequence(sqlite3* db, std::int64_t lot, std::int64_t sequence) {
    Statement(db, "UPDATE ZENTRO_PEC.LOTE_ABATE SET SEQUENCIA = ?1 WHERE ID_LOTE_ABATE = ?2")
        .bindAll(sequence, lot)
        .run();
}

// Swaps the places of two neighbours. When they share a sequence (or lack one) a swap
// of values would change nothing, so the day is numbered again 1, 2, ... in the new order.
void swapNeighbours(sqlite3* db, std::vector<ScheduledLot>& lots, std::size_t first) {
    ScheduledLot& a = lots[first];
    ScheduledLot& b = lots[first + 1];
    if (a.sequence && b.sequence && *a.sequence != *b.sequence) {
        setSequence(db, a.id, *b.sequence);
        setSequence(db, b.id, *a.sequence);
        return;
    }
    std::swap(lots[first], lots[first + 1]);
    for (std::size_t i = 0; i < lots.size(); ++i) {
        setSequence(db, lots[i].id, std::int64_t(i) + 1);
    }
}

SqlValue moveLot(RoutineCall& call, int direction) {
    const std::int64_t lot = call.args.requiredInteger(0, "Lote de abate");
    const ScheduleDay schedule{dayOf(call.args.requiredDate(1, "Data de abate")),
                               call.args.integer(2).value_or(0), call.args.integer(3).value_or(0)};
    auto lots = lotsInOrder(call.db, schedule);
    const auto found = std::find_if(lots.begin(), lots.end(),
                                    [lot](const ScheduledLot& l) { return l.id == lot; });
    if (found == lots.end()) {
        throw RoutineError::application("Lote de abate " + std::to_string(lot) +
                                        " não pertence à escala de " +
                                        db::DateTime::fromSerial(schedule.day).toDateText() + ".");
    }
    const auto index = std::size_t(found - lots.begin());
    if (direction < 0 && index > 0) {
        swapNeighbours(call.db, lots, index - 1);
    } else if (direction > 0 && index + 1 < lots.size()) {
        swapNeighbours(call.db, lots, index);
    }
    return {};
}

SqlValue adiantaAbate(RoutineCall& call) {
    return moveLot(call, -1);
}

SqlValue retardaAbate(RoutineCall& call) {
    return moveLot(call, +1);
}

}  // namespace

const std::vector<RoutineDefinition>& scheduleOrderRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.ADIANTA_ABATE", true, true}, 4, adiantaAbate},
        {{"ZENTRO_PEC.PKG_LOTE_ABATE.RETARDA_ABATE", true, true}, 4, retardaAbate},
    };
    return list;
}

}  // namespace zentro::suite::routines
