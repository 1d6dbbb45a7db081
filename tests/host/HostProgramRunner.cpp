/*
 * Starts the built zentro-host as a child process and waits for it to end. The environment is the
 * test's own, plus the offscreen platform and a configuration folder tied to the test process's
 * pid, plus the caller's entries. The exit code and both output streams are returned, and
 * hostLines picks out the host's own lines from standard error.
 */
#include "HostProgramRunner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zentro::host::testing {

Outcome runHostProgram(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    // Entries are layered in order: system, then the two fixed ones, then the caller's. This lets
    // a caller override QT_QPA_PLATFORM, as the no-display test does.
    QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
    full.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // What the module remembers of its windows stays out of the user's configuration.
    full.insert(
        QStringLiteral("XDG_CONFIG_HOME"),
        QDir::temp().filePath(
            QStringLiteral("zentro-host-test-config-%1").arg(QCoreApplication::applicationPid())));
    full.insert(environment);
    process.setProcessEnvironment(full);
    // The child gets 10 s to start and 120 s to finish. A timeout only records a failed
    // expectation, and the outcome is still read.
    process.start(QStringLiteral(ZENTRO_HOST_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForStarted(10000));
    EXPECT_TRUE(process.waitForFinished(120000)) << "zentro-host did not end";
    Outcome outcome;
    // A crash is not a normal exit, so it is reported as -1, not as whatever exitCode() holds.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

// Splits on '\n' and keeps only the lines that start with "zentro-host: ". A last line without a
// newline is kept too. For example, "qt note\nzentro-host: x" gives {"zentro-host: x"}.
std::vector<std::string> hostLines(const std::string& err) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = err.find('\n', start);
        const std::string line = err.substr(start, end == std::string::npos ? end : end - start);
        if (line.rfind("zentro-host: ", 0) == 0) {
            lines.push_back(line);
        }
        start = end == std::string::npos ? err.size() : end + 1;
    }
    return lines;
}

QString text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The folder is prepended first and "--db" second, so the result starts "--db", folder.
QStringList withDatabase(const std::filesystem::path& folder, QStringList arguments) {
    arguments.prepend(text(folder));
    arguments.prepend(QStringLiteral("--db"));
    return arguments;
}

}  // namespace zentro::host::testing
