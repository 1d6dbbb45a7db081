// The host and the module's library each link their own copy of the suite's driver.
// The library's copy must see the session of the host's connection: the session's
// writes that outlive a rollback (sequence values, integration log rows) depend on it.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

#include <filesystem>

#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/autonomous/AutonomousJournal.h"
#include "suite/schema_test_support.h"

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

// The host's connection of a folder logged a call inside a transaction that rolled back;
// the library's copy settles it: the row is put back, its journal emptied, and the host's
// connection still closes at once (the other copy left nothing of its own on it).
TEST_F(SuiteCopyTest, OtherCopySettlesTheHostsJournalAfterARollback) {
    zentro::suite::testing::TemporaryFolder folder;
    sqlite3* db = zentro::suite::openSuiteDatabase({folder.path().string()});
    zentro::suite::testing::exec(db, "BEGIN IMMEDIATE");
    zentro::suite::testing::exec(
        db,
        "SELECT ZENTRO_MAT__PKG_INTEGRACAO_LOG__INSERIR_LOG(5, 'x', '1', 'Executada', NULL, NULL,"
        " NULL, 0, 0)");
    zentro::suite::testing::exec(db, "ROLLBACK");

    resolve<ProbeEnded>("probeTransactionEnded")(db, 0);
    EXPECT_EQ(zentro::suite::testing::scalar(db, "SELECT COUNT(*) FROM ZENTRO_MAT.INTEGRACAO_LOG"),
              zentro::suite::testing::Cell(std::int64_t{1}));
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
    EXPECT_TRUE(std::filesystem::is_empty(zentro::suite::journalFolder(folder.path())));
}

TEST_F(SuiteCopyTest, ConnectionOfAnotherKindHasNoState) {
    sqlite3* plain = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &plain), SQLITE_OK);
    char user[8] = {};
    EXPECT_EQ(resolve<ProbeUser>("probeSessionUser")(plain, user, sizeof user), 0);
    sqlite3_close(plain);
}

}  // namespace
