#pragma once

struct sqlite3;

namespace zentro::suite {

// Registers NEXTVAL('SCHEMA.SEQ') and CURRVAL('SCHEMA.SEQ') (a bare 'SEQ' is looked up
// in every schema) over the ORACLE_SEQUENCES table of each schema. As in Oracle, a
// value handed out is never handed out again, even when the transaction that took it
// rolls back, and CURRVAL answers the last NEXTVAL of this connection or fails with
// ORA-08002 when there was none.
void registerSequenceFunctions(sqlite3* db);

}  // namespace zentro::suite
