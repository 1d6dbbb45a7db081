#include "Cli.h"

#include <exception>
#include <variant>

#include "CliArguments.h"
#include "CliError.h"
#include "DemoDbCommand.h"
#include "EnglishTexts.h"
#include "MonitoringCommands.h"
#include "ReportCommand.h"
#include "ScheduleCommand.h"
#include "ServeFakesCommand.h"
#include "SqlCommand.h"

namespace zentro::cli {
namespace {

// Engine messages may span lines; the program reports one.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

struct Dispatch {
    std::ostream& out;
    std::ostream& err;
    const CliServices& services;

    int operator()(const ScheduleArgs& args) const {
        runSchedule(args, out);
        return 0;
    }
    int operator()(const DemoDbArgs& args) const {
        runDemoDb(args, out);
        return 0;
    }
    int operator()(const ReportArgs& args) const {
        runReport(args, out, err);
        return 0;
    }
    int operator()(const ClosingArgs& args) const {
        return runClosing(args, out, err, services.closingClients);
    }
    int operator()(const SqlArgs& args) const {
        runSql(args, out);
        return 0;
    }
    int operator()(const ServeFakesArgs& args) const {
        runServeFakes(args, out);
        return 0;
    }
    int operator()(const MonitorArgs& args) const { return runMonitor(args, out, err); }
    int operator()(const ExportArgs& args) const { return runExport(args, out, err); }
    int operator()(const HelpArgs& args) const {
        out << (args.verb.empty() ? std::string(usageText()) : usageText(args.verb));
        return 0;
    }
};

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliServices& services) {
    Command command;
    try {
        command = parseArguments(args);
    } catch (const CliError& error) {
        err << "zentro-cli: " << oneLine(error.what()) << " (see zentro-cli help)\n";
        return 2;
    }
    try {
        const int status = std::visit(Dispatch{out, err, services}, command);
        out.flush();
        return status;
    } catch (const std::exception& error) {
        err << "zentro-cli: " << oneLine(inEnglish(error.what())) << '\n';
        return 1;
    }
}

}  // namespace zentro::cli
