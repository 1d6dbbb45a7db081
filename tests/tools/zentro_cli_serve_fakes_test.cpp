// zentro-cli serve-fakes: the fakes started for a demo database's registry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Cli.h"
#include "ServeFakesCommand.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/http/HttpClient.h"
#include "suite/SuiteDatabase.h"
#include "suite/SuiteDriver.h"

namespace zentro::cli {
namespace {

namespace fs = std::filesystem;

// Runs serve-fakes in-process against a demo database written into a temporary folder for each
// process, then talks to the fakes over HTTP. The constructor builds the database and the
// destructor removes the folder. registryUrl opens the suite database again to read a service's
// URL from the integration registry, which the first test expects ServeFakes to point at the port
// it took. The tests check the ready line, a refused answer and its recorded JSON line, that a
// service not refused answers with result 1, and how parsing and runCli treat repeated refusals,
// unknown services, a missing --db and a folder that does not exist.
class ServeFakesTest : public ::testing::Test {
  protected:
    ServeFakesTest() {
        // The process id in the name keeps test processes running at once from sharing a folder;
        // remove_all clears anything left under the same name.
        folder_ = fs::temp_directory_path() / ("zentro-serve-fakes-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        std::ostringstream out, err;
        EXPECT_EQ(runCli({"demo-db", "--db", folder_.string(), "--date", "15/12/2026"}, out, err),
                  0)
            << err.str();
    }
    ~ServeFakesTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Opens its own connection on each call, so it reads what ServeFakes has written to the
    // registry since, and answers the URL of the row whose NOME equals api.
    std::string registryUrl(const std::string& api) {
        suite::SuiteConnection connection({.folder = folder_.string(), .createIfMissing = false});
        db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
        database.adoptHandle(connection.handle());
        db::Query query(database);
        query.setText("SELECT URL FROM ZENTRO_MAT.INTEGRACAO_API WHERE NOME = :NOME");
        query.param("NOME") = api;
        query.open();
        const std::string url = query.field("URL").asText();
        database.close();
        return url;
    }

    fs::path folder_;
};

TEST_F(ServeFakesTest, RecordsEachRequestAndRefusesTheNamedService) {
    const std::string record = (folder_ / "pedidos.jsonl").string();
    ServeFakesArgs args;
    args.folder = folder_.string();
    args.record = record;
    args.refuse = {"corvane"};
    args.anyPorts = true;  // the demo's fixed ports may be busy on a shared machine
    ServeFakes fakes(args);

    // With anyPorts the port is known only from the running server, so the expected ready line and
    // URL are built from it.
    const int port = fakes.services().server("corvane").port();
    EXPECT_NE(fakes.readyLine().find("corvane=" + std::to_string(port)), std::string::npos)
        << fakes.readyLine();
    // Starts-with test: the ready line opens with "fakes ready:".
    EXPECT_EQ(fakes.readyLine().rfind("fakes ready:", 0), 0u);
    // The registry now points at the port taken, so the module's clients find it.
    EXPECT_EQ(registryUrl("CORVANEAPI"), "http://127.0.0.1:" + std::to_string(port));

    http::HttpRequest request;
    request.verb = http::Verb::Put;
    // The URL comes from the registry, not the server, so the call only succeeds if the rewritten
    // registry row reaches the fake; the query x=1 should come back split from the path in the
    // record.
    request.url = registryUrl("CORVANEAPI") + "/api/v1/escala-abate?x=1";
    request.body = "{\"lote_abate\":[]}";
    const auto answer = http::perform(request);
    const auto json = nlohmann::json::parse(answer.body);
    // A refusal still answers a JSON body: result 0 and a status naming the refused service.
    EXPECT_EQ(json["result"], 0);
    EXPECT_EQ(json["status"], "Recusado pelo serviço simulado (corvane)");

    std::ifstream file(record);
    std::string line;
    // The record file holds one JSON object per line, and the one PUT should have written exactly
    // one.
    ASSERT_TRUE(std::getline(file, line));
    const auto recorded = nlohmann::json::parse(line);
    EXPECT_EQ(recorded["service"], "corvane");
    EXPECT_EQ(recorded["method"], "PUT");
    EXPECT_EQ(recorded["path"], "/api/v1/escala-abate");
    EXPECT_EQ(recorded["query"], "x=1");
    EXPECT_EQ(recorded["body"], "{\"lote_abate\":[]}");
    EXPECT_TRUE(recorded["headers"].is_object());
    // No second line: the PUT was the only request the fakes received.
    EXPECT_FALSE(std::getline(file, line));
}

// Refusing niceplanet leaves corvane accepting, which answers result 1; no record file is given
// here.
TEST_F(ServeFakesTest, OtherServicesStillAccept) {
    ServeFakesArgs args;
    args.folder = folder_.string();
    args.refuse = {"niceplanet"};
    args.anyPorts = true;
    ServeFakes fakes(args);
    http::HttpRequest request;
    request.url = fakes.services().server("corvane").url() + "/api/v1/escala-abate";
    EXPECT_EQ(nlohmann::json::parse(http::perform(request).body)["result"], 1);
}

// parseArguments alone collects both --refuse values in order around the --record pair and leaves
// anyPorts false without its switch. Through runCli, an unknown service is a usage error (2) whose
// message names it, a missing --db is also 2, and a folder that does not exist gets past parsing
// and fails with 1.
TEST(ServeFakesArgumentsTest, RepeatedRefusalsAndUnknownServices) {
    const auto command = parseArguments({"serve-fakes", "--db", "d", "--refuse", "corvane",
                                         "--record", "f", "--refuse", "niceplanet"});
    const auto& args = std::get<ServeFakesArgs>(command);
    EXPECT_EQ(args.folder, "d");
    EXPECT_EQ(args.record, "f");
    EXPECT_EQ(args.refuse, (std::vector<std::string>{"corvane", "niceplanet"}));
    EXPECT_FALSE(args.anyPorts);

    std::ostringstream out, err;
    EXPECT_EQ(runCli({"serve-fakes", "--db", "d", "--refuse", "nenhum"}, out, err), 2);
    EXPECT_NE(err.str().find("nenhum"), std::string::npos);
    EXPECT_EQ(runCli({"serve-fakes", "--refuse", "corvane"}, out, err), 2);
    EXPECT_EQ(runCli({"serve-fakes", "--db", "/nonexistent/zentro"}, out, err), 1);
}

}  // namespace
}  // namespace zentro::cli
