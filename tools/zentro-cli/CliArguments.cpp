/*
 * Turns the argument list into one Command alternative per verb, and throws CliError with a
 * one-line message on any misuse. parseArguments answers help requests first, whether the help
 * verb or a --help/-h anywhere after the verb, and then hands the list to the verb's builder. Most
 * builders read strict name–value pairs from a known list through readOptions, take the required
 * values and convert them with wholeNumber, slaughterDate or outputFormat. close, reopen and
 * export strip --yes first; sql separates its one statement from the pairs; serve-fakes handles
 * repeated --refuse and --any-ports itself. usageText(verb) cuts one verb's block out of the full
 * usage text.
 */
#include "CliArguments.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "CliError.h"
#include "fakes/ServiceRegistry.h"

namespace zentro::cli {
namespace {

// Options as "--name value" pairs; each name at most once.
using Options = std::map<std::string, std::string>;

// Reads pairs starting at index first, so every name must be followed by its value; a stray word
// or switch where a name is due is an unknown option. E.g. {"report","--db","d","--pdf"} fails
// with "option --pdf needs a value".
Options readOptions(const std::vector<std::string>& args, std::size_t first,
                    const std::vector<std::string>& known) {
    Options options;
    for (std::size_t i = first; i < args.size(); i += 2) {
        const std::string& name = args[i];
        // The name is checked before its value, so an unknown last word is reported as unknown
        // rather than as lacking a value.
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            throw CliError("unknown option '" + name + "'");
        }
        if (i + 1 >= args.size()) {
            throw CliError("option " + name + " needs a value");
        }
        // emplace keeps the first value and answers false for a name seen before, which turns into
        // the "given twice" error.
        if (!options.emplace(name, args[i + 1]).second) {
            throw CliError("option " + name + " given twice");
        }
    }
    return options;
}

// Returns a reference into options, so options must outlive it; every caller converts or copies
// the value at once.
const std::string& required(const Options& options, const std::string& name) {
    const auto found = options.find(name);
    if (found == options.end()) {
        throw CliError("missing option " + name);
    }
    return found->second;
}

long long wholeNumber(const std::string& text, const std::string& option) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus sign or spaces, and ptr must reach the end:
    // "12" and "-1" pass, while "12x", " 1" and "+1" fail; a value beyond long long's range fails
    // with result_out_of_range.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw CliError("option " + option + " needs a whole number, not '" + text + "'");
    }
    return value;
}

db::DateTime slaughterDate(const std::string& text) {
    const auto date = db::DateTime::parseDateText(text);
    // Three checks: the parser must read the text, the result must have no time of day, and the
    // text must be exactly 10 characters. So "15/12/2026" passes, while "5/12/2026" is refused by
    // its length whatever the parser makes of it.
    if (!date || *date != date->dateOnly() || text.size() != 10) {
        throw CliError("bad date '" + text + "': expected dd/mm/yyyy");
    }
    return *date;
}

// Only the exact lowercase names match; "TSV" is refused.
OutputFormat outputFormat(const std::string& text) {
    if (text == "tsv") {
        return OutputFormat::Tsv;
    }
    if (text == "csv") {
        return OutputFormat::Csv;
    }
    throw CliError("unknown format '" + text + "': expected tsv or csv");
}

ScheduleArgs scheduleArgs(const std::vector<std::string>& args) {
    const Options options =
        readOptions(args, 1, {"--db", "--company", "--line", "--date", "--format"});
    ScheduleArgs result;
    result.folder = required(options, "--db");
    result.company = wholeNumber(required(options, "--company"), "--company");
    result.line = wholeNumber(required(options, "--line"), "--line");
    result.date = slaughterDate(required(options, "--date"));
    if (const auto format = options.find("--format"); format != options.end()) {
        result.format = outputFormat(format->second);
    }
    return result;
}

// A schedule is closed for one company: 0 (all companies) is refused. Line 0 is the
// whole plant of a company that schedules all its lines together.
// Takes --yes out of the arguments; answers whether it was there.
bool takeYes(std::vector<std::string>& args) {
    // Counting from begin()+1 leaves the verb itself alone; args holds at least the verb, since
    // parseArguments refuses an empty list.
    const auto yes = std::count(args.begin() + 1, args.end(), std::string("--yes"));
    if (yes > 1) {
        throw CliError("option --yes given twice");
    }
    // Removing --yes before readOptions lets it stand before, after or between the pairs, e.g.
    // "close --yes --db d ..." reads as "close --db d ...".
    args.erase(std::remove(args.begin() + 1, args.end(), std::string("--yes")), args.end());
    return yes == 1;
}

