/*
 * Tests the fake HTTP services: FakeServices starts named fakes, and each FakeServer answers
 * according to scripts queued on it. Every request goes into a shared log that can be filtered by
 * service, counted, waited on or streamed to a file. A script is one-shot (script) or standing
 * (scriptAlways), and either kind can be limited to one path. One-shot scripts are used before
 * standing ones, and clearScripts returns the server to its default accepting answer. A server can
 * be stopped and started again on the same port, and the registry refuses service names it does
 * not know.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "fakes/FakeServices.h"
#include "fakes/ServiceRegistry.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpErrors.h"

namespace zentro::fakes {
namespace {

// Only "corvane" is started, so the log of each test holds just its own calls to that fake.
class FakeServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { fakes.start({"corvane"}); }

    // Always sets the JSON content type, even when the body is empty, and returns the response
    // whatever its status.
    http::HttpResponse call(http::Verb verb, const std::string& target,
                            const std::string& body = {}) {
        http::HttpRequest request;
        request.verb = verb;
        request.url = corvane().url() + target;
        request.body = body;
        request.contentType("application/json");
        return http::perform(request);
    }
    FakeServer& corvane() { return fakes.server("corvane"); }

    FakeServices fakes;
};

// The log splits the path from the query string and looks headers up without regard to case: the
// header is sent as X-Marca and read as x-marca. A header that was never sent reads as an empty
// string.
TEST_F(FakeServicesTest, RecordsEveryPartOfEachRequest) {
    http::HttpRequest request;
    request.verb = http::Verb::Put;
    request.url = corvane().url() + "/api/v1/escala-abate?empresa=1&linha=2";
    request.body = "{\"lote_abate\":[]}";
    request.header("X-Marca", "zentro");
    http::perform(request);

    const auto seen = fakes.log().of("corvane");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].service, "corvane");
    EXPECT_EQ(seen[0].method, "PUT");
    EXPECT_EQ(seen[0].path, "/api/v1/escala-abate");
    EXPECT_EQ(seen[0].query, "empresa=1&linha=2");
    EXPECT_EQ(seen[0].header("x-marca"), "zentro");
    EXPECT_EQ(seen[0].body, "{\"lote_abate\":[]}");
    EXPECT_EQ(seen[0].header("REMOTE_ADDR"), "");

    // Both the member names and their order are checked.
    const auto json = seen[0].toJson();
    std::vector<std::string> members;
    for (const auto& [key, value] : json.items()) {
        members.push_back(key);
    }
    EXPECT_EQ(members,
              (std::vector<std::string>{"service", "method", "path", "query", "headers", "body"}));
}

// Refusals still answer 200 with result 0, and only serverError changes the status. plainText and
// emptyBody send their body as it stands, without the result/status object.
TEST_F(FakeServicesTest, EachBehaviourGivesItsAnswer) {
    const struct {
        Script script;
        long status;
        std::string body;
    } cases[] = {
        {Script::accept(), 200, R"({"result":1,"status":"ok"})"},
        {Script::refuse("Lote sem ordem"), 200, R"({"result":0,"status":"Lote sem ordem"})"},
        {Script::refuseWithoutMessage(), 200, R"({"result":0})"},
        {Script::serverError("erro interno"), 500, "erro interno"},
        {Script::plainText("texto solto"), 200, "texto solto"},
        {Script::emptyBody(), 200, ""},
    };
    // Each one-shot script is used up by the very next call, so no case leaks into the next. The
    // final count shows exactly one logged request per case.
    for (const auto& c : cases) {
        corvane().script(c.script);
        const auto answer = call(http::Verb::Post, "/api/v1/escala-abate", "{}");
        EXPECT_EQ(answer.status, c.status) << c.body;
        EXPECT_EQ(answer.body, c.body);
    }
    EXPECT_EQ(fakes.log().size(), std::size(cases));
}

// Precedence as traced below: a one-shot script for the path beats a path-less one-shot, and that
// beats any standing script. Among standing scripts, the one for the path beats the path-less one.
// Once clearScripts runs, the default "ok" answer returns.
TEST_F(FakeServicesTest, OneShotScriptsComeFirstThenStandingOnes) {
    corvane().scriptAlways(Script::refuse("sempre"));
    corvane().scriptAlways(Script::refuse("só recebimento"), "/api/v1/recebimento");
    corvane().script(Script::accept());
    corvane().script(Script::plainText("este caminho"), "/api/v1/recebimento");

    EXPECT_EQ(call(http::Verb::Put, "/api/v1/recebimento").body, "este caminho");
    EXPECT_EQ(call(http::Verb::Put, "/api/v1/escala-abate").body, R"({"result":1,"status":"ok"})");
    EXPECT_EQ(call(http::Verb::Put, "/api/v1/recebimento").body,
              R"({"result":0,"status":"só recebimento"})");
    EXPECT_EQ(call(http::Verb::Put, "/api/v1/escala-abate").body,
              R"({"result":0,"status":"sempre"})");
    corvane().clearScripts();
    EXPECT_EQ(call(http::Verb::Put, "/api/v1/escala-abate").body, R"({"result":1,"status":"ok"})");
}

// A slow script holds the answer until releaseHeld, so the call runs on another thread.
// waitForCount(1) returning shows that the request is logged on arrival, before any answer is
// sent.
TEST_F(FakeServicesTest, SlowAnswerWaitsUntilReleased) {
    corvane().script(Script::slow());
    auto pending = std::async(std::launch::async,
                              [this] { return call(http::Verb::Get, "/api/v1/escala-abate"); });
    fakes.log().waitForCount(1);  // the request is in and held
    corvane().releaseHeld();
    EXPECT_EQ(pending.get().body, R"({"result":1,"status":"ok"})");
}

// While the server is stopped, perform throws TransportError instead of returning a status.
// Starting it again on its old port brings the same URL back.
TEST_F(FakeServicesTest, StoppedServiceIsAClosedPort) {
    corvane().stop();
    EXPECT_THROW(call(http::Verb::Get, "/api/v1/escala-abate"), http::TransportError);
    corvane().start(corvane().port());
    EXPECT_EQ(call(http::Verb::Get, "/api/v1/escala-abate").status, 200);
}

// The file is removed first so that lines from an earlier run are not counted, and writeTo is set
// before the calls so that both requests are written.
TEST_F(FakeServicesTest, RecordFileHoldsOneJsonObjectPerLine) {
    const std::string path = ::testing::TempDir() + "fakes_record.jsonl";
    std::remove(path.c_str());
    fakes.log().writeTo(path);
    call(http::Verb::Post, "/a", "{\"x\":1}");
    call(http::Verb::Get, "/b?c=d");

    std::ifstream file(path);
    std::string line;
    std::vector<nlohmann::json> lines;
    while (std::getline(file, line)) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["method"], "POST");
    EXPECT_EQ(lines[0]["body"], "{\"x\":1}");
    EXPECT_EQ(lines[1]["path"], "/b");
    EXPECT_EQ(lines[1]["query"], "c=d");
    EXPECT_EQ(lines[1]["service"], "corvane");
}

// makeAnswers throws std::invalid_argument for a name the registry lacks, and knownServices lists
// the names it accepts.
TEST(FakeServiceRegistryTest, UnknownServiceIsRefused) {
    EXPECT_THROW(makeAnswers("nenhum"), std::invalid_argument);
    const auto known = knownServices();
    EXPECT_NE(std::find(known.begin(), known.end(), "corvane"), known.end());
}

// The second instance is told to bind the port the first already holds, and start reports that
// with std::runtime_error.
TEST(FakeServerPortTest, TakenPortIsAClearFailure) {
    FakeServices first;
    first.start({"corvane"});
    FakeServices second;
    EXPECT_THROW(second.start({"corvane"}, {{"corvane", first.server("corvane").port()}}),
                 std::runtime_error);
}

}  // namespace
}  // namespace zentro::fakes
