/*
 * Checks that WaitCursor sets the application's override cursor to the wait shape while it lives
 * and removes it when destroyed. This holds when an exception unwinds its scope, and when guards
 * nest over an override that was already set.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <stdexcept>

#include "platform/ui/WaitCursor.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

Qt::CursorShape overrideShape() {
    const QCursor* cursor = QApplication::overrideCursor();
    // ArrowCursor is returned when there is no override, so a check for absence uses hasOverride.
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

bool hasOverride() {
    return QApplication::overrideCursor() != nullptr;
}

class WaitCursorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::testApplication();
        // Each test must start with no override, so a leftover from another test fails here.
        ASSERT_FALSE(hasOverride());
    }
};

TEST_F(WaitCursorTest, BusyWhileAliveRestoredAfter) {
    {
        WaitCursor busy;
        EXPECT_TRUE(hasOverride());
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(hasOverride());
}

TEST_F(WaitCursorTest, RestoredWhenTheWorkFails) {
    auto work = [] {
        WaitCursor busy;
        // The throw leaves the lambda through the guard's destructor.
        throw std::runtime_error("falhou");
    };
    EXPECT_THROW(work(), std::runtime_error);
    EXPECT_FALSE(hasOverride());
}

TEST_F(WaitCursorTest, NestedGuardsEachRestoreTheirOwn) {
    // Qt keeps override cursors as a stack; this outer one must survive both guards.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    {
        WaitCursor outer;
        {
            WaitCursor inner;
            EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(overrideShape(), Qt::IBeamCursor);
    // The test pops its own override so the next SetUp check holds.
    QApplication::restoreOverrideCursor();
    EXPECT_FALSE(hasOverride());
}

}  // namespace
}  // namespace zentro::ui
