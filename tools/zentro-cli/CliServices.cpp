#include "Cli.h"
#include "platform/http/SyncTransferRunner.h"
#include "schedule/CorvaneEscala.h"
#include "schedule/EcoTraceEscala.h"
#include "session/ModuleSettings.h"

namespace zentro::cli {

// The clients of the services in the database's integration registry; without a window
// their transfers run on the calling thread, bounded by the clients' time-outs.
CliServices defaultServices() {
    CliServices services;
    services.closingClients = [](db::Database& database) {
        ClosingClients clients;
        clients.transferencias = std::make_unique<http::SyncTransferRunner>();
        clients.transferencias->setMaxAnswerBytes(session::ModuleSettings::load().maxAnswerBytes());
        clients.corvaneAPI =
            std::make_unique<schedule::CorvaneEscala>(database, *clients.transferencias);
        clients.ecoTrace =
            std::make_unique<schedule::EcoTraceEscala>(database, *clients.transferencias);
        return clients;
    };
    return services;
}

}  // namespace zentro::cli
