#include "framework/DetailSave.h"

#include <utility>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/WaitCursor.h"

namespace zentro::framework {
namespace {

db::Database& databaseOf(db::Query& table) {
    if (table.database() == nullptr) {
        throw db::DatabaseError("A tabela do registro não está ligada a um banco de dados");
    }
    return *table.database();
}

// Switches a dataset's events off while it lives, so that putting a row back does not
// run the screen's handlers (a new row would otherwise take another key).
class MutedEvents {
  public:
    explicit MutedEvents(db::DataSet& dataSet)
        : dataSet_(dataSet), saved_(std::exchange(dataSet.events(), {})) {}
    ~MutedEvents() { dataSet_.events() = std::move(saved_); }
    MutedEvents(const MutedEvents&) = delete;
    MutedEvents& operator=(const MutedEvents&) = delete;

  private:
    db::DataSet& dataSet_;
    db::DataSet::Events saved_;
};

// The row being saved as it was before it was posted: its state, its place and its
// values, so that a failed save can hand it back to the user unchanged.
class RowCheckpoint {
  public:
    explicit RowCheckpoint(db::DataSet& table) : state_(table.state()), recNo_(table.recNo()) {
        for (std::size_t i = 0; i < table.fieldCount(); ++i) {
            values_.push_back(table.field(i).value());
        }
    }

    // Nothing to do while the row is still being edited: the post itself was refused.
    void restore(db::DataSet& table) const {
        const bool editing =
            state_ == db::DataSet::State::Edit || state_ == db::DataSet::State::Insert;
        if (!editing || !table.active() || table.state() != db::DataSet::State::Browse) {
            return;
        }
        MutedEvents quiet(table);
        // After a post the cursor stands on the posted row: a new row goes back there.
        const int postedAt = table.recNo();
        table.cancelUpdates();
        reenter(table, postedAt);
        for (std::size_t i = 0; i < values_.size() && i < table.fieldCount(); ++i) {
            table.field(i).setValue(values_[i]);
        }
    }

  private:
    void reenter(db::DataSet& table, int postedAt) const {
        if (state_ == db::DataSet::State::Edit) {
            table.setRecNo(recNo_);
            table.edit();
            return;
        }
        if (postedAt < 1 || postedAt > table.recordCount()) {
            table.append();
        } else {
            table.setRecNo(postedAt);
            table.insert();
        }
    }

    db::DataSet::State state_;
    int recNo_;
    std::vector<db::Value> values_;
};

// Lets the apply hook amend the posted row: the row goes back into edit, without its
// events (the checks ran already), and is posted again; a failure leaves it posted.
void amendPosted(db::DataSet& table, const ApplyHook& onApply, bool inserted) {
    MutedEvents quiet(table);
    table.edit();
    try {
        onApply(table, inserted);
    } catch (...) {
        table.cancel();
        throw;
    }
    table.post();
}

// Runs the writes of one save or delete: inside the connection's transaction (joined
// when open) and a savepoint, so that a failure undoes exactly this work and nothing
// before it. Nothing in here waits on the user; the busy cursor covers a wait for
// another workstation's write.
template <typename Work>
void inSaveTransaction(db::Database& database, const Work& work) {
    ui::WaitCursor busy;
    db::TransactionGuard transaction(database);
    db::Savepoint savepoint(database.handle());
    work();
    savepoint.release();
    transaction.commit();
}

}  // namespace

void saveDetailRow(db::Query& table, const CommitHook& onCommit, const ApplyHook& onApply) {
    db::Database& database = databaseOf(table);
    const RowCheckpoint checkpoint(table);
    const bool inserted = table.state() == db::DataSet::State::Insert;
    try {
        // The checks of the post and their messages come before the transaction, so a
        // planner reading a message holds up no other workstation.
        table.post();
        inSaveTransaction(database, [&] {
            if (onApply) {
                amendPosted(table, onApply, inserted);
            }
            table.applyUpdates();
            if (onCommit) {
                onCommit(false);
            }
        });
    } catch (...) {
        checkpoint.restore(table);
        throw;
    }
    table.commitUpdates();
}

void deleteDetailRow(db::Query& table, const CommitHook& onCommit) {
    db::Database& database = databaseOf(table);
    const int recNo = table.recNo();
    try {
        inSaveTransaction(database, [&] {
            table.deleteRecord();
            table.applyUpdates();
            if (onCommit) {
                onCommit(true);
            }
        });
    } catch (...) {
        table.cancelUpdates();
        if (recNo > 0 && recNo <= table.recordCount()) {
            table.setRecNo(recNo);
        }
        throw;
    }
    table.commitUpdates();
}

}  // namespace zentro::framework
