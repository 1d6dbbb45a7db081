/*
 * Drives tCorvaneApi's schedule send (integrarEscalaAbate) and its rerun (resolverIntegracao)
 * against the scripted fake service held by CorvaneWorld. Each test checks the returned
 * TResultado, any raised text, the requests the fake recorded and the rows written to the
 * integration log. gtest builds a new fixture per test, so every test starts from one integrated
 * order with an allocated lot. A script must be set on w.corvane() before the call it should
 * answer, and a slow script holds the request until releaseHeld is called.
 */
#include <gtest/gtest.h>

#include <future>

#include "CorvaneWorld.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/LoopbackServer.h"
#include "platform/ui/EAbort.h"

namespace zentro::integrations::testing {
namespace {

using fakes::Script;

// Error texts are built from "Erro na requisição" followed directly by this path with no
// separator, so the expected texts below concatenate them the same way.
const std::string kPath = "/api/v1/escala-abate";
// Raised both when a refusal carries no message and when the body is empty.
const std::string kDefaultRefusal =
    "A CorvaneAPI não confirmou o recebimento (/api/v1/escala-abate) e não informou o motivo.";

class CorvaneCallsTest : public ::testing::Test {
  protected:
    // An integrated order with one allocated lot gives the send something to put in its body, so
    // the calls below actually reach the fake.
    CorvaneCallsTest() {
        const long long ordem = w.order(true);
        w.world().allocate(w.lot(ordem, 1), 1, 20);
    }

    // Runs the send; answers the error text it raised ("" when none).
    std::string send(tCorvaneApi& api, TResultado* out = nullptr) {
        // Only Error is caught here, so other exceptions still reach the test. On success the
        // result is copied to out only when out is non-null.
        try {
            const TResultado r = api.integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
            if (out) {
                *out = r;
            }
            return {};
        } catch (const Error& error) {
            return error.what();
        }
    }

