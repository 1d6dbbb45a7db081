/*
 * Writes a day's schedule report to a PDF file. runReport first makes sure a QGuiApplication
 * exists, choosing the offscreen platform when no display is set. It then opens and checks the
 * database, lets ImprimeEscala choose the report for the previsao or recebimento kind, and
 * prepares it. Finally it lays out the pages, writes the PDF, and prints the report's name and
 * page count.
 */
#include "ReportCommand.h"

#include <QGuiApplication>
#include <memory>

#include "CliDatabase.h"
#include "CliError.h"
#include "platform/db/Database.h"
#include "platform/report/PageOutput.h"
#include "platform/report/ReportLayout.h"
#include "schedule/ImprimeEscala.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

// Fonts and PDF writing need a GUI application; without a display it runs headless.
void ensureGuiApplication() {
    // Created once per process; a later call returns here.
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    // offscreen is chosen only when QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are all unset, so
    // an explicit platform or a running X11 or Wayland session is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own notices would break the one-line answer on standard error.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // argc and argv are static because QGuiApplication requires them to stay valid for as long as
    // it lives.
    static int argc = 1;
    static char name[] = "zentro-cli";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: Qt's globals may be gone at static clean-up.
    new QGuiApplication(argc, argv);
}

}  // namespace

void runReport(const ReportArgs& args, std::ostream& out, std::ostream& err) {
    // The GUI application is created first so it exists before the report is prepared and laid
    // out.
    ensureGuiApplication();
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    requireCompanyAndLine(database, args.company, args.line);
    const QString dateText = QString::fromStdString(args.date.toDateText());
    schedule::ImprimeEscala printing(database, {args.date, args.company, args.line, dateText});
    const auto relatorio =
        printing.escolhe(args.previsao ? schedule::TipoRelatorioEscala::Previsao
                                       : schedule::TipoRelatorioEscala::Recebimento);
    if (!relatorio) {
        throw CliError("the configuration's LAYOUT_ESCALA_ABATE chooses no report");
    }
    report::Report& report = printing.prepara(*relatorio);
    // An empty schedule is not an error: the warning goes to err and the PDF is still written.
    if (printing.vazio()) {
        err << "zentro-cli: the schedule of " << args.date.toDateText()
            << " has no lots; the report has its headings and empty totals only\n";
    }
    const report::PageModel pages = report::layoutReport(report);
    report::writePdf(pages, QString::fromStdString(args.pdf), report.title());
    out << schedule::nomeDo(*relatorio).toStdString() << ": " << pages.pageCount()
        << " page(s) written to " << args.pdf << '\n';
    // The database stays open until the PDF is written and the summary line printed.
    database.close();
}

}  // namespace zentro::cli