// Refuses 0 and negative numbers, and the message names the verb, e.g. "export needs one company,
// not 0".
long long oneCompany(const Options& options, const std::string& command) {
    const long long company = wholeNumber(required(options, "--company"), "--company");
    if (company <= 0) {
        throw CliError(command + " needs one company, not " + std::to_string(company));
    }
    return company;
}

// args is taken by value because takeYes edits it; any verb other than reopen is read as Close,
// and parseArguments sends only close or reopen here.
ClosingArgs closingArgs(std::vector<std::string> args) {
    ClosingArgs result;
    result.action =
        args.front() == "reopen" ? ClosingArgs::Action::Reopen : ClosingArgs::Action::Close;
    result.yes = takeYes(args);
    const Options options = readOptions(args, 1, {"--db", "--company", "--line", "--date"});
    result.folder = required(options, "--db");
    result.company = oneCompany(options, args.front());
    result.line = wholeNumber(required(options, "--line"), "--line");
    result.date = slaughterDate(required(options, "--date"));
    return result;
}

ReportArgs reportArgs(const std::vector<std::string>& args) {
    const Options options =
        readOptions(args, 1, {"--db", "--company", "--line", "--date", "--kind", "--pdf"});
    ReportArgs result;
    result.folder = required(options, "--db");
    result.company = wholeNumber(required(options, "--company"), "--company");
    result.line = wholeNumber(required(options, "--line"), "--line");
    result.date = slaughterDate(required(options, "--date"));
    const std::string& kind = required(options, "--kind");
    // Only the two exact words pass; previsao sets previsao to true and recebimento sets it to
    // false.
    if (kind != "previsao" && kind != "recebimento") {
        throw CliError("unknown kind '" + kind + "': expected previsao or recebimento");
    }
    result.previsao = kind == "previsao";
    result.pdf = required(options, "--pdf");
    return result;
}

// The monitoring of a company's orders: the company's service parameters apply.
MonitorArgs monitorArgs(const std::vector<std::string>& args) {
    // Unlike schedule, monitor needs one company, so oneCompany refuses 0.
    const Options options = readOptions(args, 1, {"--db", "--company", "--line", "--date"});
    MonitorArgs result;
    result.folder = required(options, "--db");
    result.company = oneCompany(options, args.front());
    result.line = wholeNumber(required(options, "--line"), "--line");
    result.date = slaughterDate(required(options, "--date"));
    return result;
}

ExportArgs exportArgs(std::vector<std::string> args) {
    ExportArgs result;
    result.yes = takeYes(args);
    // export takes no --line, and --yes works as in closingArgs.
    const Options options = readOptions(args, 1, {"--db", "--company", "--date"});
    result.folder = required(options, "--db");
    result.company = oneCompany(options, args.front());
    result.date = slaughterDate(required(options, "--date"));
    return result;
}

DemoDbArgs demoDbArgs(const std::vector<std::string>& args) {
    const Options options = readOptions(args, 1, {"--db", "--date"});
    DemoDbArgs result;
    result.folder = required(options, "--db");
    // Without --date, result.date keeps the value DemoDbArgs starts with.
    if (const auto date = options.find("--date"); date != options.end()) {
        result.date = slaughterDate(date->second);
    }
    return result;
}

