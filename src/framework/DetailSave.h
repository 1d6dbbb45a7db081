#pragma once

#include <functional>

namespace zentro::db {
class DataSet;
class Query;
}  // namespace zentro::db

namespace zentro::framework {

// Called inside a save or delete, after the cached changes were applied and before
// the commit; true after a delete. An exception from it undoes the whole save.
using CommitHook = std::function<void(bool deleted)>;

// Called inside a save, once no other workstation can write, before the posted row is
// applied: it may amend the row (in edit, its events off) with what must be read under
// the write lock. `inserted` tells a new row from a changed one. An exception from it
// undoes the whole save.
using ApplyHook = std::function<void(db::DataSet& row, bool inserted)>;

// Posts the row being edited or inserted (its before-post checks run outside any
// transaction this save starts) and stores it through the query's update object, in a
// transaction that joins one already open (its opener then commits it).
// On failure everything this save wrote is undone, the row is back in the state it had
// (insert or edit) with the values it had when it left, and the error is raised again.
// A before-post check that refuses leaves the row as the check left it.
void saveDetailRow(db::Query& table, const CommitHook& onCommit, const ApplyHook& onApply = {});

// Deletes the current row and stores the delete the same way. On failure every cached
// change is discarded, the deleted row is back where it was, and the error is raised
// again.
void deleteDetailRow(db::Query& table, const CommitHook& onCommit);

}  // namespace zentro::framework
