#pragma once

// Runs the built zentro-host as a separate process, headless.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

namespace zentro::host::testing {

struct Outcome {
    int exitCode = -1;  // -1 also when the program crashed
    std::string out;
    std::string err;
};

// `environment` adds to (or overrides) the test's own; QT_QPA_PLATFORM is offscreen.
Outcome runHostProgram(const QStringList& arguments, const QProcessEnvironment& environment = {});

// What the host itself reported: its lines on standard error. Qt's own diagnostics
// (a headless platform's notes) may stand around them.
std::vector<std::string> hostLines(const std::string& err);

QString text(const std::filesystem::path& path);

// The arguments with "--db folder" in front.
QStringList withDatabase(const std::filesystem::path& folder, QStringList arguments);

}  // namespace zentro::host::testing
