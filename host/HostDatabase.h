#pragma once

#include <filesystem>

#include "platform/db/DateTime.h"
#include "suite/SuiteDatabase.h"
#include "suite/demo/DemoFolderMarker.h"

namespace zentro::host {

// Opens the suite's database in a folder. A folder that does not exist yet (or exists
// and is empty) is created and filled with the demo plant centred on `today`; if that
// fails, what was created is removed again so that the next run starts afresh. A folder
// whose demo was being written when the program was stopped is marked as such: it is
// refused with a message that says so and offers `freshDemo`, which replaces it with a
// fresh demo. An existing database is opened as it is. Throws HostError naming the
// folder.
suite::SuiteConnection openHostDatabase(const std::filesystem::path& folder,
                                        const db::DateTime& today, bool freshDemo = false);

// The file that marks a folder whose demo is still being written.
constexpr const char* kDemoIncompleteMarker = suite::kDemoIncompleteMarker;

// Today's date in the machine's local time, without a time of day.
db::DateTime localToday();

}  // namespace zentro::host
