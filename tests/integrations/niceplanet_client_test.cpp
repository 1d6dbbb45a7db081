// The monitoring service's client against its loopback fake.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "NicePlanetWorld.h"
#include "integrations/OcultaSegredos.h"
#include "integrations/U_NicePlanetAPI.h"
#include "platform/http/HttpErrors.h"

namespace zentro::integrations::testing {
namespace {

using fakes::Script;
using niceplanet::TMonitoramento;
using niceplanet::tNicePlanetAPI;

// Each test gets a world seeded with producer 5 (service id "501"), farm 10 of that producer with
// CAR "MT-1" and service farm code "555", and order 1 on that farm. The first test's POST body
// shows "501" and "555" flowing into pecuarista and propriedade.
class NicePlanetClientTest : public ::testing::Test {
  protected:
    NicePlanetClientTest() {
        world.producer(5, "501");
        world.farm(10, 5, "MT-1", "555");
        world.order(1, 10, 5);
    }

    // An empty request id makes the call ask for a new request by POST. Each call builds its own
    // client, so every call starts with its own authentication request in the recorded traffic.
    TMonitoramento novo(const std::string& car = "MT-1", const std::string& farm = "10") {
        tNicePlanetAPI client(world.database(), world.runner());
        return client.obterMonitoramento(car, "UN-01", "1", "", false, "2", "", farm);
    }
    // A non-empty id turns the call into a refresh: after login it reads /api/solicitacao/<id> and
    // then /api/monitoramento/<id>, as the refresh test's recorded paths show.
    TMonitoramento atualiza(const std::string& id) {
        tNicePlanetAPI client(world.database(), world.runner());
        return client.obterMonitoramento("MT-1", "UN-01", "1", id, false, "2", " ", "10");
    }

    // Shared by every call in one test, so scripted answers, recorded requests and log rows
    // accumulate across calls within a test.
    NicePlanetWorld world;
};

// The fake answers a new request with number "1001", open state "0" and a request date. There is
// no conclusion date, because nothing has been answered yet.
TEST_F(NicePlanetClientTest, NewRequestAcceptedIsNumberedAndLogged) {
    const TMonitoramento m = novo();
    EXPECT_EQ(m.idSolicitacao, "1001");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    ASSERT_TRUE(m.data_solicitacao.has_value());
    EXPECT_EQ(m.data_solicitacao->toText(), "15/12/2026 08:00:00");
    EXPECT_FALSE(m.data_conclusao.has_value());

    const auto seen = world.requests();
    // Exactly two requests: the login, whose body carries the password and domain in clear, then
    // the POST, authorised by the token the login returned in the X-Token header.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/api/autenticacao");
    const auto login = nlohmann::json::parse(seen[0].body);
    EXPECT_EQ(login["senha"], "senha-secreta");
    EXPECT_EQ(login["dominio"], "zentro");
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].path, "/api/solicitacao");
    EXPECT_EQ(seen[1].header("X-Token"), "token-1");
    EXPECT_EQ(seen[1].body, R"({"pecuarista":"501","propriedade":"555","unidade_origem":"UN-01",)"
                            R"("prioridade":"2","observacoes":""})");

    // One row for the order and one for the request, keyed by the number the service gave.
    const auto log = world.logRows();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].identificador, "OC - 1");
    EXPECT_EQ(log[0].chave, "OC 1");
    EXPECT_EQ(log[0].situacao, "Executada");
    EXPECT_EQ(log[1].identificador, "Ordem Compra Gado - 1");
    EXPECT_EQ(log[1].chave, "idSolicitacao: 1001");
    EXPECT_EQ(log[1].situacao, "Executada");
    EXPECT_EQ(log[1].mensagem, "Operação realizada com sucesso!");
}

// "token-" is the prefix of the fake's tokens, such as "token-1" in the first test. Both a new
// request and a refresh are checked, across every row's sent, received and message text.
TEST_F(NicePlanetClientTest, PasswordAndTokenNeverReachTheLog) {
    novo();
    atualiza("1001");
    for (const auto& row : world.logRows()) {
        for (const std::string* text : {&row.jsonEnvio, &row.jsonRetorno, &row.mensagem}) {
            EXPECT_EQ(text->find("senha-secreta"), std::string::npos) << *text;
            EXPECT_EQ(text->find("token-"), std::string::npos) << *text;
        }
    }
}

