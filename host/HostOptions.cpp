/*
 * Turns the command line into HostOptions with Qt's parser and refuses anything doubtful with a
 * one-line HostError. Value options go through singleValue and then a converter that checks the
 * range, while flags are read with isSet. The path options get their defaults from
 * applyHostDefaults, and --screenshot also makes the run non-modal.
 */
#include "host/HostOptions.h"

#include <QCommandLineParser>

#include "host/HostError.h"

namespace zentro::host {
namespace {

// Options given a value name such as "DIR" or "N" take a value, and the others are flags. Only
// help has a short name.
struct OptionSet {
    QCommandLineOption database{QStringLiteral("db"), {}, QStringLiteral("DIR")};
    QCommandLineOption language{QStringLiteral("language"), {}, QStringLiteral("1|2|3")};
    QCommandLineOption company{QStringLiteral("company"), {}, QStringLiteral("N")};
    QCommandLineOption nonModal{QStringLiteral("non-modal")};
    QCommandLineOption library{QStringLiteral("library"), {}, QStringLiteral("PATH")};
    QCommandLineOption screenshot{QStringLiteral("screenshot"), {}, QStringLiteral("FILE")};
    QCommandLineOption freshDemo{QStringLiteral("fresh-demo")};
    QCommandLineOption fakeServices{QStringLiteral("fake-services")};
    QCommandLineOption timings{QStringLiteral("timings")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
};

std::string quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// A value given once; a repeated option is refused rather than silently taking one.
QString singleValue(const QCommandLineParser& parser, const QCommandLineOption& option) {
    const QStringList values = parser.values(option);
    // The option's last name, written with two dashes (for example "--db"), names it in the
    // messages.
    const std::string name = "--" + option.names().constLast().toStdString();
    if (values.size() > 1) {
        throw HostError(name + " is given more than once");
    }
    // This is called only for an option that is set, so values has at least one entry, and a value
    // of only spaces is refused.
    if (values.constFirst().trimmed().isEmpty()) {
        throw HostError(name + " needs a value");
    }
    return values.constFirst();
}

int languageFrom(const QString& text) {
    bool ok = false;
    // Spaces around the number are allowed, so " 2 " gives 2, while "0", "4" and "two" are
    // refused.
    const int language = text.trimmed().toInt(&ok);
    if (!ok || language < 1 || language > 3) {
        throw HostError("--language must be 1, 2 or 3, not " + quoted(text));
    }
    return language;
}

long long companyFrom(const QString& text) {
    bool ok = false;
    // Nothing bounds the code from above beyond what fits in a long long, and "0" and "-3" are
    // refused.
    const long long company = text.trimmed().toLongLong(&ok);
    if (!ok || company < 1) {
        throw HostError("--company must be a company code (a whole number from 1), not " +
                        quoted(text));
    }
    return company;
}

std::filesystem::path pathFrom(const QString& text) {
    return std::filesystem::path(text.toStdString());
}

}  // namespace

HostOptions parseHostOptions(const QStringList& arguments, const HostDefaults& defaults) {
    const OptionSet set;
    QCommandLineParser parser;
    // A single dash before a word is read as a long option, so "-db DIR" works like "--db DIR".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({set.database, set.language, set.company, set.nonModal, set.library,
                       set.screenshot, set.freshDemo, set.fakeServices, set.timings, set.help});
    // Unknown options and a value option given without its value fail here, with Qt's own message
    // text.
    if (!parser.parse(arguments)) {
        throw HostError(parser.errorText().toStdString());
    }
    if (!parser.positionalArguments().isEmpty()) {
        throw HostError("unexpected argument " + quoted(parser.positionalArguments().constFirst()));
    }

    HostOptions options;
    // Parsing goes on after --help, so a bad option given beside it still throws.
    options.helpRequested = parser.isSet(set.help);
    if (parser.isSet(set.database)) {
        options.databaseFolder = pathFrom(singleValue(parser, set.database));
    }
    if (parser.isSet(set.library)) {
        options.library = pathFrom(singleValue(parser, set.library));
    }
    applyHostDefaults(options, defaults);
    if (parser.isSet(set.language)) {
        options.language = languageFrom(singleValue(parser, set.language));
    }
    if (parser.isSet(set.company)) {
        options.company = companyFrom(singleValue(parser, set.company));
    }
    // Each flag is on when present, and --non-modal turns modal off.
    options.modal = !parser.isSet(set.nonModal);
    options.freshDemo = parser.isSet(set.freshDemo);
    options.fakeServices = parser.isSet(set.fakeServices);
    options.timings = parser.isSet(set.timings);
    if (parser.isSet(set.screenshot)) {
        options.screenshot = pathFrom(singleValue(parser, set.screenshot));
        // This comes after the --non-modal line, so a screenshot run is non-modal whether or not
        // --non-modal is given.
        options.modal = false;
    }
    return options;
}

void applyHostDefaults(HostOptions& options, const HostDefaults& defaults) {
    // A path given on the command line is never replaced, and a default path is copied as it is,
    // even when empty.
    if (options.databaseFolder.empty()) {
        options.databaseFolder = defaults.databaseFolder;
    }
    if (options.library.empty()) {
        options.library = defaults.library;
    }
}

QString hostUsage() {
    return QStringLiteral(
        "Usage: zentro-host [options]\n"
        "Opens the slaughter schedule of the module library over the suite's database.\n"
        "\n"
        "  --db DIR          folder of the database (created with demo data when new)\n"
        "  --language 1|2|3  1 Portuguese (default), 2 Spanish, 3 English\n"
        "  --company N       the session's company (default 1)\n"
        "  --non-modal       show the screen non-modally; quit when the last window closes\n"
        "  --library PATH    the module library (default: next to this program)\n"
        "  --screenshot FILE show the screen, save a PNG of it to FILE and quit\n"
        "  --fresh-demo      replace a demo database whose creation was interrupted\n"
        "  --fake-services   run the fake outside services in this process on 127.0.0.1, at\n"
        "                    the registry's ports (or free ones, the registry pointed at them)\n"
        "  --timings         report on standard error where the start-up time went\n"
        "  -h, --help        this text\n");
}

}  // namespace zentro::host
