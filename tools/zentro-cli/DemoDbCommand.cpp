#include "DemoDbCommand.h"

#include <ctime>

#include "suite/SuiteDatabase.h"
#include "suite/demo/DemoData.h"

namespace zentro::cli {
namespace {

db::DateTime localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return db::DateTime::date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

void runDemoDb(const DemoDbArgs& args, std::ostream& out) {
    const db::DateTime today = args.date.value_or(localToday());
    suite::SuiteConnection connection({.folder = args.folder, .createIfMissing = true});
    suite::DemoOptions options;
    options.today = today;
    suite::generateDemoData(connection.handle(), options);
    out << "demo database written to " << args.folder << ", days around " << today.toDateText()
        << '\n';
}

}  // namespace zentro::cli
