#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include "CliArguments.h"
#include "platform/http/TransferRunner.h"
#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}

namespace zentro::cli {

// The outside services one closing or reopening talks to, and what runs their transfers
// (it outlives them).
struct ClosingClients {
    std::unique_ptr<http::TransferRunner> transferencias;
    std::unique_ptr<schedule::IntegracaoEscala> corvaneAPI;
    std::unique_ptr<schedule::EnvioEcoTrace> ecoTrace;
};

// Makes the clients of one run on its database connection.
using ClosingClientsFactory = std::function<ClosingClients(db::Database&)>;

// Closes or reopens the schedule of `args` in the stand-in of `args.folder` with the
// screen's own command: its questions answered Yes only with --yes, its messages on
// `err` one line each, one line on `out` when done. Answers 0 when done. Throws CliError
// with one line when the schedule was not closed or reopened (not confirmed, refused or
// failed); the database is then as it was, except for what the command keeps on
// purpose (the lot renumbering done before a closing, the call log rows).
int runClosing(const ClosingArgs& args, std::ostream& out, std::ostream& err,
               const ClosingClientsFactory& clients);

}  // namespace zentro::cli
