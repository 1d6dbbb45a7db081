/*
 * Closes or reopens one day's schedule from the command line through schedule::FechamentoEscala
 * and reports the result as one line. runClosing opens the existing folder, adopts its connection
 * and checks company and line. runCommand then builds the outside-service clients and calls Fechar
 * or DesfazerFechamento. Every failure becomes a CliError whose text begins with notDone's
 * sentence; database errors are first reworded by databaseWording, and module texts pass through
 * inEnglish.
 */
#include "ClosingCommand.h"

#include <exception>
#include <memory>

#include "CliDatabase.h"
#include "CliError.h"
#include "EnglishTexts.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/EAbort.h"
#include "schedule/FechamentoEscala.h"
#include "session/ErrorWindowWording.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

using Desfecho = schedule::FechamentoEscala::Desfecho;

bool closing(const ClosingArgs& args) {
    return args.action == ClosingArgs::Action::Close;
}

// Used for the success line and, through notDone, for every failure line, so both name the
// schedule the same way.
std::string scheduleName(const ClosingArgs& args) {
    return "the schedule of " + args.date.toDateText() + " (company " +
           std::to_string(args.company) + ", line " + std::to_string(args.line) + ")";
}

std::string notDone(const ClosingArgs& args) {
    return scheduleName(args) + " was not " + (closing(args) ? "closed" : "reopened");
}

// The raw client pointers given to the command come from clients, a local declared before the
// command, so they stay valid for the command's whole life.
Desfecho runCommand(const ClosingArgs& args, db::Database& database, ui::DialogService& dialogs,
                    const ClosingClientsFactory& makeClients) {
    ClosingClients clients = makeClients(database);
    schedule::FechamentoEscala command(database, dialogs,
                                       {clients.corvaneAPI.get(), clients.ecoTrace.get()},
                                       {args.date, args.company, args.line});
    return closing(args) ? command.Fechar() : command.DesfazerFechamento();
}

// The database's own error in the words the module's error window shows (no engine text,
// no routine stack); the raw text when the wording cannot be read.
std::string databaseWording(db::Database& database, const db::DatabaseError& error) {
    // An exception while reading the wording, or an empty wording, falls back to the raw database
    // text.
    try {
        const std::string worded =
            session::mensagemErro(database, QString::fromUtf8(error.what())).toStdString();
        return worded.empty() ? error.what() : worded;
    } catch (const std::exception&) {
        return error.what();
    }
}

}  // namespace

int runClosing(const ClosingArgs& args, std::ostream& out, std::ostream& err,
               const ClosingClientsFactory& clients) {
    // An empty factory is checked before the folder is opened, so a build without the clients
    // fails without touching the database.
    if (!clients) {
        throw CliError(notDone(args) + ": the outside-service clients are not part of this build");
    }
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    // Company and line are checked before any dialog or client exists, so a wrong code fails
    // before anything is asked or sent.
    requireCompanyAndLine(database, args.company, args.line);
    EnglishConsoleDialogs dialogs(err, args.yes);
    Desfecho outcome = Desfecho::NaoConfirmado;
    try {
        outcome = runCommand(args, database, dialogs, clients);
    } catch (const ui::EAbort&) {
        // Refused: the reason is already on standard error.
        throw CliError(notDone(args));
    } catch (const CliError&) {
        // CliError is rethrown unchanged so the std::exception branch does not catch it and prefix
        // it a second time.
        throw;
    } catch (const db::DatabaseError& error) {
        // DatabaseError is handled in its own branch so that its text passes through the module's
        // error wording before the English rewording.
        throw CliError(notDone(args) + ": " + inEnglish(databaseWording(database, error)));
    } catch (const std::exception& error) {
        throw CliError(notDone(args) + ": " + inEnglish(error.what()));
    }
    // Reached only when the command returned, so a NaoConfirmado outcome is closed before it is
    // reported.
    database.close();
    if (outcome == Desfecho::NaoConfirmado) {
        throw CliError(notDone(args) + ": not confirmed (give --yes to answer Yes)");
    }
    // Success is one line on out, the schedule's name followed by " closed" or " reopened", and
    // the answer 0.
    out << scheduleName(args) << (closing(args) ? " closed" : " reopened") << '\n';
    return 0;
}

}  // namespace zentro::cli
