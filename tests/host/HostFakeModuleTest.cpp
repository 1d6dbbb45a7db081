// The host against a stand-in library with the module's exports: what it hands over,
// in which order it calls, and how it treats the screen and the module's messages.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcessEnvironment>
#include <fstream>
#include <string>
#include <vector>

#include "HostProgramRunner.h"
#include "HostTempFolder.h"
#include "host/HostError.h"

namespace zentro::host {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Each test gets its own TempFolder, so the database folder "plant", the call log and the picture
// never carry over between tests.
class HostWithFakeModule : public ::testing::Test {
  protected:
    // The library's behaviour is chosen through the environment: mode goes in
    // ZENTRO_FAKE_MODULE_MODE, the log path in ZENTRO_FAKE_MODULE_LOG, and ZENTRO_FAKE_MODULE_STAY
    // is set to "1" only when stay is true.
    Outcome run(const std::string& mode, QStringList arguments, bool stay = false) {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("ZENTRO_FAKE_MODULE_LOG"), text(logFile()));
        environment.insert(QStringLiteral("ZENTRO_FAKE_MODULE_MODE"), QString::fromStdString(mode));
        if (stay) {
            environment.insert(QStringLiteral("ZENTRO_FAKE_MODULE_STAY"), QStringLiteral("1"));
        }
        // The library option goes after the caller's arguments, and withDatabase then puts "--db
        // <temp>/plant" in front of them all, so every run loads the library at
        // ZENTRO_HOST_TEST_FAKE_MODULE over that folder.
        arguments << QStringLiteral("--library") << QStringLiteral(ZENTRO_HOST_TEST_FAKE_MODULE);
        return runHostProgram(withDatabase(temp_.path() / "plant", arguments), environment);
    }

    fs::path logFile() const { return temp_.path() / "module.log"; }
    fs::path picture() const { return temp_.path() / "schedule.png"; }

    // Returns the logged calls in order, one per line; if the library never wrote the log the
    // stream fails at once and the result is empty.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::ifstream in(logFile());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Builds the line expected for DBSync: the four session parameters, space-separated, in the
    // order the host writes them. For example, dbSyncLine("2", "3") gives "DBSync *BDE*DATABASE
    // FOLDER=<temp>/plant *BDE*USER NAME=ZENTRO *BDE*DEFAULT COMPANY=2 *BDE*LANGUAGE=3".
    std::string dbSyncLine(const std::string& company, const std::string& language) const {
        return "DBSync *BDE*DATABASE FOLDER=" + (temp_.path() / "plant").string() +
               " *BDE*USER NAME=ZENTRO *BDE*DEFAULT COMPANY=" + company +
               " *BDE*LANGUAGE=" + language;
    }

  private:
    TempFolder temp_;
};

// Company 2 and language 3 reach DBSync as given, and the screenshot makes the screen's call
// non-modal (modal=0). The calls are exactly DBSync, then the screen, then LibExit, and the saved
// PNG has the window's 400 by 300 size.
TEST_F(HostWithFakeModule, ScreenshotSavesThePictureOfTheModulesWindow) {
    const Outcome outcome =
        run("window",
            {QStringLiteral("--company"), QStringLiteral("2"), QStringLiteral("--language"),
             QStringLiteral("3"), QStringLiteral("--screenshot"), text(picture())},
            true);
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    EXPECT_TRUE(hostLines(outcome.err).empty()) << outcome.err;
    const QImage image(text(picture()), "PNG");
    EXPECT_EQ(image.size(), QSize(400, 300));
    const std::vector<std::string> expected{dbSyncLine("2", "3"), "Ex_F_AlteraEscalaAbate modal=0",
                                            "LibExit"};
    EXPECT_EQ(calls(), expected);
}

// The message is answered without a user, comes out as the only host line on standard error, and
// the window opened afterwards is still pictured.
TEST_F(HostWithFakeModule, ScreenshotAnswersMessagesAndRepeatsThem) {
    const Outcome outcome =
        run("message-window", {QStringLiteral("--screenshot"), text(picture())}, true);
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    EXPECT_EQ(hostLines(outcome.err),
              std::vector<std::string>{"zentro-host: the module said: Aviso de teste"});
    EXPECT_FALSE(QImage(text(picture()), "PNG").isNull());
}

// Without a window there is nothing to picture, so the run ends with kExitNoScreen and no file is
// written; LibExit is still the last call.
TEST_F(HostWithFakeModule, AMessageInsteadOfTheScreenEndsWithCodeThree) {
    const Outcome outcome = run("message", {QStringLiteral("--screenshot"), text(picture())});
    EXPECT_EQ(outcome.exitCode, kExitNoScreen);
    EXPECT_EQ(hostLines(outcome.err),
              std::vector<std::string>{
                  "zentro-host: the module opened no schedule screen; it said: Aviso de teste"});
    EXPECT_FALSE(fs::exists(picture()));
    EXPECT_EQ(calls().back(), "LibExit");
}

// picture() is never created, so a path below it cannot be written. The failure is one line and
// kExitFailure, and LibExit still comes last.
TEST_F(HostWithFakeModule, AnUnwritableScreenshotIsAOneLineErrorAfterLibExit) {
    const fs::path nowhere = picture() / "not-a-folder" / "x.png";
    const Outcome outcome = run("window", {QStringLiteral("--screenshot"), text(nowhere)}, true);
    EXPECT_EQ(outcome.exitCode, kExitFailure);
    EXPECT_EQ(hostLines(outcome.err),
              std::vector<std::string>{"zentro-host: cannot write the screenshot \"" +
                                       nowhere.string() + "\""});
    EXPECT_EQ(calls().back(), "LibExit");
}

// With no options, company and language are both 1 and the screen's call is modal (modal=1).
TEST_F(HostWithFakeModule, ModalByDefaultReturnsWhenTheScreenCloses) {
    const Outcome outcome = run("window", {});
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const std::vector<std::string> expected{dbSyncLine("1", "1"), "Ex_F_AlteraEscalaAbate modal=1",
                                            "LibExit"};
    EXPECT_EQ(calls(), expected);
}

// --non-modal alone switches the call to modal=0, and the run still ends with kExitOk after
// LibExit.
TEST_F(HostWithFakeModule, NonModalRunsUntilTheLastWindowCloses) {
    const Outcome outcome = run("window", {QStringLiteral("--non-modal")});
    EXPECT_EQ(outcome.exitCode, kExitOk) << outcome.err;
    const std::vector<std::string> expected{dbSyncLine("1", "1"), "Ex_F_AlteraEscalaAbate modal=0",
                                            "LibExit"};
    EXPECT_EQ(calls(), expected);
}

}  // namespace
}  // namespace zentro::host
