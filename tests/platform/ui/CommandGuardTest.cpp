/*
 * Tests runCommand and CommandGuard. Running a callable ends in one of three outcomes: Completed,
 * Aborted when silentAbort ends it with no message, or Failed after the ErrorHandler has been
 * called exactly once. Errors raised or aborts made inside the handler itself never get out.
 * CommandGuard applies the same rules to commands bound to buttons and actions, and its run
 * returns the outcome directly. The handlers here record the message text of each exception, or
 * throw from inside the handler.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/CommandGuard.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

class RecordingHandler : public ErrorHandler {
  public:
    // Keeps the what() text of each error so the tests can compare the exact messages, in order.
    void handleError(const std::exception& error) override { messages.emplace_back(error.what()); }
    std::vector<std::string> messages;
};

class ThrowingHandler : public ErrorHandler {
  public:
    // Counts its calls and then throws, to show that an error raised while reporting is contained
    // and the handler is not called again.
    void handleError(const std::exception&) override {
        ++calls;
        throw std::runtime_error("error window failed");
    }
    int calls = 0;
};

TEST(CommandGuard, CompletedCommandRunsOnceAndReportsNothing) {
    RecordingHandler handler;
    int runs = 0;
    EXPECT_EQ(runCommand([&] { ++runs; }, handler), CommandOutcome::Completed);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handler.messages.empty());
}

// silentAbort does not return to the command, so the flag stays false.
TEST(CommandGuard, SilentAbortEndsTheCommandQuietly) {
    RecordingHandler handler;
    bool reachedAfterAbort = false;
    auto command = [&] {
        silentAbort();
        reachedAfterAbort = true;
    };
    EXPECT_EQ(runCommand(command, handler), CommandOutcome::Aborted);
    EXPECT_FALSE(reachedAfterAbort);
    EXPECT_TRUE(handler.messages.empty());
}

// Standard exceptions and the project's own Error arrive with their own messages; a thrown value
// that is not an exception arrives as "Erro desconhecido.".
TEST(CommandGuard, EveryOtherErrorReachesTheHandlerExactlyOnce) {
    struct Case {
        const char* name;
        std::function<void()> command;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"own error", [] { throw zentro::Error("Lote inválido"); }, "Lote inválido"},
        {"standard error", [] { throw std::runtime_error("ORA-00001"); }, "ORA-00001"},
        {"logic error", [] { throw std::out_of_range("index 7"); }, "index 7"},
        {"not an exception", [] { throw 42; }, "Erro desconhecido."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHandler handler;
        EXPECT_EQ(runCommand(c.command, handler), CommandOutcome::Failed);
        ASSERT_EQ(handler.messages.size(), 1u);
        EXPECT_EQ(handler.messages.front(), c.expected);
    }
}

TEST(CommandGuard, AFailingHandlerDoesNotLetTheErrorOut) {
    ThrowingHandler handler;
    CommandOutcome outcome{};
    EXPECT_NO_THROW(outcome = runCommand([] { throw std::runtime_error("first"); }, handler));
    EXPECT_EQ(outcome, CommandOutcome::Failed);
    EXPECT_EQ(handler.calls, 1);
}

// An abort raised from inside the handler still leaves the outcome Failed, not Aborted, and
// nothing escapes.
TEST(CommandGuard, AHandlerThatAbortsStaysSilent) {
    class AbortingHandler : public ErrorHandler {
      public:
        void handleError(const std::exception&) override { silentAbort(); }
    } handler;
    EXPECT_EQ(runCommand([] { throw std::runtime_error("x"); }, handler), CommandOutcome::Failed);
}

// The widgets need the test application, so it is set up before each test. handler is declared
// before guard, so it already exists when guard is built from it.
class GuardedBindings : public ::testing::Test {
  protected:
    void SetUp() override { testing::testApplication(); }
    RecordingHandler handler;
    CommandGuard guard{handler};
};

TEST_F(GuardedBindings, ButtonClickRunsTheCommandInsideTheGuard) {
    QPushButton button(QStringLiteral("Go"));
    int runs = 0;
    guard.bind(&button, [&] {
        ++runs;
        throw std::runtime_error("falhou");
    });
    // A real mouse click goes through Qt's event dispatch; an escaping exception would
    // terminate the test program here.
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages.front(), "falhou");
}

TEST_F(GuardedBindings, ButtonAbortIsSilent) {
    QPushButton button;
    guard.bind(&button, [] { silentAbort(); });
    button.click();
    EXPECT_TRUE(handler.messages.empty());
}

TEST_F(GuardedBindings, ActionTriggerRunsTheCommandInsideTheGuard) {
    QAction action(QStringLiteral("Fazer"));
    guard.bind(&action, [] { throw zentro::Error("sem direito"); });
    action.trigger();
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages.front(), "sem direito");
}

// A disabled QPushButton ignores click(), so the bound command never runs.
TEST_F(GuardedBindings, DisabledButtonDoesNotRunTheCommand) {
    QPushButton button;
    int runs = 0;
    guard.bind(&button, [&] { ++runs; });
    button.setEnabled(false);
    button.click();
    EXPECT_EQ(runs, 0);
}

// Of the three runs, only the thrown value reaches the handler; the abort adds no message.
TEST_F(GuardedBindings, GuardRunReturnsTheOutcome) {
    EXPECT_EQ(guard.run([] {}), CommandOutcome::Completed);
    EXPECT_EQ(guard.run([] { silentAbort(); }), CommandOutcome::Aborted);
    EXPECT_EQ(guard.run([] { throw 1; }), CommandOutcome::Failed);
    EXPECT_EQ(handler.messages.size(), 1u);
}

}  // namespace
}  // namespace zentro::ui
