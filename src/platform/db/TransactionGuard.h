#pragma once

namespace zentro::db {

class Database;

// Joins the transaction open on a Database, or starts one when none is. commit()
// commits only a transaction this guard started; a guard that started one and is
// destroyed uncommitted (an exception in flight) rolls it back.
class TransactionGuard {
  public:
    explicit TransactionGuard(Database& db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    bool startedHere() const noexcept { return started_; }
    void commit();

  private:
    Database& db_;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace zentro::db
