/*
 * Reads a PDF back as text by running the pdftotext and pdfinfo command-line tools as child
 * processes. Their output is returned as a string or parsed for the page count.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>

namespace zentro::report::testing {

namespace {

// Waits up to 60 seconds. A timeout, a failure to start or a nonzero exit code raises
// runtime_error carrying the tool's standard error, and the output is decoded as UTF-8.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        throw std::runtime_error(
            (program + " failed: " + process.readAllStandardError()).toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString pdfText(const QString& path) {
    // "-layout" keeps the columns where they print on the page, and "-" sends the text to standard
    // output.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int pdfPageCount(const QString& path) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Gives -1 when the tool's report has no Pages line.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}  // namespace zentro::report::testing
