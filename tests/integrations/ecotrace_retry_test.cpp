// The retry pattern: up to three attempts, a new token each, every attempt logged.
#include <nlohmann/json.hpp>

#include "EcoTraceClientFixture.h"
#include "MemoryRows.h"
#include "integrations/EcoTraceError.h"
#include "platform/http/HttpErrors.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::json;
using fakes::Script;

// Filtering recorded requests by this path separates schedule sends from token requests made to
// the same fake service.
const char* const kSchedulePath = "/Ecotrace/EscalaAbate";
// When a send fails with a server error, this text is logged in front of the service's own error
// text.
const char* const kCommunicationFailure =
    "Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, "
    "contacte o Setor de TI!";

// Registers the EscalaAbate resource, one lot of 120 head with no invoice rows, and the identifier
// that each attempt's log row must carry.
class ScheduleSendTest : public EcoTraceClientTest {
  protected:
    ScheduleSendTest() {
        // The resource row id is kept because every log row must point at it.
        resource = addResource("EscalaAbate");
        lots = memoryRows(
            {{"PROPRIEDADE_RURAL", db::FieldType::Text}, {"QUANTIDADE", db::FieldType::Integer}},
            {{"Fazenda Três Irmãos", 120}});
        invoices = memoryRows({{"CHAVE_ACESSO", db::FieldType::Text}}, {});
        client->setIdentificador("Data da Escala: 15/12/2026");
    }

    // True means one of the attempts succeeded.
    bool send() { return client->EscalaAbateEcotraceMETODO(lots.get(), invoices.get()); }

    long long resource = 0;
    std::unique_ptr<db::Query> lots, invoices;
};

// One row of the retry table: how many scripted failures come before the service answers normally,
// and whether they are server errors or refusals.
struct RetryCase {
    const char* name;
    int failures;
    bool serverError;  // else the service answers "success": false
};

class RetryTableTest : public ScheduleSendTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTableTest, FailuresGiveAttemptsTokensLogRowsAndResult) {
    const auto& c = GetParam();
    // One script is queued per failure. Unscripted requests succeed, as the expected true result
    // for fewer than three failures shows.
    for (int i = 0; i < c.failures; ++i) {
        service().script(c.serverError ? Script::serverError(R"({"error":"fora do ar"})")
                                       : Script::refuse("Escala recusada"),
                         kSchedulePath);
    }
    // At most three attempts are made. For example, one failure gives two attempts (a failure,
    // then a success), and three failures give three attempts and false, never a fourth.
    const int attempts = std::min(c.failures + 1, 3);
    EXPECT_EQ(send(), c.failures < 3);

    const auto tokens = requestsTo(kTokenPath);
    const auto sends = requestsTo(kSchedulePath);
    ASSERT_EQ(tokens.size(), std::size_t(attempts));
    ASSERT_EQ(sends.size(), std::size_t(attempts));
    // Every attempt asks for a fresh token, so the n-th send carries ecotrace-token-n.
    for (int i = 0; i < attempts; ++i) {
        EXPECT_EQ(sends[i].header("x-access-token"), "ecotrace-token-" + std::to_string(i + 1));
        EXPECT_EQ(sends[i].method, "POST");
    }
    // There is one log row per attempt, in attempt order. Columns are read by position: 0 is the
    // resource id, 1 the time from the fixture's clock, 2 the identifier, 4 the situation, 5 the
    // request body and 7 the message.
    const auto rows = world.logRows();
    ASSERT_EQ(rows.size(), std::size_t(attempts));
    for (int i = 0; i < attempts; ++i) {
        const bool failed = i < c.failures;
        EXPECT_EQ(rows[i][4].second.asText(), failed ? "Falha na Execução" : "Executada");
        EXPECT_EQ(rows[i][0].second.asInteger(), resource);
        EXPECT_EQ(rows[i][1].second.asText(), "15/12/2026  09:30:05");
        EXPECT_EQ(rows[i][2].second.asText(), "Data da Escala: 15/12/2026");
        EXPECT_EQ(rows[i][5].second.asText(), sends[i].body);
        const std::string message = rows[i][7].second.asText();
        if (!failed) {
            EXPECT_EQ(message, "ok");
        } else if (c.serverError) {
            EXPECT_EQ(message, std::string(kCommunicationFailure) + "\rfora do ar");
        } else {
            EXPECT_EQ(message, "Escala recusada");
        }
    }
}

