// What the traceability log keeps of an answer, and the row it writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EcoTraceWorld.h"
#include "integrations/EcoTraceLog.h"
#include "integrations/FMXUtils.h"

namespace zentro::integrations::testing {
namespace {

// logged says whether AvaliaRespostaEcotrace yields a value at all. keepsJson says whether the raw
// answer is kept as the logged return JSON.
struct AnswerCase {
    const char* answer;
    bool logged;
    bool success;
    const char* message;
    bool keepsJson;
};

class LogAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(LogAnswerTest, AnswerDecidesRowSituationAndMessage) {
    const auto& c = GetParam();
    const auto got = AvaliaRespostaEcotrace(c.answer);
    ASSERT_EQ(got.has_value(), c.logged) << c.answer;
    if (!got) {
        return;
    }
    EXPECT_EQ(got->sucesso, c.success) << c.answer;
    EXPECT_EQ(got->mensagem, c.message);
    EXPECT_EQ(got->jsonRetorno.has_value(), c.keepsJson);
    if (got->jsonRetorno) {
        EXPECT_EQ(*got->jsonRetorno, c.answer);
    }
}

// success must be true or the text "true", and an empty text counts as failure. The message comes
// from "msg" or "error", and "msg" is used when both are present. Non-JSON and non-object answers
// are logged as failures, with the whole text as message and no kept JSON. Objects lacking a
// message member or "success", and blank answers, are not logged.
INSTANTIATE_TEST_SUITE_P(
    Answers, LogAnswerTest,
    ::testing::Values(AnswerCase{R"({"msg":"ok","success":true})", true, true, "ok", true},
                      AnswerCase{R"({"msg":"x","success":false})", true, false, "x", true},
                      AnswerCase{R"({"error":"x","success":false})", true, false, "x", true},
                      AnswerCase{R"({"msg":"ok","error":"e","success":"true"})", true, true, "ok",
                                 true},
                      AnswerCase{R"({"msg":"vazio","success":""})", true, false, "vazio", true},
                      AnswerCase{"Bad Gateway", true, false, "Bad Gateway", false},
                      AnswerCase{R"(["msg"])", true, false, R"(["msg"])", false},
                      AnswerCase{R"({"msg":"ok"})", false, false, "", false},
                      AnswerCase{R"({"success":true})", false, false, "", false},
                      AnswerCase{"   ", false, false, "", false},
                      AnswerCase{"", false, false, "", false}));

// The date is day/month/year, then two spaces, then the time, all zero-padded. MontaJSONErro
// escapes quotes, backslashes and line breaks so the message parses back unchanged, and it leaves
// non-ASCII text unescaped.
TEST(LogTexts, DateTimeHasTwoSpacesAndErrorTextIsEscapedJson) {
    EXPECT_EQ(DataHoraLogEcotrace({2024, 1, 5, 7, 3, 9}), "05/01/2024  07:03:09");

    const std::string message = "Falha \"grave\" em C:\\dados\r\nlinha 2";
    const std::string text = TFMXUtils::MontaJSONErro(message);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["msg"], message);
    EXPECT_EQ(parsed["success"], false);
    EXPECT_EQ(TFMXUtils::MontaJSONErro("Não há"), R"({"msg":"Não há","success":false})");
}

// Only letters, digits and -._~ pass through unchanged. Everything else is encoded per UTF-8 byte:
// a space becomes %20, and ç becomes %C3%A7.
TEST(LogTexts, QueryValuesArePercentEncoded) {
    EXPECT_EQ(TFMXUtils::CodificaParametroURL("10-2&x=1 ç/?"), "10-2%26x%3D1%20%C3%A7%2F%3F");
    EXPECT_EQ(TFMXUtils::CodificaParametroURL("AZaz09-._~"), "AZaz09-._~");
}

// The same row is inserted twice, the second time without a return JSON, which is then stored as
// NULL. CHAVE receives the resource id 12, and the quote in the sent JSON comes back intact.
TEST(LogRow, RowReachesThePackageWithItsValuesBound) {
    EcoTraceWorld world;
    RegistroLogEcotrace row{12,
                            "05/01/2024  07:03:09",
                            "Data da Escala: 05/01/2024",
                            "Executada",
                            R"([{"faz_nome":"Fazenda d'Água"}])",
                            R"({"msg":"ok","success":true})",
                            "ok"};
    InsereLogEcotrace(world.database(), row);
    row.jsonRetorno.reset();
    row.situacao = "Falha na Execução";
    InsereLogEcotrace(world.database(), row);

    const auto rows = world.logRows();
    ASSERT_EQ(rows.size(), 2u);
    const Columns wanted{{"ID_INTEGRACAO_RECURSO", 12},
                         {"DATA_HORA", "05/01/2024  07:03:09"},
                         {"IDENTIFICADOR", "Data da Escala: 05/01/2024"},
                         {"CHAVE", 12},
                         {"SITUACAO", "Executada"},
                         {"JSON_ENVIO", R"([{"faz_nome":"Fazenda d'Água"}])"},
                         {"JSON_RETORNO", R"({"msg":"ok","success":true})"},
                         {"MENSAGEM_RETORNO", "ok"}};
    EXPECT_EQ(rows[0], wanted);
    // Index 6 is JSON_RETORNO and index 4 is SITUACAO in the logRows column order.
    EXPECT_TRUE(rows[1][6].second.isNull());
    EXPECT_EQ(rows[1][4].second, db::Value("Falha na Execução"));
}

}  // namespace
}  // namespace zentro::integrations::testing
