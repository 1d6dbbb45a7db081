// zentro-cli close and reopen with the program's own clients of the outside services,
// against the fakes started at the demo registry's addresses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_test_support.h"
#include "fakes/FakeServices.h"
#include "fakes/RegistryFakes.h"
#include "platform/db/Database.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

using namespace clitest;
using json = nlohmann::json;

class CliClosingAgainstFakes : public ::testing::Test {
  protected:
    void SetUp() override {
        // The demo database is seeded for the same day the tests later close, so there are lots to
        // send.
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
        suite::SuiteConnection connection({.folder = folder.str(), .createIfMissing = false});
        // A Database wraps the handle already open, through a SuiteDriver, so that
        // startForRegistry can read through the program's database layer. It is closed once the
        // fakes are started, and the CLI then opens the folder by itself.
        db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
        database.adoptHandle(connection.handle());
        fakes::RegistrySetup setup;
        setup.anyPorts = true;
        fakes::startForRegistry(services, database, setup);
        database.close();
    }

    // Every command uses the same company, line and date, and passes --yes.
    CliRun command(const std::string& verb) {
        return run({verb, "--db", folder.str(), "--company", "1", "--line", "101", "--date",
                    "15/12/2026", "--yes"});
    }
    // Keeps a service's recorded requests whose path contains "scala", which both the schedule
    // send and its withdrawal match.
    std::vector<fakes::RecordedRequest> scheduleSends(const std::string& service) {
        std::vector<fakes::RecordedRequest> found;
        for (const auto& request : services.log().of(service)) {
            if (request.path.find("scala") != std::string::npos) {
                found.push_back(request);
            }
        }
        return found;
    }
    long long lotsOfTheLine() {
        // Counts the demo lots of that company and line for the tested day. L.DATA holds a number,
        // so the date is turned into one with julianday less a fixed offset.
        return countOf(folder.str(),
                       "SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE L JOIN "
                       "ZENTRO_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = "
                       "L.ID_ORDEM_COMPRA_GADO WHERE L.DATA = julianday('2026-12-15') - 2415018.5 "
                       "AND O.CODIGO_EMPRESA = 1 AND "
                       "O.ID_LINHA_PRODUCAO = 101");
    }

    TempFolder folder;
    fakes::FakeServices services;
};

TEST_F(CliClosingAgainstFakes, CloseSendsOnceAndReopenWithdraws) {
    // The send must carry one entry per lot, so the count is taken before closing.
    const long long lots = lotsOfTheLine();
    ASSERT_GT(lots, 0);

    const CliRun closed = command("close");
    ASSERT_EQ(closed.status, 0) << closed.err;

    // Close sends once to each service. The first gets a PUT with an Authorization header whose
    // lote_abate array has one element per lot, and the second gets a POST whose top-level array
    // does.
    const auto maker = scheduleSends("corvane");
    ASSERT_EQ(maker.size(), 1u);
    EXPECT_EQ(maker[0].method, "PUT");
    EXPECT_FALSE(maker[0].header("Authorization").empty());
    const json sent = json::parse(maker[0].body);
    EXPECT_EQ(static_cast<long long>(sent.at("lote_abate").size()), lots);
    const auto traced = scheduleSends("ecotrace");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0].method, "POST");
    EXPECT_EQ(static_cast<long long>(json::parse(traced[0].body).size()), lots);

    // The same command again: refused, nothing sent a second time.
    const CliRun again = command("close");
    // A second close exits with status 1 and an "already closed" message, and neither service gets
    // another request.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("already closed"), std::string::npos) << again.err;
    EXPECT_EQ(scheduleSends("corvane").size(), 1u);
    EXPECT_EQ(scheduleSends("ecotrace").size(), 1u);

    const CliRun reopened = command("reopen");
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    // Reopen adds one POST to the first service carrying only data_abate with a zero time, and
    // sends nothing to the second.
    const auto withdrawn = scheduleSends("corvane");
    ASSERT_EQ(withdrawn.size(), 2u);
    EXPECT_EQ(withdrawn[1].method, "POST");
    EXPECT_EQ(json::parse(withdrawn[1].body), json({{"data_abate", "2026-12-15 00:00:00"}}));
    EXPECT_EQ(scheduleSends("ecotrace").size(), 1u);
}

}  // namespace
}  // namespace zentro::cli
