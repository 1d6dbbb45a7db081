#include "ServeFakesCommand.h"

#include <signal.h>

#include <csignal>

#include "CliDatabase.h"
#include "CliError.h"
#include "fakes/RegistryFakes.h"
#include "platform/db/Database.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {

ServeFakes::ServeFakes(const ServeFakesArgs& args) {
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    try {
        ready_ = fakes::startForRegistry(
            fakes_, database,
            {.anyPorts = args.anyPorts, .refuse = args.refuse, .record = args.record});
    } catch (const std::invalid_argument& error) {
        throw CliError(error.what());
    }
    database.close();
}

void runServeFakes(const ServeFakesArgs& args, std::ostream& out) {
    // A shell starts background jobs with SIGINT ignored, and an ignored signal never
    // reaches sigwait: take the default back first. Then block both before the servers'
    // threads start, so that only sigwait sees them.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    ServeFakes fakes(args);
    out << fakes.readyLine() << std::endl;
    int received = 0;
    sigwait(&stop, &received);
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
}

}  // namespace zentro::cli
