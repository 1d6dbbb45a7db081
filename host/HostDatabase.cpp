/*
 * Decides for a folder whether to create a demo database, refuse a half-written one, rebuild it on
 * request or open what is there. Demo creation writes the incomplete marker first and the complete
 * marker last, so a run stopped in between leaves the folder flagged for the next start.
 */
#include "host/HostDatabase.h"

#include <QDate>
#include <stdexcept>
#include <system_error>

#include "host/HostError.h"
#include "suite/demo/DemoData.h"
#include "suite/demo/DemoFolderMarker.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;

// A folder that cannot be inspected counts as new. An existing plain file counts as not new and is
// refused later as not a folder.
bool isNewFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return true;
    }
    return fs::is_directory(folder, error) && fs::is_empty(folder, error);
}

std::string inFolder(const fs::path& folder) {
    return "\"" + folder.string() + "\"";
}

// Leaves the folder as it was before: gone when it did not exist, else empty again.
void undoCreation(const fs::path& folder, bool existed) noexcept {
    std::error_code ignored;
    if (!existed) {
        fs::remove_all(folder, ignored);
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        fs::remove_all(entry.path(), ignored);
    }
}

void markDemoIncomplete(const fs::path& folder) {
    try {
        suite::markDemoIncomplete(folder);
    } catch (const std::runtime_error& error) {
        // This turns the error into a HostError, and inside createDemoDatabase it is caught again
        // and wrapped with the folder's name.
        throw HostError(error.what());
    }
}

suite::SuiteConnection createDemoDatabase(const fs::path& folder, const db::DateTime& today) {
    std::error_code ignored;
    // This is recorded before anything is written, so a failure removes the folder only when this
    // run created it.
    const bool existed = fs::exists(folder, ignored);
    try {
        markDemoIncomplete(folder);
        // The second member is true here and false when an existing database is opened.
        suite::SuiteConnection connection({folder.string(), true});
        suite::DemoOptions demo;
        demo.today = today;
        suite::generateDemoData(connection.handle(), demo);
        suite::markDemoComplete(folder);
        return connection;
    } catch (const std::exception& error) {
        undoCreation(folder, existed);
        throw HostError("cannot create the demo database in " + inFolder(folder) + ": " +
                        error.what());
    }
}

}  // namespace

suite::SuiteConnection openHostDatabase(const fs::path& folder, const db::DateTime& today,
                                        bool freshDemo) {
    if (isNewFolder(folder)) {
        return createDemoDatabase(folder, today);
    }
    if (suite::demoIncomplete(folder)) {
        if (!freshDemo) {
            throw HostError("the demo database in " + inFolder(folder) +
                            " is incomplete: its creation was interrupted. Start again with "
                            "--fresh-demo to replace it with a fresh demo.");
        }
        // The folder is emptied but kept, so a failure in the creation below leaves it empty
        // rather than gone.
        undoCreation(folder, true);
        return createDemoDatabase(folder, today);
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        throw HostError("cannot open the database in " + inFolder(folder) + ": not a folder");
    }
    try {
        return suite::SuiteConnection({folder.string(), false});
    } catch (const std::exception& error) {
        throw HostError(error.what());
    }
}

db::DateTime localToday() {
    const QDate today = QDate::currentDate();
    return db::DateTime::date(today.year(), today.month(), today.day());
}

}  // namespace zentro::host
