#include "TransactionGuard.h"

#include "Database.h"

namespace zentro::db {

// Work joined to a transaction a block's commit left waiting takes the write lock first.
TransactionGuard::TransactionGuard(Database& db) : db_(db) {
    if (db_.inTransaction()) {
        db_.resumeTransaction();
    } else {
        db_.startTransaction();
        started_ = true;
    }
}

TransactionGuard::~TransactionGuard() {
    if (started_ && !done_ && db_.inTransaction()) {
        try {
            db_.rollback();
        } catch (...) {
            // Nothing more can be done while unwinding; the engine ends it on close.
        }
    }
}

// The engine may already have ended the transaction (an error that rolled it back).
void TransactionGuard::commit() {
    if (started_ && !done_ && db_.inTransaction()) {
        db_.commit();
    }
    done_ = true;
}

}  // namespace zentro::db
