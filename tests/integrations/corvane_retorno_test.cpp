/*
 * Unit tests for tratarRetorno and lerPorta, with no fake service or database involved.
 * tratarRetorno turns a raw answer into the result, situation and message of a TResultado.
 * lerPorta parses the text after a URL's colon into a port and an optional path.
 */
#include <gtest/gtest.h>

#include "integrations/CorvaneEndereco.h"
#include "integrations/CorvaneRetorno.h"

namespace zentro::integrations {
namespace {

// Success needs a numeric "result" equal to 1, so 1.0 passes while "1", 0 and 2 fail. The message
// is "status" as text (7 becomes "7") and is empty when "status" is absent. When "result" is null
// or missing, or the answer is not a JSON object, the whole answer becomes the message.
TEST(CorvaneRetornoTest, AnswerDecidesResultSituationAndMessage) {
    const struct {
        std::string resposta;
        bool result;
        std::string mensagem;
    } cases[] = {
        {R"({"result": 1, "status": "ok"})", true, "ok"},
        {R"({"result": 1})", true, ""},
        {R"({"result": 1.0, "status": 7})", true, "7"},
        {R"({"result": 0})", false, ""},
        {R"({"result": 0, "status": "Data fechada"})", false, "Data fechada"},
        {R"({"result": 2, "status": "outro"})", false, "outro"},
        {R"({"result": "1", "status": "texto"})", false, "texto"},
        {R"({"result": null, "status": "nulo"})", false, R"({"result": null, "status": "nulo"})"},
        {R"({"status": "sem result"})", false, R"({"status": "sem result"})"},
        {R"([{"result": 1}])", false, R"([{"result": 1}])"},
        {"Service Unavailable", false, "Service Unavailable"},
        {"   ", false, "   "},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        TResultado entrada;
        entrada.jsonEnvio = "{\"x\":1}";
        entrada.jsonRetorno = c.resposta;
        // false means this is not a rerun, and the mode is online.
        const TResultado saida = tratarRetorno(entrada, false, tModoOperacao::tonline);
        EXPECT_EQ(saida.result, c.result) << c.resposta;
        EXPECT_EQ(saida.mensagemRetorno, c.mensagem) << c.resposta;
        EXPECT_EQ(saida.situacaoIntegracao, c.result ? "Executada" : "Falha na Execução");
        EXPECT_EQ(saida.jsonEnvio, "{\"x\":1}");
        EXPECT_EQ(saida.jsonRetorno, c.resposta);
    }
}

// The rerun flag turns an accepted answer into "Resolvido". Offline mode with no answer counts as
// a success with situation "Offline".
TEST(CorvaneRetornoTest, RerunAndOfflineSituations) {
    TResultado aceito;
    aceito.jsonRetorno = R"({"result": 1, "status": "ok"})";
    EXPECT_EQ(tratarRetorno(aceito, true, tModoOperacao::tonline).situacaoIntegracao, "Resolvido");

    TResultado semResposta;  // offline: nothing was sent
    const TResultado offline = tratarRetorno(semResposta, false, tModoOperacao::toffline);
    EXPECT_TRUE(offline.result);
    EXPECT_EQ(offline.situacaoIntegracao, "Offline");
    EXPECT_EQ(offline.jsonRetorno, "");
}

// Ports 1 through 65535 are accepted, and a following path keeps its leading slash but loses a
// trailing one. Zero, out-of-range, empty, lettered, trailing-junk, slash-first and overflowing
// texts all give no value.
TEST(CorvaneEnderecoTest, PortTakesTheWholeRangeAndAnOptionalPath) {
    const struct {
        std::string texto;
        int porta;  // 0: refused
        std::string caminho;
    } cases[] = {
        {"8080", 8080, ""},
        {"1", 1, ""},
        {"65535", 65535, ""},
        {"40000", 40000, ""},
        {"8443/corvane", 8443, "/corvane"},
        {"8443/corvane/", 8443, "/corvane"},
        {"0", 0, ""},
        {"65536", 0, ""},
        {"", 0, ""},
        {"abc", 0, ""},
        {"80a", 0, ""},
        {"//host", 0, ""},
        {"99999999999999999999", 0, ""},
    };
    for (const auto& c : cases) {
        const auto lida = lerPorta(c.texto);
        if (c.porta == 0) {
            EXPECT_FALSE(lida.has_value()) << c.texto;
        } else {
            ASSERT_TRUE(lida.has_value()) << c.texto;
            EXPECT_EQ(lida->porta, c.porta);
            EXPECT_EQ(lida->caminho, c.caminho);
        }
    }
}

}  // namespace
}  // namespace zentro::integrations
