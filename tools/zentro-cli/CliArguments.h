#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/DateTime.h"

namespace zentro::cli {

enum class OutputFormat { Tsv, Csv };

// `schedule --db DIR --company N --line N --date dd/mm/yyyy [--format tsv|csv]`
struct ScheduleArgs {
    std::string folder;
    long long company = 0;
    long long line = 0;
    db::DateTime date;
    OutputFormat format = OutputFormat::Tsv;
};

// `demo-db --db DIR [--date dd/mm/yyyy]`; without a date the demo centres on today.
struct DemoDbArgs {
    std::string folder;
    std::optional<db::DateTime> date;
};

// `close` and `reopen --db DIR --company N --line N --date dd/mm/yyyy [--yes]`; without
// --yes every question is answered No, so nothing is done.
struct ClosingArgs {
    enum class Action { Close, Reopen };
    Action action = Action::Close;
    std::string folder;
    long long company = 0;
    long long line = 0;
    db::DateTime date;
    bool yes = false;
};

// `sql --db DIR [--company N] "STATEMENT"`; the session's company defaults to 1.
struct SqlArgs {
    std::string folder;
    long long company = 1;
    std::string statement;
};

// `serve-fakes --db DIR [--record FILE] [--refuse SERVICE]... [--any-ports]`
struct ServeFakesArgs {
    std::string folder;
    std::string record;
    std::vector<std::string> refuse;
    bool anyPorts = false;
};

// `report --db DIR --company N --line N --date dd/mm/yyyy --kind previsao|recebimento --pdf FILE`
struct ReportArgs {
    std::string folder;
    long long company = 0;
    long long line = 0;
    db::DateTime date;
    bool previsao = false;
    std::string pdf;
};

// `monitor --db DIR --company N --line N --date dd/mm/yyyy`
struct MonitorArgs {
    std::string folder;
    long long company = 0;
    long long line = 0;
    db::DateTime date;
};

// `export --db DIR --company N --date dd/mm/yyyy [--yes]`; without --yes nothing is done.
struct ExportArgs {
    std::string folder;
    long long company = 0;
    db::DateTime date;
    bool yes = false;
};

// `help [VERB]`, or `VERB ... --help`: the usage of one verb, or of them all.
struct HelpArgs {
    std::string verb;  // empty: every verb
};

using Command = std::variant<ScheduleArgs, DemoDbArgs, ClosingArgs, SqlArgs, ServeFakesArgs,
                             ReportArgs, MonitorArgs, ExportArgs, HelpArgs>;

// Reads the command line (without the program name). Throws CliError with a
// one-line explanation for anything it cannot take.
Command parseArguments(const std::vector<std::string>& args);

// The usage text printed by `help` and after a usage error.
const char* usageText();
// The part of the usage text about one verb (with the verbs that share its text); throws
// CliError for a verb the tool does not have.
std::string usageText(const std::string& verb);

}  // namespace zentro::cli