// State "2" of the request maps to "Respondida" and verdict "1" to "Liberado". The conclusion date
// comes from the answered request. Three requests in all: login, request check, monitoring.
TEST_F(NicePlanetClientTest, RefreshReadsTheAnsweredMonitoring) {
    const TMonitoramento m = atualiza("1001");
    EXPECT_EQ(m.idSolicitacao, "1001");
    EXPECT_EQ(m.status_solicitacao, "2");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    EXPECT_EQ(m.monitoramento, "TAC-1001");
    EXPECT_EQ(m.status_monitoramento, "1");
    EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
    EXPECT_EQ(m.pdf, "https://monitoramento.local/1001.pdf");
    ASSERT_TRUE(m.data_conclusao.has_value());
    EXPECT_EQ(m.data_conclusao->toText(), "15/12/2026 09:30:00");
    const auto seen = world.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].path, "/api/solicitacao/1001");
    EXPECT_EQ(seen[2].path, "/api/monitoramento/1001");
}

// Only the monitoring endpoint is rescripted in each pass. Verdicts "0" to "3" get names, and any
// other value, such as "9", leaves the name empty instead of failing. The numeric id 7 comes back
// as the text "7".
TEST_F(NicePlanetClientTest, VerdictNamesFollowTheMonitoringSituation) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Em Aberto"}, {"1", "Liberado"}, {"2", "Alerta"}, {"3", "Bloqueado"}, {"9", ""}};
    for (const auto& [situacao, descricao] : cases) {
        world.fake().script(
            Script::plainText(std::string(R"([{"situacao":")") + situacao + R"(","id":7}])"),
            "/api/monitoramento/1001");
        const TMonitoramento m = atualiza("1001");
        EXPECT_EQ(m.status_monitoramento_descricao, descricao) << situacao;
        EXPECT_EQ(m.monitoramento, "7");
    }
}

// In the first call the request check answers state "3" with a parecer and the monitoring list is
// empty, so the parecer becomes the message.
TEST_F(NicePlanetClientTest, EmptyMonitoringListFailsWithTheOpinionOrNotFound) {
    world.fake().script(
        Script::plainText(R"([{"status_solicitacao":"3","parecer":"CAR inválido"}])"),
        "/api/solicitacao/1001");
    world.fake().script(Script::plainText("[]"), "/api/monitoramento/1001");
    TMonitoramento m = atualiza("1001");
    EXPECT_EQ(m.smessage, "CAR inválido");
    EXPECT_EQ(m.status_monitoramento, "0");

    // Only the monitoring endpoint is rescripted here, and the message turns into the not-found
    // text. The first call's scripted request answer, with its parecer, is therefore not reused.
    world.fake().script(Script::plainText("[]"), "/api/monitoramento/1001");
    m = atualiza("1001");
    EXPECT_EQ(m.smessage, "Monitoramento não localizado!");
    EXPECT_EQ(m.idSolicitacao, "1001");
    EXPECT_EQ(world.logRows().back().situacao, "Falha");
}

// arrange alters a fresh world before the call. requests is the number of HTTP requests the fake
// must have recorded, which shows how far the call got.
struct FailureCase {
    const char* name;
    std::function<void(NicePlanetWorld&)> arrange;
    std::string car;
    std::string farm;
    std::string message;  // empty: any text
    std::size_t requests;
};

