#include "Cli.h"

#include <exception>
#include <variant>

#include "CliArguments.h"
#include "CliError.h"
#include "DemoDbCommand.h"
#include "ScheduleCommand.h"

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
    void operator()(const ScheduleArgs& args) const { runSchedule(args, out); }
    void operator()(const DemoDbArgs& args) const { runDemoDb(args, out); }
    void operator()(const HelpArgs&) const { out << usageText(); }
};

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = parseArguments(args);
    } catch (const CliError& error) {
        err << "zentro-cli: " << oneLine(error.what()) << " (see zentro-cli help)\n";
        return 2;
    }
    try {
        std::visit(Dispatch{out}, command);
        out.flush();
        return 0;
    } catch (const std::exception& error) {
        err << "zentro-cli: " << oneLine(error.what()) << '\n';
        return 1;
    }
}

}  // namespace zentro::cli
