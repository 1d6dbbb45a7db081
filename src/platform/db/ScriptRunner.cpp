#include "ScriptRunner.h"

#include "Database.h"
#include "DatabaseError.h"
#include "Statement.h"

namespace zentro::db {
namespace {

bool truthy(const Value& v) {
    if (v.isNull()) {
        return false;
    }
    if (v.isNumber()) {
        return v.asFloat() != 0.0;
    }
    if (const auto* text = v.textIf()) {
        double number = 0;
        try {
            number = v.asFloat();
        } catch (const DatabaseError&) {
            return !text->empty();
        }
        return number != 0.0;
    }
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(Database& db, const std::string& reportedText, const Bindings& params)
    : db_(db), reportedText_(reportedText), params_(params) {}

int ScriptRunner::run(const Script& script) {
    block_ = script.steps.size() > 1;
    try {
        db_.resumeTransaction();
        if (block_) {
            openSavepoint();
        }
        for (const auto& step : script.steps) {
            runStep(step);
        }
        if (!branches_.empty()) {
            throw DatabaseError("Bloco sem END IF", reportedText_);
        }
        finishSavepoint(true);
    } catch (...) {
        finishSavepoint(false);
        throw;
    }
    return changes_;
}

bool ScriptRunner::running() const {
    if (branches_.empty()) {
        return true;
    }
    const Branch& b = branches_.back();
    return b.outerRunning && (b.inElse ? !b.condition : b.condition);
}

void ScriptRunner::runStep(const ScriptStep& step) {
    using Kind = ScriptStep::Kind;
    switch (step.kind) {
        case Kind::Sql:
            if (running()) {
                takeWriteLock();
                changes_ += runSql(step.sql);
            }
            break;
        case Kind::Commit:
            if (running()) {
                commit();
            }
            break;
        case Kind::If: {
            const bool outer = running();
            if (outer) {
                takeWriteLock();
            }
            branches_.push_back({outer, outer && evaluate(step.sql)});
            break;
        }
        case Kind::Else:
            if (branches_.empty() || branches_.back().inElse) {
                throw DatabaseError("ELSE sem IF correspondente", reportedText_);
            }
            branches_.back().inElse = true;
            break;
        case Kind::EndIf:
            if (branches_.empty()) {
                throw DatabaseError("END IF sem IF correspondente", reportedText_);
            }
            branches_.pop_back();
            break;
    }
}

// A statement that changed rows outside any transaction committed them by itself.
int ScriptRunner::runSql(const std::string& sql) {
    Statement statement(db_.handle(), sql, reportedText_);
    statement.bind(params_);
    while (statement.step()) {
    }
    const int changed = statement.changes();
    if (changed > 0 && !savepoint_ && !db_.inTransaction()) {
        db_.noteCommitted();
    }
    return changed;
}

bool ScriptRunner::evaluate(const std::string& sql) {
    Statement statement(db_.handle(), sql, reportedText_);
    statement.bind(params_);
    return statement.step() && statement.columnCount() > 0 && truthy(statement.column(0, false));
}

// COMMIT inside a block ends the caller's transaction too. What follows on the
// connection runs in a new transaction that the caller still ends (commit or
// rollback), as it would on the suite's database; it does not fall back to
// committing statement by statement. The new transaction and the block's next
// savepoint wait for the next statement: a block or command that ends with its
// commit is then never told "busy" about work that was already kept.
void ScriptRunner::commit() {
    if (db_.inTransaction()) {
        if (savepoint_) {
            savepoint_->release();
            savepoint_.reset();
        }
        db_.commitAndContinue();
    } else {
        finishSavepoint(true);
    }
    savepointPending_ = block_;
}

void ScriptRunner::takeWriteLock() {
    db_.resumeTransaction();
    if (savepointPending_) {
        savepointPending_ = false;
        openSavepoint();
    }
}

void ScriptRunner::openSavepoint() {
    savepoint_.emplace(db_.handle());
}

// The block's own transaction (no caller's was open) ends here; the driver hears
// of it as of any other.
void ScriptRunner::finishSavepoint(bool keep) {
    if (!savepoint_) {
        return;
    }
    const bool outermost = savepoint_->outermost();
    if (keep) {
        savepoint_->release();
    } else {
        savepoint_->rollback();
    }
    savepoint_.reset();
    if (outermost) {
        if (keep) {
            db_.noteCommitted();
        }
        db_.driver().transactionEnded(db_.handle(), keep);
    }
}

}  // namespace zentro::db
