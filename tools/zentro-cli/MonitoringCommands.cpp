/*
 * Runs the monitoring request and the schedule export for one day from the command line. Both open
 * the existing folder, adopt its connection and check the company, and the line for monitoring.
 * Each then builds the schedule command and closes the database only after that command returns.
 * runMonitor prints one line per farm as it is reported and answers 1 when any farm's answer was
 * not stored. runExport answers 0, or throws CliError when the export was not confirmed or failed.
 */
#include "MonitoringCommands.h"

#include <algorithm>
#include <memory>

#include "CliDatabase.h"
#include "CliError.h"
#include "EnglishTexts.h"
#include "platform/db/Database.h"
#include "platform/http/SyncTransferRunner.h"
#include "schedule/EscalaAbateQueries.h"
#include "schedule/ExportacaoEscala.h"
#include "schedule/SolicitacaoMonitoramento.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

// Builds e.g. "order 3 farm 42 (CAR X): new request R stored"; the CAR part appears only when
// known, and the message part only when the command left one.
std::string farmLine(const schedule::FazendaMonitorada& f) {
    std::string line = "order " + std::to_string(f.ordem) + " farm " + std::to_string(f.fazenda);
    if (!f.car.empty()) {
        line += " (CAR " + f.car + ")";
    }
    // A refresh that failed leaves the stored request open: it is named as not updated.
    if (f.atualizacao) {
        line += ": request " + f.idSolicitacao + (f.gravada ? " updated" : " not updated");
    } else {
        line +=
            f.gravada ? ": new request " + f.idSolicitacao + " stored" : ": new request not stored";
    }
    if (!f.mensagem.empty()) {
        line += " - " + inEnglish(f.mensagem);
    }
    return line;
}

}  // namespace

int runMonitor(const MonitorArgs& args, std::ostream& out, std::ostream& err) {
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    requireCompanyAndLine(database, args.company, args.line);
    schedule::EscalaAbateQueries queries(database);
    // The main table is reopened for the date, company and line before the command runs, since
    // executar walks its rows.
    queries.reopenMainTable({args.date, args.company, args.line});
    http::SyncTransferRunner runner;
    schedule::SolicitacaoMonitoramento command(database, queries, runner);
    // Each farm's line is printed as soon as the command reports it, so lines already written stay
    // on out even if the walk later stops with an exception.
    command.setDepois([&](const schedule::FazendaMonitorada& f) { out << farmLine(f) << '\n'; });
    std::vector<schedule::FazendaMonitorada> farms;
    try {
        farms = command.executar(queries.MainTable(), args.company);
    } catch (const std::exception& error) {
        throw CliError("the monitoring request stopped: " + inEnglish(error.what()));
    }
    database.close();
    // A farm fails when gravada is false; e.g. 2 unstored of 5 gives "2 of 5 farms asked have no
    // answer stored" on err and the answer 1, after all 5 lines are on out.
    const auto failed =
        std::count_if(farms.begin(), farms.end(), [](const auto& f) { return !f.gravada; });
    if (failed > 0) {
        err << "zentro-cli: " << failed << " of " << farms.size()
            << " farms asked have no answer stored\n";
        return 1;
    }
    out << farms.size() << " farms asked\n";
    return 0;
}

int runExport(const ExportArgs& args, std::ostream& out, std::ostream& err) {
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    requireCompanyAndLine(database, args.company, 0);
    EnglishConsoleDialogs dialogs(err, args.yes);
    schedule::ExportacaoEscala command(database, dialogs);
    const std::string day = args.date.toDateText();
    const std::string name =
        "the schedule of " + day + " (company " + std::to_string(args.company) + ")";
    bool done = false;
    try {
        // The date is passed both as a value and as the text toDateText gives.
        done = command.executar(args.date, args.company, QString::fromStdString(day));
    } catch (const std::exception& error) {
        throw CliError(name + " was not exported: " + inEnglish(error.what()));
    }
    database.close();
    // A false result from executar is reported as not confirmed, the outcome when the question was
    // answered No without --yes.
    if (!done) {
        throw CliError(name + " was not exported: not confirmed (give --yes to answer Yes)");
    }
    out << name << " exported\n";
    return 0;
}

}  // namespace zentro::cli
