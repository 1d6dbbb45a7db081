#include "suite/SuiteDriver.h"

#include <sqlite3.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/db/DatabaseError.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace zentro::suite {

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
        return;
    }
    for (auto& replay : pending) {
        try {
            replay(db);
        } catch (const db::DatabaseError&) {
            throw;
        } catch (const std::exception& error) {
            throw db::DatabaseError(error.what());
        }
    }
}

}  // namespace zentro::suite