// Each of these failures comes back in the result rather than as an exception: no request number,
// state "3", verdict "0", and the same text in smessage and status_servico. A missing CAR stops
// before login (0 requests). A refused token stops at login (1). Lookups of farm or producer fail
// after login (1). Refused or plain-text answers come after the POST (2). A stopped fake records
// nothing (0).
TEST_F(NicePlanetClientTest, NewRequestFailuresComeBackInTheResult) {
    const FailureCase cases[] = {
        {"no CAR", [](NicePlanetWorld&) {}, "", "10",
         "Monitoramento Propriedade Rural - CAR não Informado", 0},
        {"token refused",
         [](NicePlanetWorld& w) { w.fake().script(Script::refuse("Conta bloqueada")); }, "MT-1",
         "10", "Conta bloqueada", 1},
        {"farm without service id",
         [](NicePlanetWorld& w) {
             // Farm 11 belongs to a new producer 6. The UPDATE then clears
             // CODIGO_FAZENDA_INTEGRACAO on every farm row, so farm 11 has no service code to
             // send.
             w.farm(11, 6, "MT-2", "");
             w.producer(6, "601");
             w.exec("UPDATE ZENTRO_PEC.PROPRIEDADE_RURAL SET CODIGO_FAZENDA_INTEGRACAO = NULL");
         },
         "MT-1", "11", "Propriedade Rural não encontrado para este domínio!", 1},
        {"no producer",
         [](NicePlanetWorld& w) {
             // Clears ID_INTEGRACAO on every producer, so farm 10's producer has no service id.
             // The message names the CAR instead.
             w.exec("UPDATE ZENTRO_PEC.PECUARISTA SET ID_INTEGRACAO = NULL");
         },
         "MT-1", "10", "Vínculo não localizado para a propriedade CAR MT-1", 1},
        {"error answer",
         [](NicePlanetWorld& w) {
             // A refusal on the POST path; its text becomes the message unchanged.
             w.fake().script(Script::refuse("CAR sem cadastro"), "/api/solicitacao");
         },
         "MT-1", "10", "CAR sem cadastro", 2},
        {"plain text answer",
         [](NicePlanetWorld& w) { w.fake().script(Script::plainText("oops"), "/api/solicitacao"); },
         "MT-1", "10", "", 2},
        {"unreachable", [](NicePlanetWorld& w) { w.fake().stop(); }, "MT-1", "10", "", 0},
    };
    // A fresh world per case, repeating the fixture's seeding, keeps one case's stopped fake or
    // cleared columns out of the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NicePlanetWorld w;
        w.producer(5, "501");
        w.farm(10, 5, "MT-1", "555");
        w.order(1, 10, 5);
        c.arrange(w);
        tNicePlanetAPI client(w.database(), w.runner());
        const TMonitoramento m =
            client.obterMonitoramento(c.car, "UN-01", "1", "", false, "2", "", c.farm);
        EXPECT_TRUE(m.idSolicitacao.empty());
        EXPECT_EQ(m.status_monitoramento, "0");
        EXPECT_EQ(m.status_solicitacao, "3");
        EXPECT_FALSE(m.smessage.empty());
        EXPECT_EQ(m.status_servico, m.smessage);
        if (!c.message.empty()) {
            EXPECT_EQ(m.smessage, c.message);
        }
        EXPECT_EQ(w.requests().size(), c.requests);
    }
}

// Only a number names a request; once the service gave one, nothing else in its answer undoes
// the request.
TEST_F(NicePlanetClientTest, NewRequestIsAcceptedOnlyWithANumber) {
    // answer is the raw body of the POST reply; id is the number expected back.
    struct Case {
        const char* answer;
        const char* id;  // nullptr: no request
    };
    // Null, zero, empty, non-numeric, negative, fractional and missing insert_id values all yield
    // no request. A 23-digit number keeps every digit as text. Once 77 is present, an unknown
    // state word and odd extra members still leave the request accepted.
    const Case cases[] = {
        {R"({"insert_id":null,"status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":0,"status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":"","status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":"abc","status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":-3,"status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":12.5,"status_solicitacao":"0"})", nullptr},
        {R"({"status_solicitacao":"0"})", nullptr},
        {R"({"insert_id":12345678901234567890123,"status_solicitacao":"0"})",
         "12345678901234567890123"},
        {R"({"insert_id":77,"status_solicitacao":"pendente","status":5,"data_solicitacao":1})",
         "77"},
    };
    // Each pass scripts one POST reply. An accepted request is logged under its number; a rejected
    // one leaves state "3" and a "Falha" row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        world.fake().script(Script::plainText(c.answer), "/api/solicitacao");
        const TMonitoramento m = novo();
        if (c.id) {
            EXPECT_TRUE(m.solicitacaoLida);
            EXPECT_EQ(m.idSolicitacao, c.id);
            EXPECT_EQ(world.logRows().back().chave, std::string("idSolicitacao: ") + c.id);
        } else {
            EXPECT_FALSE(m.solicitacaoLida);
            EXPECT_TRUE(m.idSolicitacao.empty());
            EXPECT_EQ(m.status_solicitacao, "3");
            EXPECT_FALSE(m.smessage.empty());
            EXPECT_EQ(world.logRows().back().situacao, "Falha");
        }
    }
    // The rejection message quotes the offending value as JSON text, here null.
    world.fake().script(Script::plainText(R"({"insert_id":null})"), "/api/solicitacao");
    EXPECT_EQ(novo().smessage,
              "Número de solicitação inválido na resposta do serviço de monitoramento: null");
}

