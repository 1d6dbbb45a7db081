// zentro-cli monitor and export on the demo plant in a temporary folder, the monitoring
// service stood in by its loopback fake.
#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "fakes/FakeServices.h"

namespace zentro::cli {
namespace {

using namespace clitest;

// Each test builds a fresh demo, starts the fake monitoring server, and points the integration
// rows matched by the LIKE pattern at the fake's URL, so the monitor only talks to the fake.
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
    // Every line except the last starts with "order "; the last one is not checked.
    for (std::size_t i = 0; i + 1 < farmLines.size(); ++i) {
        EXPECT_EQ(farmLines[i].rfind("order ", 0), 0u) << farmLines[i];
    }
    // Rows with a requesting user and a request id at or above '1001' come from answers this run
    // stored; the comparison is on text.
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
    // With the fake stopped, the stored URL leads to nothing that answers.
    fakes.server("niceplanet").stop();
    const CliRun refused = monitor();
    EXPECT_EQ(refused.status, 1) << refused.out;
    // A failed monitor leaves the request table's row count unchanged.
    EXPECT_EQ(countOf(folder.str(), "SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"),
              before);
}

// Every text of every row the monitoring leaves, and all the command prints.
std::string everythingStored(const std::string& folder) {
    // Collects every column text of the log and request tables, one per line, with NULL as an
    // empty line, so a test can search all of it at once.
    suite::SuiteConnection connection({.folder = folder, .createIfMissing = false});
    std::string all;
    for (const char* table :
         {"ZENTRO_MAT.INTEGRACAO_LOG", "ZENTRO_PEC.ORDEM_COMPRA_MONITORAMENTO"}) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("SELECT * FROM ") + table;
        EXPECT_EQ(sqlite3_prepare_v2(connection.handle(), sql.c_str(), -1, &statement, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                // sqlite3_column_text gives null for a NULL column, so it is replaced by an empty
                // string.
                all += text ? reinterpret_cast<const char*>(text) : "";
                all += '\n';
            }
        }
        sqlite3_finalize(statement);
    }
    return all;
}

// A login answer that is not clean JSON, and refusals that echo the credentials and the token:
// none of the secrets reaches a logged column, a request row or the command's output.
TEST_F(CliMonitoring, EchoedSecretsReachNoRowAndNoOutput) {
    {
        // Scoped so this connection is closed before the monitor runs.
        suite::SuiteConnection connection({.folder = folder.str(), .createIfMissing = false});
        const char* sql =
            "UPDATE ZENTRO_MAT.INTEGRACAO_API SET USUARIO = 'conta@demo',"
            " SENHA = 'senha-demo-secreta' WHERE NOME LIKE 'SMGEO%'";
        ASSERT_EQ(sqlite3_exec(connection.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Strings that must appear nowhere in the output or the stored rows.
    const std::string secrets[] = {"senha-demo-secreta", "c2DaeLUuAYWvaj9rEBAcIUJm",
                                   "Y29udGFAZGVtbzpzZW5oYS1kZW1vLXNlY3JldGE=", "tok-vazado-1",
                                   "tok-vazado-2"};
    fakes::FakeServer& service = fakes.server("niceplanet");
    // The login answers with a notice line before the JSON, so the answer as a whole is not valid
    // JSON.
    service.scriptAlways(
        fakes::Script::plainText("Aviso: manutenção às 22h\n{\"X-Token\":\"tok-vazado-1\"}"),
        "/api/autenticacao");
    const CliRun notice = monitor();
    // The unusable login fails the run, but the output still names the integration that failed.
    EXPECT_EQ(notice.status, 1);
    EXPECT_NE(notice.out.find("SMGEO"), std::string::npos) << notice.out;

    // Now the login answers valid JSON with a second token, and each request path answers a server
    // error echoing the account, the password, the two other secret strings and the token.
    service.scriptAlways(fakes::Script::plainText(R"({"X-Token":"tok-vazado-2"})"),
                         "/api/autenticacao");
    const std::string echo =
        "401 Unauthorized conta@demo senha-demo-secreta c2DaeLUuAYWvaj9rEBAcIUJm "
        "Y29udGFAZGVtbzpzZW5oYS1kZW1vLXNlY3JldGE= tok-vazado-2";
    service.scriptAlways(fakes::Script::serverError(echo), "/api/solicitacao");
    for (const char* path : {"/api/solicitacao/1001", "/api/monitoramento/1001"}) {
        service.scriptAlways(fakes::Script::serverError(echo), path);
    }
    const CliRun refused = monitor();
    EXPECT_EQ(refused.status, 1);
    // The account stays readable while each of the four secrets prints as ***.
    EXPECT_NE(refused.out.find("401 Unauthorized conta@demo *** *** *** ***"), std::string::npos)
        << refused.out;

    // Both runs' stdout and stderr, plus everything stored in the two tables.
    const std::string texts[] = {notice.out, notice.err, refused.out, refused.err,
                                 everythingStored(folder.str())};
    for (const std::string& text : texts) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
        }
    }
}

TEST_F(CliMonitoring, ExportNeedsYes) {
    // No --yes, so the first run must be refused.
    const std::vector<std::string> args{"export", "--db",   folder.str(), "--company",
                                        "1",      "--date", "15/12/2026"};
    const auto history = [&] {
        return countOf(folder.str(),
                       "SELECT COUNT(*) FROM INAC.HISTORICO_EXPORTACAO_ESCALA"
                       " WHERE DATA_ABATE = julianday('2026-12-15') - 2415018.5");
    };
    // Without --yes the question is asked, answered No, and no history row is written.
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
    // A successful export writes exactly one history row for the day.
    EXPECT_EQ(history(), 1);

    // An exported day is exported once: refused in words, nothing asked, nothing run.
    const CliRun again = run(withYes);
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_NE(again.err.find("the schedule of 15/12/2026 (company 1) was not exported: The "
                             "slaughter schedule of 15/12/2026 has already been exported."),
              std::string::npos)
        << again.err;
    EXPECT_EQ(again.err.find("Do you want"), std::string::npos) << again.err;
    EXPECT_EQ(history(), 1);

    // Company 0 is a usage error for export, hence status 2.
    EXPECT_EQ(
        run({"export", "--db", folder.str(), "--company", "0", "--date", "15/12/2026"}).status, 2);
}

}  // namespace
}  // namespace zentro::cli
