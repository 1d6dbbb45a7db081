// zentro-cli monitor and export on the demo plant in a temporary folder, the monitoring
// service stood in by its loopback fake.
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "fakes/FakeServices.h"

namespace zentro::cli {
namespace {

using namespace clitest;

class CliMonitoring : public ::testing::Test {
  protected:
    void SetUp() override {
        const CliRun demo = run({"demo-db", "--db", folder.str(), "--date", "15/12/2026"});
        ASSERT_EQ(demo.status, 0) << demo.err;
        fakes.start({"niceplanet"});
        suite::SuiteConnection connection({.folder = folder.str(), .createIfMissing = false});
        const std::string sql = "UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = '" +
                                fakes.server("niceplanet").url() + "' WHERE NOME LIKE 'SMGEO%'";
        ASSERT_EQ(sqlite3_exec(connection.handle(), sql.c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    CliRun monitor() {
        return run({"monitor", "--db", folder.str(), "--company", "1", "--line", "102", "--date",
                    "15/12/2026"});
    }

    TempFolder folder;
    fakes::FakeServices fakes;
};

TEST_F(CliMonitoring, MonitorPrintsOneLinePerFarmAsked) {
    const CliRun first = monitor();
    ASSERT_FALSE(first.out.empty()) << first.err;
    const auto farmLines = lines(first.out);
    ASSERT_GE(farmLines.size(), 2u);
    for (std::size_t i = 0; i + 1 < farmLines.size(); ++i) {
        EXPECT_EQ(farmLines[i].rfind("order ", 0), 0u) << farmLines[i];
    }
    const long long stored =
        countOf(folder.str(),
                "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"
                " WHERE ID_SOLICITACAO IS NOT NULL AND USUARIO_SOLICITACAO IS NOT NULL"
                " AND ID_SOLICITACAO >= '1001'");
    EXPECT_GT(stored, 0);
    // Farms the service does not know come back with their reason and exit status 1.
    if (first.status == 1) {
        EXPECT_NE(first.out.find("not stored"), std::string::npos);
        EXPECT_NE(first.err.find("have no answer stored"), std::string::npos);
    } else {
        EXPECT_EQ(first.status, 0) << first.err;
    }
}

TEST_F(CliMonitoring, MonitorOfAnUnreachableServiceStoresNothing) {
    const long long before =
        countOf(folder.str(), "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO");
    fakes.server("niceplanet").stop();
    const CliRun refused = monitor();
    EXPECT_EQ(refused.status, 1) << refused.out;
    EXPECT_EQ(countOf(folder.str(), "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"),
              before);
}

TEST_F(CliMonitoring, ExportNeedsYes) {
    const std::vector<std::string> args{"export", "--db",   folder.str(), "--company",
                                        "1",      "--date", "15/12/2026"};
    const auto history = [&] {
        return countOf(folder.str(),
                       "SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"
                       " WHERE DATA_ABATE = julianday('2026-12-15') - 2415018.5");
    };
    const CliRun no = run(args);
    EXPECT_EQ(no.status, 1);
    EXPECT_NE(no.err.find("Do you want to export the slaughter schedule of 15/12/2026?"),
              std::string::npos)
        << no.err;
    EXPECT_EQ(history(), 0);

    auto withYes = args;
    withYes.push_back("--yes");
    const CliRun yes = run(withYes);
    EXPECT_EQ(yes.status, 0) << yes.err;
    EXPECT_EQ(yes.out, "the schedule of 15/12/2026 (company 1) exported\n");
    EXPECT_EQ(history(), 1);

    EXPECT_EQ(
        run({"export", "--db", folder.str(), "--company", "0", "--date", "15/12/2026"}).status, 2);
}

}  // namespace
}  // namespace zentro::cli
