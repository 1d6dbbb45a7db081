// Masking secrets and quoting answers: what the monitoring client keeps of what it heard.
#include <gtest/gtest.h>

#include "integrations/NicePlanetJson.h"
#include "integrations/OcultaSegredos.h"
#include "integrations/SegredosDoCliente.h"
#include "integrations/TrechoResposta.h"

namespace zentro::integrations {
namespace {

TEST(OcultaSegredos, EveryFormOfASecretIsMasked) {
    EXPECT_EQ(base64("conta@zentro.com.br:senha-secreta"),
              "Y29udGFAemVudHJvLmNvbS5icjpzZW5oYS1zZWNyZXRh");
    EXPECT_EQ(base64("a"), "YQ==");
    EXPECT_EQ(base64("ab"), "YWI=");
    const std::vector<std::string> segredos{"s\"3nha", "conta:s\"3nha", "tok-123"};
    const std::string texto = "senha s\"3nha; json \"s\\\"3nha\"; basic " +
                              base64("conta:s\"3nha") + "; solta " + base64("s\"3nha") +
                              "; token tok-123";
    const std::string oculto = ocultaSegredos(texto, segredos);
    EXPECT_EQ(oculto, "senha ***; json \"***\"; basic ***; solta ***; token ***");
    EXPECT_EQ(ocultaSegredos("nada a ocultar", {"", ""}), "nada a ocultar");
}

// What every client keeps of a service's answer: its account's password in every form,
// the tokens it was given, and any member that holds a secret.
TEST(SegredosDoCliente, CredentialsTokensAndSecretMembersAreMasked) {
    SegredosDoCliente segredos;
    segredos.lembraCredenciais("conta", "segredo-1");
    segredos.lembra("tok-777");
    segredos.lembra("");
    const std::pair<std::string, std::string> cases[] = {
        {"senha segredo-1 recusada", "senha *** recusada"},
        {"Basic " + base64("conta:segredo-1") + " / " + base64("segredo-1"), "Basic *** / ***"},
        {"token tok-777 vencido", "token *** vencido"},
        {"aviso\n{\"access_token\" : \"xyz\", \"a\":1}",
         "aviso\n{\"access_token\" : \"***\", \"a\":1}"},
        {"tudo certo", "tudo certo"},
    };
    for (const auto& [texto, esperado] : cases) {
        EXPECT_EQ(segredos.oculta(texto), esperado) << texto;
    }
}

TEST(OcultaSegredos, NamedMembersAreMaskedInAnyText) {
    const std::pair<const char*, const char*> cases[] = {
        // clean JSON
        {R"({"X-Token":"abc","ok":1})", R"({"X-Token":"***","ok":1})"},
        // a notice before the object, spaces and another case
        {"Aviso: manutenção\n{ \"x-token\" : \"abc\" }",
         "Aviso: manutenção\n{ \"x-token\" : \"***\" }"},
        // escaped quotes inside the value, a number value, several members
        {R"({"senha":"a\"b","token":12345,"nome":"Ana"})",
         R"({"senha":"***","token":"***","nome":"Ana"})"},
        // an answer cut inside the value
        {R"({"X-Token":"abcdef)", R"({"X-Token":"***")"},
        // a name that is not a member (no colon after it) stays
        {R"(["token", "senha"])", R"(["token", "senha"])"},
    };
    for (const auto& [texto, esperado] : cases) {
        EXPECT_EQ(ocultaMembros(texto, {"X-Token", "token", "senha"}), esperado) << texto;
    }
}

TEST(TrechoResposta, ShortAnswersStayAndLongOnesAreCutAndMarked) {
    EXPECT_EQ(trechoResposta("  curta\n\tresposta  "), "curta resposta");
    EXPECT_EQ(trechoResposta(""), "");
    EXPECT_EQ(trechoResposta("abc   \n\n"), "abc");

    const std::string longa = "<html>\n<body>" + std::string(20'000'000, 'x') + "</body></html>";
    const std::string trecho = trechoResposta(longa);
    EXPECT_LE(trecho.size(), kTrechoResposta + 32);
    EXPECT_EQ(trecho.rfind("<html> <body>xxx", 0), 0u) << trecho;
    EXPECT_NE(trecho.find("…[+"), std::string::npos) << trecho;
    EXPECT_NE(trecho.find(" bytes]"), std::string::npos) << trecho;
    EXPECT_EQ(trecho.find('\n'), std::string::npos);

    // Never a character cut in half: "ç" and "ã" take two bytes each.
    const std::string acentos = std::string(9, 'a') + "çãçã";
    const std::string cortado = trechoResposta(acentos, 10);
    EXPECT_EQ(cortado.rfind(std::string(9, 'a') + "ç", 0), 0u) << cortado;
    EXPECT_NE(cortado.find("…[+6 bytes]"), std::string::npos) << cortado;
}

TEST(NumeroComoEscrito, LargeNumbersKeepTheirDigits) {
    using niceplanet::numeroComoEscrito;
    EXPECT_EQ(numeroComoEscrito(R"({"insert_id":12345678901234567890123})", "insert_id"),
              "12345678901234567890123");
    EXPECT_EQ(numeroComoEscrito(R"({"insert_id":1001,"x":{"insert_id":5}})", "insert_id"), "1001");
    EXPECT_EQ(numeroComoEscrito(R"({"insert_id":-4})", "insert_id"), "-4");
    EXPECT_EQ(numeroComoEscrito(R"({"insert_id":"1001"})", "insert_id"), "");
    EXPECT_EQ(numeroComoEscrito(R"({"insert_id":null})", "insert_id"), "");
    EXPECT_EQ(numeroComoEscrito("not json", "insert_id"), "");
    EXPECT_EQ(numeroComoEscrito(R"([{"id":98765432109876543210987},{"id":2}])", "id", true),
              "98765432109876543210987");
}

}  // namespace
}  // namespace zentro::integrations
