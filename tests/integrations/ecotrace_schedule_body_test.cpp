// The schedule body: one array of lots, each with its producer invoices.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "MemoryRows.h"
#include "integrations/EcoTraceMappings.h"
#include "integrations/EcoTraceScheduleBody.h"
#include "integrations/FMXUtils.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::ordered_json;
using db::FieldType;

// Three lots of one day; the second has no invoice. The invoice table follows the
// current lot, as the schedule's detail query does.
class ScheduleBodyTest : public ::testing::Test {
  protected:
    // Three lots share one order number and slaughter day, with starting sequences 1, 151 and 231
    // and quantities 150, 80 and 20. The second and third lots have no producer birth date.
    void SetUp() override {
        lots =
            memoryRows({{"ID_ORDEM_COMPRA_GADO", FieldType::Integer},
                        {"NUMERO_ORDEM_PRODUCAO", FieldType::Text},
                        {"DATA_ABATE", FieldType::DateTime},
                        {"PROPRIEDADE_RURAL", FieldType::Text},
                        {"SEQUENCIA", FieldType::Integer},
                        {"SEQUENCIA_INICIAL_LOTE", FieldType::Integer},
                        {"QUANTIDADE", FieldType::Integer},
                        {"DATA_NASCIMENTO_FORNECEDOR", FieldType::DateTime},
                        {"NOME_PRODUTOR", FieldType::Text}},
                       {{100, "202401111234", db::DateTime::date(2024, 1, 11), "Fazenda São José",
                         1, 1, 150, db::DateTime::date(1970, 3, 2), "José Araújo"},
                        {200, "202401111234", db::DateTime::date(2024, 1, 11),
                         "Sítio \\u00e9 \"Boa\"", 2, 151, 80, db::Value(), "Ana"},
                        {300, "202401111234", db::DateTime::date(2024, 1, 11), "Estância", 3, 231,
                         20, db::Value(), "Luís"}});
        // The invoice table starts empty; follow fills it each time the lot cursor moves.
        invoices = memoryRows({{"CHAVE_ACESSO", FieldType::Text},
                               {"NUMERO_NOTA_FISCAL_PRODUTOR", FieldType::Text},
                               {"SERIE", FieldType::Text}},
                              {});
        // Each move of the lot cursor refills the invoices for that lot's order id, so any code
        // walking the lots sees that lot's invoices alongside it.
        lots->events().afterScroll = [this](db::DataSet& lot) {
            follow(lot.field("ID_ORDEM_COMPRA_GADO").asInteger());
        };
    }

    // Reopens the invoice table and appends the rows kept for the order: order 100 gets two
    // invoices, 300 gets one, and 200 gets none.
    void follow(long long order) {
        static const std::map<long long, std::vector<std::vector<db::Value>>> byOrder{
            {100, {{"CH-1", "101", "1"}, {"CH-2", "102", "1"}}}, {300, {{"CH-3", "301", "2"}}}};
        invoices->close();
        invoices->open();
        if (const auto found = byOrder.find(order); found != byOrder.end()) {
            for (const auto& row : found->second) {
                invoices->append();
                for (std::size_t i = 0; i < row.size(); ++i) {
                    // Values are set by position, in the order the invoice columns were declared.
                    invoices->field(i).setValue(row[i]);
                }
                invoices->post();
            }
        }
    }

    std::unique_ptr<db::Query> lots;
    std::unique_ptr<db::Query> invoices;
};

