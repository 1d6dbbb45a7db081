/*
 * Checks the preconditions, then runs the demo generator's steps in order inside one transaction.
 */
#include "suite/demo/DemoData.h"

#include <stdexcept>

#include "suite/SessionState.h"
#include "suite/demo/DemoContext.h"

namespace zentro::suite {
namespace {

// The demo builds a plant from nothing; mixing it into existing data would give
// colliding keys and schedules that make no sense.
void refuseFilledDatabase(demo::DemoWriter& out) {
    // value_or(0) treats a missing result as an empty database; a single row in any of the three
    // tables is enough to refuse.
    const auto filled = out.integer(
        "SELECT (SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA) +"
        " (SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO) +"
        " (SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE)");
    if (filled.value_or(0) > 0) {
        throw DemoDataError(
            "The database already holds companies or slaughter schedules; the demo plant is "
            "written into an empty database only.");
    }
}

std::string sessionUser(sqlite3* db) {
    try {
        return sessionState(db).user;
    } catch (const std::logic_error&) {
        // sessionState's logic_error becomes a DemoDataError, so callers get one exception type
        // whose text can be shown.
        throw DemoDataError(
            "The demo plant is written only through a connection opened by the suite's "
            "database stand-in.");
    }
}

}  // namespace

void generateDemoData(sqlite3* db, const DemoOptions& options) {
    if (!options.today.isValid()) {
        throw DemoDataError("Invalid reference date for the demo plant.");
    }
    const std::string user = sessionUser(db);
    demo::DemoWriter out(db);
    demo::DemoRandom random(options.seed);
    // today is the serial of the date's midnight; plant, keys and the two number maps start empty.
    demo::DemoContext context{out, random, options, options.today.dateOnly().toSerial(),
                              {},  {},     {},      {}};
    context.plant.user = user;
    // The transaction begins before the emptiness check, so the check and every write happen in
    // the same transaction. advanceSequences runs after all the rows are written, and commit comes
    // last.
    demo::DemoTransaction transaction(out);
    refuseFilledDatabase(out);
    demo::writeReferenceData(context);
    demo::writeIntegrationRegistry(context);
    demo::writeProducers(context);
    demo::writeScheduleDays(context);
    demo::advanceSequences(out);
    transaction.commit();
}

}  // namespace zentro::suite