// Options in pairs and exactly one statement, which is the one argument not taken as
// an option or its value.
SqlArgs sqlArgs(const std::vector<std::string>& args) {
    std::vector<std::string> optionArgs;
    std::optional<std::string> statement;
    // Any argument starting with -- is a name, and the next argument is its value even if it
    // starts with --; a bare word is the statement. E.g. {"sql","--db","d","SELECT 1"} gives the
    // statement "SELECT 1", and a name at the very end goes on alone so that readOptions reports
    // it lacks a value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) {
            optionArgs.push_back(args[i]);
            if (i + 1 < args.size()) {
                optionArgs.push_back(args[++i]);
            }
        } else if (statement) {
            // A second bare word means the statement arrived as several arguments, e.g. an
            // unquoted SELECT split by the shell.
            throw CliError("give the statement as one argument (quote it)");
        } else {
            statement = args[i];
        }
    }
    // Index 0 here because optionArgs holds no verb.
    const Options options = readOptions(optionArgs, 0, {"--db", "--company"});
    SqlArgs result;
    result.folder = required(options, "--db");
    if (const auto company = options.find("--company"); company != options.end()) {
        result.company = wholeNumber(company->second, "--company");
    }
    // A statement of only spaces, tabs or line breaks counts as missing.
    if (!statement || statement->find_first_not_of(" \t\r\n") == std::string::npos) {
        throw CliError("missing the statement to run");
    }
    result.statement = *statement;
    return result;
}

// Takes repeated --refuse and the --any-ports switch, which the common reader does not.
ServeFakesArgs serveFakesArgs(const std::vector<std::string>& args) {
    ServeFakesArgs result;
    // rest starts with the verb so that readOptions can skip index 0 as with the other verbs; --db
    // or --record given twice is still refused there.
    std::vector<std::string> rest{args.front()};
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--any-ports") {
            result.anyPorts = true;
        } else if (args[i] == "--refuse") {
            if (i + 1 >= args.size()) {
                throw CliError("option --refuse needs a value");
            }
            const std::string& service = args[++i];
            // Each refused name must be one of knownServices; refusals keep command-line order,
            // and the same service given twice is kept twice.
            const auto known = fakes::knownServices();
            if (std::find(known.begin(), known.end(), service) == known.end()) {
                throw CliError("no fake service is called '" + service + "'");
            }
            result.refuse.push_back(service);
        } else {
            rest.push_back(args[i]);
        }
    }
    const Options options = readOptions(rest, 1, {"--db", "--record"});
    result.folder = required(options, "--db");
    if (const auto record = options.find("--record"); record != options.end()) {
        result.record = record->second;
    }
    return result;
}

// `VERB ... --help` (or -h) asks for the verb's usage, whatever else the line holds.
bool asksForHelp(const std::vector<std::string>& args) {
    // Every argument after the verb is scanned, so a -h or --help anywhere, even in a value's
    // place, turns the line into a help request.
    return std::any_of(args.begin() + 1, args.end(),
                       [](const std::string& arg) { return arg == "--help" || arg == "-h"; });
}

HelpArgs helpArgs(const std::vector<std::string>& args) {
    // args is the help word with at most one verb after it; the verb is kept so Dispatch prints
    // only its block.
    if (args.size() > 2) {
        throw CliError("help takes at most one command");
    }
    HelpArgs help;
    if (args.size() == 2) {
        help.verb = args[1];
        usageText(help.verb);  // refuses a command the tool does not have
    }
    return help;
}

}  // namespace

// Help is checked first, so "help", "--help" and "-h" work as verbs, and a --help after a verb
// wins over that verb's checks. E.g. "report --pdf --help" prints report's usage instead of
// failing on --pdf, while "frobnicate --help" fails with "unknown command 'frobnicate'" inside
// usageText.
Command parseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw CliError(
            "no command given (schedule, close, reopen, sql, report, monitor, export, demo-db,"
            " serve-fakes or help)");
    }
    const std::string& command = args.front();
    if (command == "help" || command == "--help" || command == "-h") {
        return helpArgs(args);
    }
    if (asksForHelp(args)) {
        return helpArgs({"help", command});
    }
    if (command == "schedule") {
        return scheduleArgs(args);
    }
    if (command == "demo-db") {
        return demoDbArgs(args);
    }
    if (command == "close" || command == "reopen") {
        return closingArgs(args);
    }
    if (command == "sql") {
        return sqlArgs(args);
    }
    if (command == "serve-fakes") {
        return serveFakesArgs(args);
    }
    if (command == "report") {
        return reportArgs(args);
    }
    if (command == "monitor") {
        return monitorArgs(args);
    }
    if (command == "export") {
        return exportArgs(args);
    }
    throw CliError("unknown command '" + command + "'");
}