// A refresh reports what it read: the request's state, and the verdict of an answered one.
TEST_F(NicePlanetClientTest, RefreshSaysWhatTheServiceReallyAnswered) {
    // The expected messages show this page on one line, its newlines turned into spaces.
    const std::string html = "<html>\n<body>502 Bad Gateway</body>\n</html>";
    struct Case {
        const char* name;
        std::string consulta;       // empty: the fake's answered request
        std::string monitoramento;  // empty: the fake's released verdict
        bool erroServidor;          // the monitoring answers HTTP 500 with `monitoramento`
        bool solicitacaoLida;
        bool monitoramentoLido;
        std::string mensagem;
    };
    // The two flags show how far a refresh read. A bad request check sets neither flag. A bad
    // monitoring answer keeps solicitacaoLida true. Unrecognised states are quoted as JSON, so a
    // word appears in quotes and a missing one as null. An empty request list names id 1001.
    const Case cases[] = {
        {"answered", "", "", false, true, true, ""},
        {"request check is an HTML page", html, "", false, false, false,
         "Resposta inválida do serviço de monitoramento: <html> <body>502 Bad Gateway</body> "
         "</html>"},
        {"request check is empty", "[]", "", false, false, false,
         "Solicitação 1001 não localizada no serviço de monitoramento."},
        {"request state is a word", R"([{"status_solicitacao":"pendente"}])", "", false, false,
         false, "Situação de solicitação não reconhecida: \"pendente\""},
        {"request state is missing", R"([{"status":"ok"}])", "", false, false, false,
         "Situação de solicitação não reconhecida: null"},
        {"monitoring answers 500", "", html, true, true, false,
         "O serviço de monitoramento respondeu HTTP 500: <html> <body>502 Bad Gateway</body> "
         "</html>"},
        {"monitoring is empty", "", "[]", false, true, false, "Monitoramento não localizado!"},
        {"verdict is null", "", R"([{"situacao":null,"id":5}])", false, true, false,
         "Situação de monitoramento não reconhecida: null"},
        {"verdict is a word", "", R"([{"situacao":"verde","id":5}])", false, true, false,
         "Situação de monitoramento não reconhecida: \"verde\""},
    };
    // Only non-empty fields are scripted, so the other endpoint gives the fake's default answer.
    // The last log row is "Executada" only when no message is expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.consulta.empty()) {
            world.fake().script(Script::plainText(c.consulta), "/api/solicitacao/1001");
        }
        if (!c.monitoramento.empty()) {
            world.fake().script(c.erroServidor ? Script::serverError(c.monitoramento)
                                               : Script::plainText(c.monitoramento),
                                "/api/monitoramento/1001");
        }
        const TMonitoramento m = atualiza("1001");
        EXPECT_EQ(m.solicitacaoLida, c.solicitacaoLida);
        EXPECT_EQ(m.monitoramentoLido, c.monitoramentoLido);
        EXPECT_EQ(m.smessage, c.mensagem);
        EXPECT_EQ(world.logRows().back().situacao, c.mensagem.empty() ? "Executada" : "Falha");
    }
}

// 23 digits exceed any 64-bit integer, yet the monitoring number keeps its digits, and verdict "3"
// is still named "Bloqueado".
TEST_F(NicePlanetClientTest, MonitoringNumberTooLargeForAnIntegerKeepsItsDigits) {
    world.fake().script(Script::plainText(R"([{"situacao":"3","id":12345678901234567890123}])"),
                        "/api/monitoramento/1001");
    const TMonitoramento m = atualiza("1001");
    EXPECT_TRUE(m.monitoramentoLido);
    EXPECT_EQ(m.monitoramento, "12345678901234567890123");
    EXPECT_EQ(m.status_monitoramento_descricao, "Bloqueado");
}

// A page of megabytes is quoted by its start, on one line, marked as cut: in the result and
// in the log's message.
TEST_F(NicePlanetClientTest, LongAnswersAreQuotedAsAShortExcerpt) {
    // About two megabytes with newlines, returned as HTTP 500 to the POST. The result must stay
    // under 400 bytes, on one line, starting with the page's opening and ending with a byte-count
    // mark.
    const std::string page = "<html>\n" + std::string(2'000'000, 'x') + "\n</html>";
    world.fake().script(Script::serverError(page), "/api/solicitacao");
    const TMonitoramento m = novo();
    EXPECT_LT(m.smessage.size(), 400u);
    EXPECT_EQ(m.smessage.find('\n'), std::string::npos);
    EXPECT_NE(m.smessage.find("O serviço de monitoramento respondeu HTTP 500: <html> xxx"),
              std::string::npos)
        << m.smessage;
    EXPECT_NE(m.smessage.find(" bytes]"), std::string::npos);
    EXPECT_EQ(m.status_servico, m.smessage);
    EXPECT_EQ(world.logRows().back().mensagem, m.smessage);
}

