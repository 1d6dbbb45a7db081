/*
 * Runs ProgressTransferRunner against a local HTTP server. The server's "/held" route blocks on a
 * Gate until the test opens it, which keeps a request in flight while the progress window is
 * inspected or cancelled. Steps queued with whileWaiting run on the user-interface thread inside
 * the runner's own event loop, and progressWindow finds the window by its object name. The tests
 * cover an answer, a transport failure, a cancel, and where the keyboard focus goes after each.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/http/HttpErrors.h"
#include "platform/http/LoopbackServer.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/ProgressTransferRunner.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

using http::testing::closedPort;
using http::testing::Gate;
using http::testing::LoopbackServer;

// Only a visible window with the runner's object name counts, so nullptr after run returns means
// the window was hidden or destroyed.
QProgressDialog* progressWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == ProgressTransferRunner::windowName && widget->isVisible()) {
            return qobject_cast<QProgressDialog*>(widget);
        }
    }
    return nullptr;
}

// Runs `step` on the user-interface thread once the runner's event loop turns.
void whileWaiting(const std::function<void()>& step) {
    // A zero-delay single shot fires only once some event loop processes events. run() blocks in
    // its own loop, so the step executes during the call.
    QTimer::singleShot(0, qApp, step);
}

class ProgressTransferRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override { testing::testApplication(); }

    http::HttpRequest request(const std::string& path) {
        http::HttpRequest r;
        r.url = server.url(path);
        return r;
    }

    Gate gate;
    // "/held" answers only after gate.wait() returns; "/quick" answers at once.
    LoopbackServer server{[this](httplib::Server& s) {
        s.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            gate.wait();
            response.set_content("resposta retida", "text/plain");
        });
        s.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("resposta rápida", "text/plain");
        });
    }};
};

TEST_F(ProgressTransferRunnerTest, WindowNamesTheServiceWhileTheAnswerIsAwaited) {
    QWidget screen;
    ProgressTransferRunner runner(&screen);
    QString shownText;
    bool modal = false;
    whileWaiting([&] {
        if (QProgressDialog* window = progressWindow()) {
            shownText = window->findChild<QLabel*>()->text();
            modal = window->isModal();
        }
        gate.open();  // the server answers only after the window was seen
    });

    // The service name passed to run appears in the window text: "Comunicando com " + name +
    // "...".
    const http::HttpResponse response = runner.run("Corvane", request("/held"));

    EXPECT_EQ(response.body, "resposta retida");
    EXPECT_EQ(shownText, QStringLiteral("Comunicando com Corvane..."));
    EXPECT_TRUE(modal);
    // The window must be gone once run has returned.
    EXPECT_EQ(progressWindow(), nullptr);
}

TEST_F(ProgressTransferRunnerTest, CancelAbortsSilentlyAndTheLateAnswerIsDropped) {
    // The second argument sets the runner's language, so the cancel button reads "Cancel".
    ProgressTransferRunner runner(nullptr, Language::English);
    QString cancelCaption;
    whileWaiting([&] {
        QProgressDialog* window = progressWindow();
        // A fatal assertion inside the lambda only leaves the lambda, so the run call below has to
        // fail on its own.
        ASSERT_NE(window, nullptr);
        QPushButton* cancel = window->findChild<QPushButton*>();
        cancelCaption = cancel->text();
        cancel->click();
    });

    // Cancelling makes run throw EAbort instead of returning a response, and the window is closed.
    EXPECT_THROW(runner.run("EcoTrace", request("/held")), EAbort);
    EXPECT_EQ(cancelCaption, QStringLiteral("Cancel"));
    EXPECT_EQ(progressWindow(), nullptr);

    // The abandoned call may still answer; the next call gets its own answer only.
    gate.open();
    // Opening the gate releases the held handler; this call must return the "/quick" body, not the
    // late held answer.
    EXPECT_EQ(runner.run("EcoTrace", request("/quick")).body, "resposta rápida");
}

TEST_F(ProgressTransferRunnerTest, TransportFailureReachesTheCaller) {
    ProgressTransferRunner runner(nullptr);
    http::HttpRequest r;
    // closedPort() gives a port with no listener, so the connection fails and run throws
    // TransportError.
    r.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    EXPECT_THROW(runner.run("NicePlanet", r), http::TransportError);
    EXPECT_EQ(progressWindow(), nullptr);
}

// The progress window takes the keyboard while it shows; when it goes, the window and the
// control that had the keyboard have it again, after an answer, a failure or a cancel.
TEST_F(ProgressTransferRunnerTest, TheKeyboardReturnsWhereItWasAfterTheWindow) {
    QWidget screen;
    auto* first = new QLineEdit(&screen);
    auto* second = new QLineEdit(&screen);
    second->move(0, 40);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    ProgressTransferRunner runner(&screen);
    http::HttpRequest refused;
    refused.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/";
    // Each case puts the focus on the second edit first; the cases are a run that is answered, one
    // that is refused and one that is cancelled.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"answered", [&] { runner.run("Corvane", request("/quick")); }},
        {"failed", [&] { EXPECT_ANY_THROW(runner.run("Corvane", refused)); }},
        {"cancelled",
         [&] {
             whileWaiting([] { progressWindow()->findChild<QPushButton*>()->click(); });
             EXPECT_THROW(runner.run("Corvane", request("/held")), EAbort);
             // The gate is opened so the held server handler does not stay blocked for the next
             // case or teardown.
             gate.open();
         }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        second->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(second->hasFocus());

        call();
        // Pending events are processed before the focus is checked, since activation and focus
        // changes arrive as events.
        QCoreApplication::processEvents();

        EXPECT_EQ(QApplication::activeWindow(), &screen);
        EXPECT_EQ(QApplication::focusWidget(), second);
    }
    // The first edit never took the focus, so the focus went back to the control that had it, not
    // the first in tab order.
    EXPECT_FALSE(first->hasFocus());
}

}  // namespace
}  // namespace zentro::ui
