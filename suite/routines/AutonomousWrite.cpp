#include "suite/routines/AutonomousWrite.h"

#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "suite/Sequences.h"
#include "suite/SessionState.h"
#include "suite/autonomous/AutonomousJournal.h"
#include "suite/routines/RoutineSupport.h"

namespace zentro::suite::routines {
namespace {

std::string insertSql(const AutonomousTable& target) {
    std::string names;
    std::string marks;
    for (std::size_t i = 0; i < target.columns.size(); ++i) {
        names += (i == 0 ? "" : ", ") + target.columns[i];
        marks += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
    }
    return "INSERT INTO " + target.table + " (" + names + ") VALUES (" + marks + ")";
}

// One row when the key is taken: 1 when that row holds the same values, else 0.
std::string sameRowSql(const AutonomousTable& target) {
    std::string same = "1";
    for (std::size_t i = 1; i < target.columns.size(); ++i) {
        same += " AND " + target.columns[i] + " IS ?" + std::to_string(i + 1);
    }
    return "SELECT " + same + " FROM " + target.table + " WHERE " + target.columns.front() +
           " = ?1";
}

// Nothing when no row holds the key; else whether that row is this one.
std::optional<bool> inPlace(sqlite3* db, const AutonomousRow& row) {
    Statement same(db, sameRowSql(row.target));
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        same.bind(int(i) + 1, row.values[i]);
    }
    if (!same.step()) {
        return std::nullopt;
    }
    return same.integer(0) != 0;
}

std::int64_t& keyOf(AutonomousRow& row) {
    auto* key = row.values.empty() ? nullptr : std::get_if<std::int64_t>(&row.values.front());
    if (key == nullptr || row.target.columns.size() != row.values.size()) {
        throw RoutineError("ORA-01400: a linha autônoma de " + row.target.table + " não tem chave");
    }
    return *key;
}

void insert(sqlite3* db, const AutonomousRow& row) {
    Statement statement(db, insertSql(row.target));
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        statement.bind(int(i) + 1, row.values[i]);
    }
    statement.run();
}

}  // namespace

std::int64_t placeAutonomousRow(sqlite3* db, AutonomousRow& row) {
    std::int64_t& key = keyOf(row);
    if (const auto same = inPlace(db, row)) {
        if (*same) {
            return key;
        }
        const auto fresh = queryInteger(db, "SELECT NEXTVAL(?1)", {row.target.sequence});
        if (!fresh) {
            throw RoutineError("ORA-08002: sequência " + row.target.sequence + " sem valor");
        }
        key = *fresh;
    }
    insert(db, row);
    try {
        keepSequenceIssued(db, row.target.sequence, key);
    } catch (const SequenceError& error) {
        throw RoutineError(error.what(), error.engineCode());
    }
    return key;
}

void keepAutonomousRow(sqlite3* db, const AutonomousRow& row) {
    if (sqlite3_get_autocommit(db) != 0) {
        return;
    }
    SessionState& state = sessionState(db);
    if (state.folder.empty()) {
        state.replayAfterRollback.push_back([row](sqlite3* connection) {
            AutonomousRow again = row;
            placeAutonomousRow(connection, again);
        });
        return;
    }
    try {
        if (!state.autonomousJournal) {
            state.autonomousJournal = std::make_shared<AutonomousJournal>(state.folder);
        }
        state.autonomousJournal->append(row);
    } catch (const JournalError& error) {
        throw RoutineError(std::string("ORA-01114: ") + error.what(), SQLITE_IOERR_WRITE);
    }
}

void settleJournaledRows(sqlite3* db) {
    SessionState& state = sessionState(db);
    if (!state.autonomousJournal) {
        return;
    }
    try {
        for (AutonomousRow row : state.autonomousJournal->rows()) {
            placeAutonomousRow(db, row);
        }
        state.autonomousJournal->clear();
    } catch (const JournalError& error) {
        state.autonomousJournal.reset();  // its file keeps the rows for the fold
        throw RoutineError(std::string("ORA-01114: ") + error.what(), SQLITE_IOERR_WRITE);
    } catch (...) {
        state.autonomousJournal.reset();
        throw;
    }
}

}  // namespace zentro::suite::routines