// Whatever the service echoes (a notice before the token, a refusal naming the credentials),
// the password, its base64 forms and the token reach no logged column nor any returned text.
TEST_F(NicePlanetClientTest, EchoedSecretsAreMaskedEverywhere) {
    // basic is the account and password joined by a colon and encoded, the form a Basic
    // authorization header carries. The secrets list also holds the bare password, an encoded form
    // and the token the fake will hand out.
    const std::string basic = base64("conta@zentro.com.br:senha-secreta");
    const std::string secrets[] = {"senha-secreta", "c2CibIXyv2GtldG3CA==", basic,
                                   "tok-secreto-123"};
    auto expectMasked = [&](const std::string& text) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
        }
    };
    // Login answered with a notice before the JSON: the token cannot be read, nor leaks.
    world.fake().script(
        Script::plainText("Aviso: manutenção às 22h\n{\"X-Token\":\"tok-secreto-123\"}"),
        "/api/autenticacao");
    // A notice precedes the JSON, so the token cannot be read and the call fails at
    // authentication. The quoted answer still must not show the token.
    TMonitoramento m = novo();
    EXPECT_NE(m.smessage.find("Autenticação SMGEO - Resposta inválida"), std::string::npos)
        << m.smessage;
    expectMasked(m.smessage);

    // A refusal naming the credentials, after a clean login whose token it echoes too.
    world.fake().script(Script::plainText(R"({"X-Token":"tok-secreto-123"})"), "/api/autenticacao");
    // A clean login, then a 500 on the POST that names every secret. The expected text keeps the
    // account name and replaces each secret with "***".
    world.fake().script(Script::serverError("401 conta@zentro.com.br senha-secreta " + basic +
                                            " c2CibIXyv2GtldG3CA== token tok-secreto-123"),
                        "/api/solicitacao");
    m = novo();
    EXPECT_NE(m.smessage.find("HTTP 500: 401 conta@zentro.com.br *** *** *** token ***"),
              std::string::npos)
        << m.smessage;
    expectMasked(m.smessage);

    // The same refusal from a registration, whose answer goes back to the caller.
    world.fake().script(Script::plainText(R"({"X-Token":"tok-secreto-123"})"), "/api/autenticacao");
    // A registration refused with a message holding the password: status shows it masked, and the
    // retorno handed back to the caller carries no secret.
    world.fake().script(Script::plainText(R"({"error":true,"message":"senha-secreta inválida",)"
                                          R"("X-Token":"tok-secreto-123"})"),
                        "/api/pecuarista");
    tNicePlanetAPI client(world.database(), world.runner());
    std::string retorno;
    const auto pecuarista = client.inserirPecuarista("9", R"({"nome":"Ana"})", retorno);
    EXPECT_EQ(pecuarista.status, "*** inválida");
    expectMasked(retorno);

    // The three calls leave at least five log rows, and all six text columns of each row are
    // checked.
    const auto log = world.logRows();
    ASSERT_GE(log.size(), 5u);
    for (const auto& row : log) {
        for (const std::string* text : {&row.identificador, &row.chave, &row.situacao,
                                        &row.jsonEnvio, &row.jsonRetorno, &row.mensagem}) {
            expectMasked(*text);
        }
    }
}

// A transfer cancelled by the planner ends the call as a silent abort, logged as such.
TEST_F(NicePlanetClientTest, CancelledTransferIsLoggedAndGoesOn) {
    // Wraps the world's runner and throws on the second transfer, which is the POST right after
    // the login.
    struct CancelSecond : http::TransferRunner {
        http::SyncTransferRunner& inner;
        int calls = 0;
        explicit CancelSecond(http::SyncTransferRunner& r) : inner(r) {}
        http::HttpResponse run(const std::string& s, const http::HttpRequest& r) override {
            if (++calls == 2) {
                throw http::TransferCancelled();
            }
            return inner.run(s, r);
        }
    } runner(world.runner());
    tNicePlanetAPI client(world.database(), runner);
    // Unlike the failures above, a cancellation leaves the call as an exception, yet a "Falha" row
    // with the cancel message is still logged.
    EXPECT_THROW(client.obterMonitoramento("MT-1", "UN-01", "1", "", false, "2", "", "10"),
                 http::TransferCancelled);
    const auto log = world.logRows();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().situacao, "Falha");
    EXPECT_EQ(log.back().mensagem, "Comunicação cancelada pelo usuário.");
}