TEST_F(ScheduleBodyTest, OneArrayOfLotsWithTheirInvoices) {
    const std::string text = MontaJSONEscalaAbate(*lots, *invoices);
    const json body = json::parse(text);
    ASSERT_TRUE(body.is_array());
    ASSERT_EQ(body.size(), 3u);

    const json& first = body[0];
    std::vector<std::string> members;
    for (const auto& [key, value] : first.items()) {
        members.push_back(key);
    }
    // Each lot object has 37 members in a fixed order, from nr_op to notas_fiscais, with
    // id_monitoramento next to last. The ordered JSON type keeps the text's order, so these index
    // checks hold.
    ASSERT_EQ(members.size(), 37u);
    EXPECT_EQ(members.front(), "nr_op");
    EXPECT_EQ(members[35], "id_monitoramento");
    EXPECT_EQ(members.back(), "notas_fiscais");

    // Dates are written as year-month-day, and qtde is an integer number. nr_seq_abate is the
    // lot's starting sequence as text, for example "231" for the third lot.
    EXPECT_EQ(first["dt_abate"], "2024-01-11");
    EXPECT_EQ(first["prod_dt_nascimento"], "1970-03-02");
    EXPECT_EQ(first["qtde"], 150);
    EXPECT_TRUE(first["qtde"].is_number_integer());
    EXPECT_EQ(first["nr_escala_abate"], "1");
    EXPECT_EQ(body[2]["nr_seq_abate"], "231");
    EXPECT_EQ(first["notas_fiscais"],
              json::parse(R"([{"chave":"CH-1","numero":"101","serie":"1"},)"
                          R"({"chave":"CH-2","numero":"102","serie":"1"}])"));
    // A lot without invoices still carries an empty array, and a missing birth date stays null.
    EXPECT_EQ(body[1]["notas_fiscais"], json::array());
    EXPECT_EQ(body[2]["notas_fiscais"].size(), 1u);
    EXPECT_TRUE(body[1]["prod_dt_nascimento"].is_null());

    // For every lot these members are empty strings, dt_alteracao_escala is null, and a mapped
    // column absent from the rows gives "".
    for (const json& lot : body) {
        for (const char* alwaysEmpty : {"faz_num_lar_lau", "faz_num_licenca_ambiental",
                                        "faz_num_licenca_operacao", "faz_num_sisbov"}) {
            EXPECT_EQ(lot[alwaysEmpty], "") << alwaysEmpty;
        }
        EXPECT_TRUE(lot["dt_alteracao_escala"].is_null());
        EXPECT_EQ(lot["faz_num_car"], "");  // a column the rows lack
    }
}

// Accented letters travel as themselves; a literal backslash-u in the data stays
// escaped as a backslash, so the service reads the very text stored.
TEST_F(ScheduleBodyTest, AccentsRawAndEscapesKept) {
    const std::string text = MontaJSONEscalaAbate(*lots, *invoices);
    EXPECT_NE(text.find("\"faz_nome\":\"Fazenda São José\""), std::string::npos);
    EXPECT_NE(text.find("José Araújo"), std::string::npos);
    EXPECT_EQ(text.find(R"(\u00e3)"), std::string::npos);
    // The stored backslash is doubled and the quotes escaped, so parsing gives back exactly the
    // stored text.
    EXPECT_NE(text.find(R"(Sítio \\u00e9 \"Boa\")"), std::string::npos) << text;
    EXPECT_EQ(json::parse(text)[1]["faz_nome"], "Sítio \\u00e9 \"Boa\"");
}

// The body is written straight into its text; it must be the very text a tree of the
// same lots and invoices dumps.
TEST_F(ScheduleBodyTest, BodyTextIsTheDumpOfTheSameTree) {
    // Puts a tab, a newline, a control byte and a four-byte sequence into the first lot's producer
    // name, where a hand-written text is most likely to differ from a dump.
    lots->edit();
    lots->field("NOME_PRODUTOR").setValue(std::string("Tab\tand\nline \x01 \xF0\x9F\x90\x82"));
    lots->post();
    json tree = json::array();
    // Builds the reference tree by walking the lots, with each move refilling the invoices through
    // afterScroll just as the body builder sees them.
    for (lots->first(); !lots->eof(); lots->next()) {
        json lot = RegistroParaObjetoJSON(*lots, MapaEscalaAbate());
        lot["notas_fiscais"] = RegistrosParaArrayJSON(*invoices, MapaNotaFiscal());
        tree.push_back(std::move(lot));
    }
    EXPECT_EQ(MontaJSONEscalaAbate(*lots, *invoices), TFMXUtils::JSONTexto(tree));
}

// No lots give an empty string, not "[]".
TEST_F(ScheduleBodyTest, NoLotGivesNoBody) {
    auto none = memoryRows({{"ID_ORDEM_COMPRA_GADO", FieldType::Integer}}, {});
    EXPECT_EQ(MontaJSONEscalaAbate(*none, *invoices), "");
}

}  // namespace
}  // namespace zentro::integrations::testing
