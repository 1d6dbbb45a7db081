/*
 * Writes a query's cached row changes back through its update object's statements, under one
 * transaction guard and a savepoint. If anything throws, the dataset's snapshot is restored. For
 * each pending row, the insert, modify or delete statement is chosen by status and bound by
 * parameter name to field values, where an OLD_ prefix selects the value as stored. A stored row
 * that the statement leaves unchanged counts as deleted elsewhere. With a check statement, a
 * stored row is first re-read through a temporary query and compared field by field.
 */
#include "Database.h"
#include "DatabaseError.h"
#include "ParamScanner.h"
#include "Query.h"
#include "RowConflictError.h"
#include "Savepoint.h"
#include "TransactionGuard.h"

namespace zentro::db {
namespace {

constexpr std::string_view kOldPrefix = "OLD_";

bool isOldName(std::string_view name) {
    // "OLD_" alone is not an old name; at least one character must follow, so "OLD_ID" maps to
    // field ID.
    return name.size() > kOldPrefix.size() &&
           sameName(name.substr(0, kOldPrefix.size()), kOldPrefix);
}

// The same stored value read twice may come back in another representation (an
// integer read as a real); the text decides then.
bool sameStored(const Value& read, const Value& stored) {
    if (read == stored) {
        return true;
    }
    // Two non-null values whose text forms agree match; a null matches only what == above accepts.
    return !read.isNull() && !stored.isNull() && read.asText() == stored.asText();
}

}  // namespace

void Query::applyUpdates() {
    if (!active()) {
        return;
    }
    // The snapshot is taken before any step below, so a failure anywhere restores the rows, the
    // cache and the state.
    Snapshot before = snapshot();
    try {
        checkBrowseMode();
        if (!updatesPending()) {
            return;
        }
        requireDatabase();
        requireModifiable();
        TransactionGuard transaction(*database_);
        // The savepoint is released before the guard commits. If a row throws, both are destroyed
        // during unwinding, before restore runs.
        Savepoint work(database_->handle());
        for (const Row* row : pendingRows()) {
            applyRow(*row);
        }
        work.release();
        transaction.commit();
    } catch (...) {
        restore(std::move(before));
        throw;
    }
}

void Query::applyRow(const Row& row) {
    const std::vector<std::string>* lines = nullptr;
    const char* kind = "";
    switch (row.status) {
        case RowStatus::Inserted:
            lines = &updateSql_->insertSql();
            kind = "inclusão";
            break;
        case RowStatus::Modified:
            lines = &updateSql_->modifySql();
            kind = "alteração";
            break;
        case RowStatus::Deleted:
            lines = &updateSql_->deleteSql();
            kind = "exclusão";
            break;
        case RowStatus::Unmodified:
            return;
    }
    if (lines->empty()) {
        throw DatabaseError(std::string("Não há instrução de ") + kind + " para gravar a alteração",
                            text());
    }
    // Only rows already stored are checked and must change a row; an insert has nothing to compare
    // against.
    const bool storedRow = row.status != RowStatus::Inserted;
    if (storedRow) {
        requireUnchangedElsewhere(row);
    }
    const std::string statement = joinLines(*lines);
    const int changed = database_->execute(statement, rowBindings(statement, row));
    // Zero rows changed by a modify or delete means the statement matched no row, which is
    // reported as deleted elsewhere.
    if (storedRow && changed == 0) {
        throw RowConflictError(RowConflictError::Kind::Deleted, statement);
    }
}

void Query::requireUnchangedElsewhere(const Row& row) const {
    if (updateSql_->checkSql().empty()) {
        return;
    }
    const std::string statement = joinLines(updateSql_->checkSql());
    // A separate query on the same database, so the check's rows and parameters leave this
    // dataset's untouched.
    Query check(*database_);
    check.setSql(updateSql_->checkSql());
    // Read as the dataset reads them, so that equal values compare equal.
    for (const FieldDef& declared : declaredFields()) {
        check.declareField(declared.name, declared.type, declared.size);
    }
    // Bindings are computed from the check statement's own parameters, so it may use OLD_ names
    // too.
    for (auto& [name, value] : rowBindings(statement, row)) {
        check.param(name) = value;
    }
    check.open();
    if (check.isEmpty()) {
        throw RowConflictError(RowConflictError::Kind::Deleted, statement);
    }
    // Only fields present in both results are compared, matched by name in any case. A field the
    // check does not select is never tested.
    for (std::size_t c = 0; c < check.fieldCount(); ++c) {
        for (std::size_t i = 0; i < fieldCount(); ++i) {
            // What the row wrote is compared as the engine kept it: an empty text the
            // row stored reads back as NULL where the engine has no empty text.
            if (sameName(fieldDef(i).name, check.fieldDef(c).name) &&
                !sameStored(check.field(c).value(), database_->engineValue(row.stored()[i]))) {
                throw RowConflictError(RowConflictError::Kind::Changed, statement);
            }
        }
    }
}

Bindings Query::rowBindings(const std::string& statement, const Row& row) const {
    static const Value kNull;
    Bindings values;
    for (const auto& name : scanParameterNames(statement)) {
        const bool old = isOldName(name);
        const std::string fieldName = old ? name.substr(kOldPrefix.size()) : name;
        // fieldCount() doubles as the not-found marker.
        std::size_t index = fieldCount();
        for (std::size_t i = 0; i < fieldCount(); ++i) {
            if (sameName(fieldDef(i).name, fieldName)) {
                index = i;
                break;
            }
        }
        // An unknown field throws, which aborts the whole apply.
        if (index == fieldCount()) {
            throw DatabaseError(
                "Campo '" + fieldName + "' não encontrado para o parâmetro :" + name, statement);
        }
        const bool stored = row.status != RowStatus::Inserted;
        // OLD_ on an inserted row binds a default value, since the row has no stored version;
        // plain names bind the current values.
        values.emplace_back(name, old ? (stored ? row.stored()[index] : kNull) : row.values[index]);
    }
    return values;
}

}  // namespace zentro::db