TEST_F(NicePlanetClientTest, MissingResourceNeverFallsBackToThePreviousAddress) {
    // With the solicitacao resource row gone, the call stops after fetching the token and reports
    // the missing parameterisation.
    world.exec("DELETE FROM ZENTRO_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'solicitacao'");
    const TMonitoramento m = novo();
    EXPECT_EQ(m.smessage,
              "Recurso solicitacao não parametrizado na CorvaneAPI! Por farvor verifique");
    ASSERT_EQ(world.requests().size(), 1u);  // only the token
}

// pecuarista reads the fake's number "1001". An empty GTA body is reported in both status and
// retorno. A refusal quoting "duplicada" keeps its inner quotes, and the NFe change is sent as
// PUT. alterarPecuarista returns the id it was given.
TEST_F(NicePlanetClientTest, RegistrationsReadTheirAnswers) {
    tNicePlanetAPI client(world.database(), world.runner());
    std::string retorno;
    const auto pecuarista = client.inserirPecuarista("9", R"({"nome":"Ana"})", retorno);
    EXPECT_EQ(pecuarista.idPecuarista, "1001");
    EXPECT_EQ(world.requests().back().path, "/api/pecuarista");

    const auto vazio = client.inserirGTA("9", "", retorno);
    EXPECT_TRUE(vazio.idGTA.empty());
    EXPECT_EQ(vazio.status, "JSON de Envio está vazio.");
    EXPECT_EQ(retorno, R"({"Erro":"JSON de Envio está vazio."})");

    world.fake().script(Script::refuse("NF \"duplicada\""), "/api/documentos/nfe");
    const auto nfe = client.alterarNFe("42", R"({"numero":1})", retorno);
    EXPECT_TRUE(nfe.idNFe.empty());
    EXPECT_EQ(nfe.status, "NF \"duplicada\"");
    EXPECT_EQ(world.requests().back().method, "PUT");

    const auto alterado = client.alterarPecuarista("77", R"({"nome":"Bia"})", retorno);
    EXPECT_EQ(alterado.idPecuarista, "77");
}

// The "file" member holds a local path. The request is a multipart form holding the file's bytes,
// the file name without its directory, and a part for "tipo" whose expected text is
// "--tipo\nCAR\n".
TEST_F(NicePlanetClientTest, FileRegistrationSendsAMultipartForm) {
    const std::string path = ::testing::TempDir() + "/car-documento.pdf";
    { std::ofstream(path) << "%PDF-1.4 demo"; }
    tNicePlanetAPI client(world.database(), world.runner());
    std::string retorno;
    const auto arquivo = client.inserirArquivoPecuarista(
        "9", nlohmann::json{{"tipo", "CAR"}, {"file", path}}.dump(), retorno);
    EXPECT_EQ(arquivo.idArquivo, "1001");
    const auto sent = world.requests().back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_NE(sent.header("Content-Type").find("multipart/form-data; boundary="),
              std::string::npos);
    EXPECT_NE(sent.body.find("%PDF-1.4 demo"), std::string::npos);
    EXPECT_NE(sent.body.find("--tipo\nCAR\n"), std::string::npos) << sent.body;
    EXPECT_NE(sent.body.find("filename=car-documento.pdf"), std::string::npos) << sent.body;
}

// Only "YYYY-MM-DD HH:MM:SS" and a bare "YYYY-MM-DD" convert, the bare date to midnight. A "T"
// separator, blank text and an impossible 30 February yield no value.
TEST(NicePlanetDates, ServiceDateTimesConvertOnlyInTheirOwnForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-01-11 10:20:30", "11/01/2024 10:20:30"},
        {"2024-01-11T10:20:30", nullptr},
        {"", nullptr},
        {"   ", nullptr},
        {"2024-02-30 10:00:00", nullptr},
        {"2024-01-11", "11/01/2024 00:00:00"},
    };
    for (const auto& [text, expected] : cases) {
        const auto when = niceplanet::DataHoraServicoParaLocal(text);
        if (expected) {
            ASSERT_TRUE(when.has_value()) << text;
            EXPECT_EQ(when->toText(), expected);
        } else {
            EXPECT_FALSE(when.has_value()) << text;
        }
    }
}

}  // namespace
}  // namespace zentro::integrations::testing
