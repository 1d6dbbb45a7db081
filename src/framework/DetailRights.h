#pragma once

namespace zentro::db {
class Database;
}

namespace zentro::framework {

// The current user's restrictions as the suite answers them. Until they are read
// everything is restricted, so nothing is written on an unknown right.
struct DetailRights {
    bool noInsert = true;
    bool noUpdate = true;
    bool noDelete = true;
};

// Asks the suite for the restrictions (the browse screens' statement). Database errors
// reach the caller.
DetailRights readDetailRights(db::Database& database);

}  // namespace zentro::framework
