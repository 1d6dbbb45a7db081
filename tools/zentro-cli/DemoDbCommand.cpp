#include "DemoDbCommand.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "suite/SuiteDatabase.h"
#include "suite/demo/DemoData.h"
#include "suite/demo/DemoFolderMarker.h"

namespace zentro::cli {
namespace {

db::DateTime localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return db::DateTime::date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

// A new folder is marked incomplete until the demo is whole: a run killed midway leaves a
// folder every program refuses with the reason, as the host's own demo does. A database
// that was there before is never marked (the demo refuses one that holds data).
void runDemoDb(const DemoDbArgs& args, std::ostream& out) {
    const db::DateTime today = args.date.value_or(localToday());
    std::error_code ignored;
    const bool fresh =
        !std::filesystem::exists(std::filesystem::path(args.folder) / "main.db", ignored);
    if (fresh) {
        suite::markDemoIncomplete(args.folder);
    }
    {
        suite::SuiteConnection connection({.folder = args.folder, .createIfMissing = true});
        suite::DemoOptions options;
        options.today = today;
        suite::generateDemoData(connection.handle(), options);
    }
    if (fresh) {
        suite::markDemoComplete(args.folder);
    }
    out << "demo database written to " << args.folder << ", days around " << today.toDateText()
        << '\n';
}

}  // namespace zentro::cli
