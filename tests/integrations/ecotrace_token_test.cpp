// Token requests of both transports and how their refusals read.
#include <nlohmann/json.hpp>

#include "EcoTraceClientFixture.h"
#include "integrations/EcoTraceError.h"

namespace zentro::integrations::testing {
namespace {

using fakes::Script;

using TokenTest = EcoTraceClientTest;

// Runs the call and returns the EcoTraceError text. If nothing is thrown it records a test failure
// and returns an empty string.
std::string failure(const std::function<void()>& call) {
    try {
        call();
    } catch (const EcoTraceError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error was raised";
    return {};
}

// A refusal surfaces the service's message as is, while a server error gets the "Autenticação
// falhou: " prefix. A plain-text answer throws, and an empty body yields an empty token without
// throwing.
TEST_F(TokenTest, RefusalsReadAsTheServiceWordsThem) {
    EXPECT_EQ(client->AutenticacaoExceptionEcoTraceMETODO(), "ecotrace-token-1");

    service().script(Script::refuse("Credenciais inválidas"), kTokenPath);
    EXPECT_EQ(failure([&] { client->AutenticacaoExceptionEcoTraceMETODO(); }),
              "Credenciais inválidas");

    service().script(Script::serverError("Serviço indisponível"), kTokenPath);
    EXPECT_EQ(failure([&] { client->AutenticacaoExceptionEcoTraceMETODO(); }),
              "Autenticação falhou: Serviço indisponível");

    service().script(Script::plainText("sem token"), kTokenPath);
    EXPECT_THROW(client->AutenticacaoExceptionEcoTraceMETODO(), EcoTraceError);

    service().script(Script::emptyBody(), kTokenPath);
    EXPECT_EQ(client->AutenticacaoExceptionEcoTraceMETODO(), "");
}

// The IA token is looked up by API id and sends only email and password. Its refusals read with
// the 401 code and the message, falling back to "Erro desconhecido" when the service gives none.
TEST_F(TokenTest, SequenceTokenByIdWithoutCnpj) {
    client->setIdApiIntegracao(EcoTraceWorld::kApi);
    EXPECT_EQ(client->AutenticacaoExceptionEcoTraceMETODO_IA(), "ecotrace-ia-token-1");
    const auto asked = requestsTo(kIaTokenPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(asked[0].body),
              nlohmann::json::parse(R"({"email":"conta@zentro.com.br","password":"segredo"})"));

    service().script(Script::refuse("Senha expirada"), kIaTokenPath);
    EXPECT_EQ(failure([&] { client->AutenticacaoExceptionEcoTraceMETODO_IA(); }),
              "Autenticação falhou. Código: 401 Mensagem: Senha expirada");
    service().script(Script::refuseWithoutMessage(), kIaTokenPath);
    EXPECT_EQ(failure([&] { client->AutenticacaoExceptionEcoTraceMETODO_IA(); }),
              "Autenticação falhou. Código: 401 Mensagem:  Erro desconhecido");
}

// The logging variant never throws. Three refused requests give three log rows and an empty token.
TEST_F(TokenTest, LoggingTokenRequestTriesThreeTimesAndNeverRaises) {
    service().scriptAlways(Script::refuse("Conta bloqueada"), kTokenPath);
    EXPECT_EQ(client->AutenticacaoEcoTraceMETODO(), "");
    EXPECT_EQ(requestsTo(kTokenPath).size(), 3u);
    const auto rows = world.logRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][5].second.asText(),
              "Não foi possível autenticar o serviço. Verifique as credenciais cadastradas. ");
    EXPECT_EQ(rows[0][7].second.asText(), "Conta bloqueada");

    // After the scripts are cleared, one refusal is followed by a success. The refusal issued no
    // token, so the token returned is ecotrace-token-1.
    service().clearScripts();
    service().script(Script::refuse("uma vez"), kTokenPath);
    EXPECT_EQ(client->AutenticacaoEcoTraceMETODO(), "ecotrace-token-1");
}

TEST_F(TokenTest, BlankUrlFailsEveryTokenRequest) {
    // A null URL fails the same way as a blank one, and no request reaches the service.
    world.exec("UPDATE ZENTRO_MAT.INTEGRACAO_API SET URL = NULL");
    EXPECT_EQ(failure([&] { client->AutenticacaoExceptionEcoTraceMETODO(); }),
              "Atenção! URL não informada na API ECOTRACE");
    EXPECT_TRUE(fakes.log().of("ecotrace").empty());
}

// Without a database, the raising variant throws and the logging variant returns an empty token;
// nothing is asked of the service.
TEST_F(TokenTest, WithoutDatabaseNoTokenIsAsked) {
    client->setDataBaseNameLog(nullptr);
    EXPECT_THROW(client->AutenticacaoExceptionEcoTraceMETODO(), EcoTraceError);
    EXPECT_EQ(client->AutenticacaoEcoTraceMETODO(), "");
    EXPECT_TRUE(fakes.log().of("ecotrace").empty());
}

}  // namespace
}  // namespace zentro::integrations::testing
