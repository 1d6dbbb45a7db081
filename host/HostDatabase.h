#pragma once

#include <filesystem>

#include "platform/db/DateTime.h"
#include "suite/SuiteDatabase.h"

namespace zentro::host {

// Opens the suite's database in a folder. A folder that does not exist yet (or exists
// and is empty) is created and filled with the demo plant centred on `today`; if that
// fails, what was created is removed again so that the next run starts afresh. An
// existing database is opened as it is. Throws HostError naming the folder.
suite::SuiteConnection openHostDatabase(const std::filesystem::path& folder,
                                        const db::DateTime& today);

// Today's date in the machine's local time, without a time of day.
db::DateTime localToday();

}  // namespace zentro::host
