/*
 * Turns one command line into an exit status and at most one error line. It parses the arguments
 * into a Command variant and dispatches it through std::visit to the verb's runner. A CliError
 * from parsing gives status 2 and points to help. Any std::exception thrown while running gives
 * status 1, with its message passed through inEnglish. Both kinds of message go through oneLine,
 * which flattens line breaks and cuts text past 400 bytes without splitting a UTF-8 character. The
 * closing, monitor and export runners return their own status; the others answer 0 when they
 * return without throwing.
 */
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

// Engine messages may span lines, and a service's answer inside one any length; the
// program reports one short line: the start, and how many bytes more there were.
std::string oneLine(std::string text) {
    constexpr std::size_t kMaxBytes = 400;
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    if (text.size() <= kMaxBytes) {
        return text;
    }
    std::size_t cut = kMaxBytes;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut lands on the first byte of a
    // character; e.g. if byte 400 is the second byte of "ã", the cut moves to 399 and the whole
    // character is dropped.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    // rest counts every byte dropped, including any the loop backed over.
    const std::size_t rest = text.size() - cut;
    text.resize(cut);
    return text + "... [" + std::to_string(rest) + " more bytes]";
}

// Visitor for std::visit with one overload per Command alternative, so a Command alternative
// without an overload fails to compile.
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
        // Whatever runReport writes to err leaves the status at 0; only a throw makes it 1.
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
        // With no verb the whole text is printed; with a verb only its block, which parseArguments
        // has already checked exists.
        out << (args.verb.empty() ? std::string(usageText()) : usageText(args.verb));
        return 0;
    }
};

}  // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliServices& services) {
    Command command;
    // Parsing is caught apart from running so that only usage errors give 2; errors thrown by a
    // runner reach the second handler and give 1.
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
