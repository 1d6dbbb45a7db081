#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace zentro::suite {

// Registers NEXTVAL('SCHEMA.SEQ') and CURRVAL('SCHEMA.SEQ') (a bare 'SEQ' is looked up
// in every schema) over the ORACLE_SEQUENCES table of each schema. As in Oracle, a
// value handed out is never handed out again, even when the transaction that took it
// rolls back, and CURRVAL answers the last NEXTVAL of this connection or fails with
// ORA-08002 when there was none.
void registerSequenceFunctions(sqlite3* db);

// A failure of a sequence, worded as Oracle words it. `engineCode`: the engine's result
// code when a statement of the sequence failed, so that a busy database reaches the
// caller as busy.
class SequenceError : public std::runtime_error {
  public:
    explicit SequenceError(const std::string& message, int engineCode = SQLITE_ERROR)
        : std::runtime_error(message), engineCode_(engineCode) {}
    int engineCode() const noexcept { return engineCode_; }

  private:
    int engineCode_;
};

// Raises the sequence ("SCHEMA.SEQ" or a bare "SEQ") to at least `issued`, so that value
// is not handed out (again): a value taken in a transaction that rolled back stays taken.
// Throws SequenceError.
void keepSequenceIssued(sqlite3* db, std::string_view sequence, std::int64_t issued);

}  // namespace zentro::suite