// Each command's header line starts with exactly two spaces and "zentro-cli ", and its description
// lines are indented further; usageText(verb) splits the text into blocks on that difference.
const char* usageText() {
    return "usage:\n"
           "  zentro-cli schedule --db DIR --company N --line N --date dd/mm/yyyy"
           " [--format tsv|csv]\n"
           "      prints the day's slaughter schedule, one lot per line after a header;\n"
           "      company 0 and line 0 mean all\n"
           "  zentro-cli close --db DIR --company N --line N --date dd/mm/yyyy [--yes]\n"
           "  zentro-cli reopen --db DIR --company N --line N --date dd/mm/yyyy [--yes]\n"
           "      closes or reopens the day's schedule as the screen's close button does;\n"
           "      --yes answers its questions Yes (without it nothing is done); its\n"
           "      messages go to standard error, one line each; exit status 1 when the\n"
           "      schedule was not closed or reopened\n"
           "  zentro-cli sql --db DIR [--company N] \"STATEMENT\"\n"
           "      runs one statement as the module runs it (company default 1): rows as\n"
           "      TSV after a header, or the number of rows changed; an error is one line\n"
           "      with its ORA- code and exit status 1, and leaves nothing changed\n"
           "  zentro-cli report --db DIR --company N --line N --date dd/mm/yyyy"
           " --kind previsao|recebimento --pdf FILE\n"
           "      writes the day's schedule report, in the layout the company's configuration\n"
           "      chooses, to a PDF file; line 0 means all; a day without lots writes the\n"
           "      report's headings and empty totals, and says so on standard error\n"
           "  zentro-cli monitor --db DIR --company N --line N --date dd/mm/yyyy\n"
           "      asks the monitoring service about the farms of the day's orders, as the\n"
           "      screen's button does; one line per farm asked; exit status 1 when a\n"
           "      farm's answer could not be stored\n"
           "  zentro-cli export --db DIR --company N --date dd/mm/yyyy [--yes]\n"
           "      hands the day's schedule to the export procedure; --yes answers its\n"
           "      question Yes (without it nothing is done); a day already exported, or\n"
           "      without lots, is refused\n"
           "  zentro-cli demo-db --db DIR [--date dd/mm/yyyy]\n"
           "      writes the demo database into DIR, its days around the date (default today)\n"
           "  zentro-cli serve-fakes --db DIR [--record FILE] [--refuse SERVICE]... [--any-ports]\n"
           "      runs the fake outside services on 127.0.0.1 at the ports of DIR's integration\n"
           "      registry (--any-ports: free ports, and the registry is pointed at them), prints\n"
           "      one line with the ports when ready, appends each request to FILE as one JSON\n"
           "      object per line, refuses every call of each SERVICE (corvane, ecotrace,\n"
           "      niceplanet) and runs until interrupted\n"
           "  zentro-cli help [COMMAND]\n"
           "      prints this text, or the usage of one command, as COMMAND --help does\n";
}

// Walks the lines after the first: a header that follows description lines starts a new block,
// dropping the old one unless it named the verb, in which case the loop stops. E.g. for "reopen",
// the close and reopen headers share one description, so both are kept with it, and the loop stops
// at the sql header. A verb matches a header only when a space or the line's end follows it.
std::string usageText(const std::string& verb) {
    // The usage text in blocks: one or more "  zentro-cli VERB" lines, then the lines that
    // describe them; a verb's usage is the block that names it.
    const std::string all = usageText();
    const std::string header = "  zentro-cli ";
    std::string block;
    bool describing = false;
    bool named = false;
    std::size_t start = all.find('\n') + 1;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        // end - start + 1 keeps the newline inside line, which the rest == verb + "\n" test relies
        // on; the text ends with a newline, so every line found has one.
        const std::string line = all.substr(start, end - start + 1);
        start = end + 1;
        const bool isHeader = line.rfind(header, 0) == 0;
        if (isHeader && describing) {
            if (named) {
                break;
            }
            block.clear();
            describing = false;
        }
        if (isHeader) {
            const std::string rest = line.substr(header.size());
            named = named || rest.rfind(verb + " ", 0) == 0 || rest == verb + "\n";
        } else {
            describing = true;
        }
        block += line;
    }
    // An empty verb is refused as well as an unmatched one; thrown during parsing, this becomes
    // exit status 2 in runCli.
    if (!named || verb.empty()) {
        throw CliError("unknown command '" + verb + "'");
    }
    return "usage:\n" + block;
}

}  // namespace zentro::cli