// The test names come from each case's name. The cases cover success at the first try, plus
// refusals and server errors both below and at the three-attempt limit.
INSTANTIATE_TEST_SUITE_P(Attempts, RetryTableTest,
                         ::testing::Values(RetryCase{"none", 0, false},
                                           RetryCase{"one_refusal", 1, false},
                                           RetryCase{"two_server_errors", 2, true},
                                           RetryCase{"three_refusals", 3, false},
                                           RetryCase{"three_server_errors", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScheduleSendTest, BodyIsOneArrayWithAccentsRaw) {
    ASSERT_TRUE(send());
    const auto sends = requestsTo(kSchedulePath);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_NE(sends[0].body.find("Fazenda Três Irmãos"), std::string::npos);
    EXPECT_EQ(sends[0].header("Content-type"), "application/json");
    const auto body = json::parse(sends[0].body);
    ASSERT_TRUE(body.is_array());
    EXPECT_EQ(body[0]["qtde"], 120);
    EXPECT_EQ(body[0]["notas_fiscais"], json::array());

    const auto token = requestsTo(kTokenPath)[0];
    EXPECT_EQ(json::parse(token.body),
              json::parse(R"({"cnpj":"12345678000190","email":"conta@zentro.com.br",)"
                          R"("password":"segredo"})"));
    EXPECT_EQ(token.header("Cache-Control"), "no-cache");
}

// An empty lot set makes no body, so nothing reaches the service, not even a token request. One
// failure row is logged, with the problem in column 5 and a JSON reply in column 6.
TEST_F(ScheduleSendTest, EmptyScheduleLogsTheProblemWithoutAskingAToken) {
    auto none = memoryRows({{"PROPRIEDADE_RURAL", db::FieldType::Text}}, {});
    EXPECT_FALSE(client->EscalaAbateEcotraceMETODO(none.get(), invoices.get()));
    EXPECT_TRUE(fakes.log().of("ecotrace").empty());
    const auto rows = world.logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][5].second.asText(),
              "Problema com a geração do JSON em EscalaAbateEcotraceMETODO");
    EXPECT_EQ(
        rows[0][6].second.asText(),
        R"({"msg":"Não foi possível gerar o JSON em EscalaAbateEcotraceMETODO.","success":false})");
    EXPECT_EQ(rows[0][4].second.asText(), "Falha na Execução");
}

// With no resource rows the lookup throws before any token is asked or any log row is written.
TEST_F(ScheduleSendTest, MissingResourceRaisesBeforeAnythingIsSent) {
    world.exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO");
    EXPECT_THROW(send(), EcoTraceError);
    EXPECT_TRUE(fakes.log().of("ecotrace").empty());
    EXPECT_TRUE(world.logRows().empty());
}

// With the fake service stopped, each of the three attempts fails at the token step. Each one is
// logged with the transport error after the "Autenticação falhou: " prefix.
TEST_F(ScheduleSendTest, ClosedPortFailsEachAttemptWithTheTransportText) {
    service().stop();
    EXPECT_FALSE(send());
    const auto summary = logSummary();
    ASSERT_EQ(summary.size(), 3u);
    for (const auto& [situation, message] : summary) {
        EXPECT_EQ(situation, "Falha na Execução");
        EXPECT_TRUE(message.starts_with("Autenticação falhou: ")) << message;
    }
}

// A transfer the user cancelled is logged and ends the operation as a silent abort.
class CancellingRunner : public http::TransferRunner {
  public:
    // Counts its calls and throws a cancel on every transfer, as if the user had stopped it.
    http::HttpResponse run(const std::string&, const http::HttpRequest&) override {
        ++calls;
        throw http::TransferCancelled();
    }
    int calls = 0;
};

// The cancel leaves the method after one call, with a single log row, and is not retried the way
// failures are.
TEST_F(ScheduleSendTest, CancelledTransferIsLoggedAndNotRetried) {
    CancellingRunner cancelling;
    // Built on the cancelling runner and the fixture's fixed clock, with the world's database for
    // logs and the company code for the credential lookup.
    TFMXEcoTrace cancelled(cancelling, [] { return kNow; });
    cancelled.setDataBaseNameLog(&world.database());
    cancelled.setCodigoEmpresaAutenticacao(EcoTraceWorld::kEmpresa);
    EXPECT_THROW(cancelled.EscalaAbateEcotraceMETODO(lots.get(), invoices.get()),
                 http::TransferCancelled);
    EXPECT_EQ(cancelling.calls, 1);
    const auto summary = logSummary();
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].second, "Transferência cancelada.");
}

}  // namespace
}  // namespace zentro::integrations::testing
