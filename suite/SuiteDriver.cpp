#include "suite/SuiteDriver.h"

#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/routines/AutonomousWrite.h"

namespace zentro::suite {
namespace {

// Runs the work of the stand-in's routines, reporting its failure as the database's.
template <typename Work>
void asDatabaseWork(Work&& work) {
    try {
        work();
    } catch (const db::DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        throw db::DatabaseError(error.what());
    }
}

}  // namespace

std::shared_ptr<const db::Script> SuiteDriver::adapt(const std::string& sql) const {
    return dialect_.adapt(sql);
}

sqlite3* SuiteDriver::connect(const db::ParameterList& params) const {
    SuiteOpenOptions options;
    options.folder = params.valueOr(kFolderParameter);
    try {
        return openSuiteDatabase(options);
    } catch (const std::exception& error) {
        throw db::DatabaseError(error.what());
    }
}

void SuiteDriver::transactionEnded(sqlite3* db, bool committed) const {
    SessionState* state = nullptr;
    try {
        state = &sessionState(db);
    } catch (const std::logic_error&) {
        return;  // not a connection of the stand-in: nothing to settle
    }
    // Taken out first, so a replay that fails is not replayed again at the next end.
    auto pending = std::exchange(state->replayAfterRollback, {});
    if (committed) {
        try {
            routines::settleJournaledRows(db);
        } catch (const std::exception&) {
            // The commit stands; the journal left on disk puts the rows in at a later open.
        }
        return;
    }
    asDatabaseWork([&] {
        for (auto& replay : pending) {
            replay(db);
        }
        routines::settleJournaledRows(db);
    });
}

}  // namespace zentro::suite
