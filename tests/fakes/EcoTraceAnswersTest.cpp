// The fake traceability service's answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fakes/FakeServices.h"
#include "platform/http/HttpClient.h"

namespace zentro::fakes {
namespace {

using json = nlohmann::json;

// Each test builds its own FakeServices and starts only the ecotrace fake before it runs, so the
// token numbers checked below count from the start of that test.
class EcoTraceAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override { fakes.start({"ecotrace"}); }

    // Sends a request with no body and no content type to the fake's base URL followed by target,
    // and hands back the raw response, so a refused call is checked through its status and body.
    http::HttpResponse call(http::Verb verb, const std::string& target) {
        http::HttpRequest request;
        request.verb = verb;
        request.url = fakes.server("ecotrace").url() + target;
        return http::perform(request);
    }
    FakeServer& ecotrace() { return fakes.server("ecotrace"); }

    FakeServices fakes;
};

// Both login routes draw from one token counter, each with its own prefix. The two refused calls
// in between take no number: the next success is token 3, not token 5.
TEST_F(EcoTraceAnswersTest, TokensAreNumberedInTheOrderIssued) {
    EXPECT_EQ(json::parse(call(http::Verb::Post, "/Ecotrace/Autenticacao").body)["token"],
              "ecotrace-token-1");
    EXPECT_EQ(json::parse(call(http::Verb::Post, "/auth/get-token").body)["token"],
              "ecotrace-ia-token-2");
    // The refusal is limited to one path, and the two login routes report it differently: the
    // first answers 401 with an "error" member, the second puts the text under "message".
    ecotrace().script(Script::refuse("Senha errada"), "/Ecotrace/Autenticacao");
    const auto refused = call(http::Verb::Post, "/Ecotrace/Autenticacao");
    EXPECT_EQ(refused.status, 401);
    EXPECT_EQ(json::parse(refused.body)["error"], "Senha errada");
    ecotrace().script(Script::refuse("Senha errada"), "/auth/get-token");
    EXPECT_EQ(json::parse(call(http::Verb::Post, "/auth/get-token").body)["message"],
              "Senha errada");
    EXPECT_EQ(json::parse(call(http::Verb::Post, "/Ecotrace/Autenticacao").body)["token"],
              "ecotrace-token-3");
}

// A path-less script applies to the next call on whatever path it comes. An unscripted call
// answers msg "ok" with success true, and a refusal carries its text in msg.
TEST_F(EcoTraceAnswersTest, DataResourcesSaySuccessOrRefuse) {
    EXPECT_EQ(call(http::Verb::Post, "/Ecotrace/EscalaAbate").body,
              R"({"msg":"ok","success":true})");
    ecotrace().script(Script::refuse("Lote duplicado"));
    EXPECT_EQ(call(http::Verb::Post, "/Ecotrace/EscalaAbate").body,
              R"({"msg":"Lote duplicado","success":false})");
    // A refusal without a message still has the msg member, as an empty string.
    ecotrace().script(Script::refuseWithoutMessage());
    EXPECT_EQ(call(http::Verb::Post, "/Ecotrace/CancelaPeso").body,
              R"({"msg":"","success":false})");
}

// msg holds the details as a JSON string, so it is parsed a second time. The query's lot "88%203"
// comes back percent-decoded as "88 3", and the date gains a time of midnight.
TEST_F(EcoTraceAnswersTest, BarcodeDetailsEchoTheCarcass) {
    const auto answer = call(http::Verb::Get,
                             "/Ecotrace/SolicitaCodigoBarras?in_dt_abate=2026-12-15&"
                             "in_nr_sequencial=15&in_nr_lote_abate=88%203&in_nr_lado=2");
    const auto body = json::parse(answer.body);
    EXPECT_EQ(body["success"], true);
    const auto details = json::parse(body["msg"].get<std::string>());
    EXPECT_EQ(details["dt_abate"], "2026-12-15T00:00:00");
    EXPECT_EQ(details["nr_lote_abate"], "88 3");
    EXPECT_EQ(details["nr_lado"], "2");
    EXPECT_EQ(details["cod_barra"], "789152");
    EXPECT_TRUE(details.contains("pesoCarcaca"));
}

// The sequence number is echoed back as a string. A refusal scripted on this path gives status 400
// even for a request that carries no query parameters.
TEST_F(EcoTraceAnswersTest, SequenceQueryAnswersItsQuestion) {
    const auto answer = call(
        http::Verb::Get, "/ia/consulta-sequencial?sequenceNr=15&sideNr=1&slaughterDt=2026-12-15");
    EXPECT_EQ(json::parse(answer.body)["sequenceNr"], "15");
    ecotrace().script(Script::refuse("não há"), "/ia/consulta-sequencial");
    EXPECT_EQ(call(http::Verb::Get, "/ia/consulta-sequencial").status, 400);
}

}  // namespace
}  // namespace zentro::fakes
