/*
 * Runs the rights statement and reads three flags from its current row.
 */
#include "framework/DetailRights.h"

#include "framework/C_EntryGrid5.h"
#include "platform/db/Query.h"

namespace zentro::framework {

DetailRights readDetailRights(db::Database& database) {
    db::Query rights(database);
    rights.setText(TF_EntryGrid5::kRightsSql);
    rights.open();
    DetailRights read;
    // Only a value of exactly 1 keeps a restriction; any other number, 0 included, lifts the
    // default.
    read.noInsert = rights.field("NO_INSERT").asFloat() == 1.0;
    read.noUpdate = rights.field("NO_UPDATE").asFloat() == 1.0;
    read.noDelete = rights.field("NO_DELETE").asFloat() == 1.0;
    return read;
}

}  // namespace zentro::framework
