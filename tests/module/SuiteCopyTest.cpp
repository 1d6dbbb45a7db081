// The host and the module's library each link their own copy of the suite's driver.
// The library's copy must see the session of the host's connection: the session's
// writes that outlive a rollback (sequence values, integration log rows) depend on it.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"

namespace {

using ProbeUser = int (*)(sqlite3*, char*, int);
using ProbeEnded = void (*)(sqlite3*, int);

class SuiteCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        probe_ = dlopen(ZENTRO_PROBE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(probe_, nullptr) << dlerror();
    }
    void TearDown() override {
        if (probe_ != nullptr) {
            dlclose(probe_);
        }
    }
    template <typename Fn>
    Fn resolve(const char* name) {
        return reinterpret_cast<Fn>(dlsym(probe_, name));
    }

    void* probe_ = nullptr;
    zentro::suite::SuiteConnection host_;
};

TEST_F(SuiteCopyTest, OtherCopySeesTheHostsSessionState) {
    zentro::suite::sessionState(host_.handle()).user = "PLANEJADOR";
    char user[32] = {};
    ASSERT_EQ(resolve<ProbeUser>("probeSessionUser")(host_.handle(), user, sizeof user), 1);
    EXPECT_STREQ(user, "PLANEJADOR");
}

TEST_F(SuiteCopyTest, OtherCopySettlesTheHostsSessionAfterARollback) {
    int replays = 0;
    auto& state = zentro::suite::sessionState(host_.handle());
    state.replayAfterRollback.push_back([&replays](sqlite3*) { ++replays; });
    resolve<ProbeEnded>("probeTransactionEnded")(host_.handle(), 0);
    EXPECT_EQ(replays, 1);
    EXPECT_TRUE(state.replayAfterRollback.empty());
}

TEST_F(SuiteCopyTest, ConnectionOfAnotherKindHasNoState) {
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    char user[8] = {};
    EXPECT_EQ(resolve<ProbeUser>("probeSessionUser")(plain, user, sizeof user), 0);
    sqlite3_close(plain);
}

}  // namespace