    // Each test gets a fresh world, so log rows and recorded requests start empty.
    CorvaneWorld w;
};

// One client serves all six scripts, and rows grows by one per case. The size check therefore
// proves that each call adds exactly one log row and never rewrites an earlier one.
TEST_F(CorvaneCallsTest, EachAnswerGivesItsResultMessageRaiseAndOneLogRow) {
    // situacao and mensagem are the expected result and log values. raised is the expected error
    // text, and empty means the call returned normally. A refused answer is still logged as "Falha
    // na Execução" with its message. For example, the serverError case logs and raises the prefix,
    // then kPath, then "erro interno", all joined together.
    const struct {
        Script script;
        std::string situacao;
        std::string mensagem;
        std::string raised;
    } cases[] = {
        {Script::accept(), "Executada", "ok", ""},
        {Script::refuse("Data fechada no frigorífico"), "Falha na Execução",
         "Data fechada no frigorífico", "Data fechada no frigorífico"},
        {Script::refuseWithoutMessage(), "Falha na Execução", "", kDefaultRefusal},
        {Script::serverError("erro interno"), "Falha na Execução",
         "Erro na requisição" + kPath + "erro interno",
         "Erro na requisição" + kPath + "erro interno"},
        {Script::plainText("recebido"), "Falha na Execução", "recebido", "recebido"},
        {Script::emptyBody(), "Falha na Execução", "", kDefaultRefusal},
    };
    auto api = w.client();
    std::size_t rows = 0;
    for (const auto& c : cases) {
        w.corvane().script(c.script);
        TResultado resultado;
        // The streamed situation and message identify which case failed.
        EXPECT_EQ(send(*api, &resultado), c.raised) << c.situacao << " " << c.mensagem;
        // After a raise, resultado keeps its default values, so its fields are checked only on the
        // normal path.
        if (c.raised.empty()) {
            EXPECT_TRUE(resultado.result);
            EXPECT_EQ(resultado.situacaoIntegracao, c.situacao);
            EXPECT_EQ(resultado.mensagemRetorno, c.mensagem);
        }
        const auto log = w.logRows();
        // ASSERT stops the case here because the row checks below read log.back(), which would be
        // the wrong row if the count drifted.
        ASSERT_EQ(log.size(), ++rows) << "exactly one row per call";
        const LogRow& row = log.back();
        // The logged jsonEnvio must match the body the fake actually received, not a separately
        // built copy.
        const auto request = w.requests().all().back();
        EXPECT_EQ(row.idRecurso, kRecursoEscala);
        EXPECT_EQ(row.identificador, "enviarEscalaAbate (Data Abate)");
        // The key is the slaughter day in day/month/year form.
        EXPECT_EQ(row.chave, "15/12/2026");
        EXPECT_EQ(row.situacao, c.situacao);
        EXPECT_EQ(row.jsonEnvio, request.body);
        EXPECT_EQ(row.mensagem, c.mensagem);
        // An ordinary online call resolves no pending row and belongs to no contingency window, so
        // both fields are 0.
        EXPECT_EQ(row.resolvePendencia, 0);
        EXPECT_EQ(row.contingencia, 0);
    }
    // Refused and failed answers still count as requests, so the total equals the number of cases.
    EXPECT_EQ(w.requests().size(), std::size(cases));
}

// The registry points at a port with no listener. The error text therefore comes from the
// transport, and the test pins only its prefix and checks that something follows it.
TEST_F(CorvaneCallsTest, ClosedPortIsLoggedAndRaisedWithLibcurlsText) {
    w.registry("http://127.0.0.1:" + std::to_string(http::testing::closedPort()));
    auto api = w.client();
    const std::string raised = send(*api);
    // rfind with position 0 returning 0 is a starts-with check.
    EXPECT_EQ(raised.rfind("Erro na requisição" + kPath, 0), 0u) << raised;
    EXPECT_GT(raised.size(), ("Erro na requisição" + kPath).size());
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Falha na Execução");
    // In this case the raised text is what is stored as the logged answer.
    EXPECT_EQ(log[0].jsonRetorno, raised);
}

// The fake's error body contains kSenha and a second opaque token. The raised text must keep the
// readable part "credencial recusada" and drop both of those pieces.
TEST_F(CorvaneCallsTest, PasswordNeverReachesTheLogOrTheMessage) {
    auto api = w.client();
    w.corvane().script(Script::serverError(std::string("credencial recusada: integrador/") +
                                           kSenha + " aW50ZWdyYWRvcjpzZWdyZWRvLWNvcnZhbmU="));
    const std::string raised = send(*api);
    EXPECT_EQ(raised.find(kSenha), std::string::npos) << raised;
    EXPECT_EQ(raised.find("aW50ZWdyYWRvcjpzZWdyZWRvLWNvcnZhbmU="), std::string::npos) << raised;
    EXPECT_NE(raised.find("credencial recusada"), std::string::npos);
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    // The three text columns of the log row are searched for kSenha; the second token is checked
    // only against the raised text.
    for (const std::string& text : {log[0].jsonEnvio, log[0].jsonRetorno, log[0].mensagem}) {
        EXPECT_EQ(text.find(kSenha), std::string::npos) << text;
    }
}

// The first lineFlags value is tried as 0, null and 2 on an integrated order, then as 1 on a
// non-integrated order. In all four cases the call returns false with an empty body, and nothing
// is sent or logged.
TEST_F(CorvaneCallsTest, NoIntegrationMeansNoRequestAndNoLog) {
    const struct {
        db::Value utiliza;
        bool integratedOrder;
    } cases[] = {{0, true}, {db::Value(), true}, {2, true}, {1, false}};
    for (const auto& c : cases) {
        // A fresh world per case keeps the fixture's integrated order out of the way and keeps
        // rows from leaking between cases.
        CorvaneWorld fresh;
        fresh.lineFlags(c.utiliza, 0);
        fresh.lot(fresh.order(c.integratedOrder), 1);
        const TResultado r = fresh.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
        EXPECT_FALSE(r.result);
        EXPECT_EQ(r.jsonEnvio, "");
        EXPECT_EQ(fresh.requests().size(), 0u);
        EXPECT_TRUE(fresh.logRows().empty());
    }
}

// With the second flag at 1, the call is logged as "Offline" and nothing is sent. The body is
// still built, and the log row carries the open contingency window's id.
TEST_F(CorvaneCallsTest, OfflineLineIsLoggedWithItsOpenContingencyWindowAndNothingSent) {
    w.lineFlags(1, 1);
    // Window 7 has no DATA_FIM and so is open; window 9 is closed. The logged contingency must
    // pick 7.
    w.world().insert("ZENTRO_PCP.CORVANEAPI_CONTINGENCIA",
                     {{"ID_CORVANEAPI_CONTINGENCIA", 7}, {"ID_LINHA_PRODUCAO", kLinha}});
    w.world().insert("ZENTRO_PCP.CORVANEAPI_CONTINGENCIA", {{"ID_CORVANEAPI_CONTINGENCIA", 9},
                                                            {"ID_LINHA_PRODUCAO", kLinha},
                                                            {"DATA_FIM", kSlaughterDay}});
    // The fake refuses every request, so any request that got through would show up as a request
    // and as a failure.
    w.corvane().scriptAlways(Script::refuse("não devia chegar"));
    const TResultado r = w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);

    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.situacaoIntegracao, "Offline");
    EXPECT_EQ(w.requests().size(), 0u);
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Offline");
    EXPECT_EQ(log[0].jsonRetorno, "");
    EXPECT_NE(log[0].jsonEnvio.find("\"lote_abate\":[{"), std::string::npos);
    EXPECT_EQ(log[0].contingencia, 7);
}

