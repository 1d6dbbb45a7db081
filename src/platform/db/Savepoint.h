#pragma once

struct sqlite3;

namespace zentro::db {

// A savepoint that rolls its work back unless released: what keeps a block or an
// apply of cached updates from being half done. When no transaction was open it
// is the outermost one: it then starts a write transaction (which waits its turn
// behind another connection's write) and releasing it commits.
class Savepoint {
  public:
    explicit Savepoint(sqlite3* db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    bool outermost() const noexcept { return outermost_; }
    // Keeps the work. Nothing to do when a commit already ended every savepoint.
    void release();
    // Undoes the work since the savepoint and ends it.
    void rollback() noexcept;

  private:
    bool stillOpen() const noexcept;

    sqlite3* db_;
    bool outermost_;
    bool done_ = false;
};

}  // namespace zentro::db