// Here the second flag is 3 and there are no contingency rows, so the logged contingency is 0.
// tDelete switches the identifier to the exclude form.
TEST_F(CorvaneCallsTest, OfflineLineWithoutAnOpenWindowLogsZero) {
    w.lineFlags(1, 3);
    w.client()->integrarEscalaAbate(kSlaughterDay, tOperacao::tDelete);
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].contingencia, 0);
    EXPECT_EQ(log[0].identificador, "excluirEscalaAbate (Data Abate)");
}

// The first call is logged offline in window 4. The rerun then sends that row's body while the
// line is still flagged offline, and writes a second row marked "Resolvido" that keeps the
// original identifier, key and window.
TEST_F(CorvaneCallsTest, LoggedOfflineCallRunsAgainOnlineAsResolved) {
    w.lineFlags(1, 1);
    w.world().insert("ZENTRO_PCP.CORVANEAPI_CONTINGENCIA",
                     {{"ID_CORVANEAPI_CONTINGENCIA", 4}, {"ID_LINHA_PRODUCAO", kLinha}});
    auto api = w.client();
    api->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere);
    // The offline row is the only log row, so MAX picks it.
    const long long logged =
        w.world()
            .scalar("SELECT MAX(ID_INTEGRACAO_LOG) FROM ZENTRO_MAT.INTEGRACAO_LOG")
            .asInteger();

    const TResultado r = api->resolverIntegracao(logged);

    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.situacaoIntegracao, "Resolvido");
    const auto sent = w.requests().all();
    ASSERT_EQ(sent.size(), 1u);
    // The rerun of an insert goes out as PUT.
    EXPECT_EQ(sent[0].method, "PUT");
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].situacao, "Resolvido");
    EXPECT_EQ(log[1].identificador, "enviarEscalaAbate (Data Abate)");
    EXPECT_EQ(log[1].chave, "15/12/2026");
    EXPECT_EQ(log[1].contingencia, 4);
    EXPECT_EQ(log[1].resolvePendencia, 0);
    EXPECT_EQ(log[1].jsonEnvio, sent[0].body);

    // The client is back to normal calls afterwards.
    w.lineFlags(1, 0);
    EXPECT_EQ(api->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere).situacaoIntegracao,
              "Executada");
}

// An id with no log row behind it gives false and touches neither the service nor the log.
TEST_F(CorvaneCallsTest, RerunOfAnUnknownLogRowDoesNothing) {
    const TResultado r = w.client()->resolverIntegracao(999);
    EXPECT_FALSE(r.result);
    EXPECT_EQ(w.requests().size(), 0u);
    EXPECT_TRUE(w.logRows().empty());
}

// A slow script holds the request at the fake. A background task then cancels the runner
// mid-transfer. The call throws ui::EAbort rather than Error, which is why it is not run through
// send. The row is still logged with the cancel message and no answer.
TEST_F(CorvaneCallsTest, CancelledTransferIsLoggedAndEndsSilently) {
    w.corvane().script(Script::slow());
    auto api = w.client();
    // The task captures this to reach w, and cancel.get() below waits for it to finish and
    // rethrows anything it raised.
    auto cancel = std::async(std::launch::async, [this] {
        w.requests().waitForCount(1);  // the request is at the service, unanswered
        w.runner().cancel();
    });
    EXPECT_THROW(api->integrarEscalaAbate(kSlaughterDay, tOperacao::tInsere), ui::EAbort);
    cancel.get();
    // Frees the answer the slow script was holding back.
    w.corvane().releaseHeld();

    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Falha na Execução");
    EXPECT_EQ(log[0].mensagem, "Comunicação com a CorvaneAPI cancelada pelo usuário");
    EXPECT_EQ(log[0].jsonRetorno, "");
}

// A 200 ms read limit against the slow script makes the transfer time out. The timeout is raised
// with the request prefix and logged with the raised text as its message.
TEST_F(CorvaneCallsTest, TimedOutTransferIsARaisedFailure) {
    w.corvane().script(Script::slow());
    tCorvaneApi::Opcoes curto;
    curto.tempoLeitura = std::chrono::milliseconds(200);
    const std::string raised = send(*w.client(curto));
    w.corvane().releaseHeld();

    EXPECT_EQ(raised.rfind("Erro na requisição" + kPath, 0), 0u) << raised;
    const auto log = w.logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Falha na Execução");
    EXPECT_EQ(log[0].mensagem, raised);
}

}  // namespace
}  // namespace zentro::integrations::testing
