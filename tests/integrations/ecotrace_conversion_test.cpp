// Dataset rows to the JSON the traceability service takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MemoryRows.h"
#include "integrations/EcoTraceMappings.h"
#include "integrations/UDeDadosParaJSON.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::ordered_json;
using Kind = TJSONTipoCampo;

// One kind of mapped member, covering the column type, the value in the first row, and the member
// expected when the column holds that value, when it holds null, and when it is absent from the
// dataset.
struct ConversionCase {
    const char* name;
    Kind kind;
    db::FieldType columnType;
    db::Value present;
    json whenPresent;
    json whenNull;
    json whenMissing;  // a discarded value: no member at all
};

// A discarded value stands for "no member at all", and such values are compared with is_discarded
// rather than ==.
json kNoMember = json::value_t::discarded;

const db::DateTime kMorning{2024, 1, 11, 8, 5, 9};

// For null or absent columns, text gives "", numbers give 0, boolean gives false and dates give
// null. tpMoney produces no member in any of the three cases.
std::vector<ConversionCase> cases() {
    return {
        {"text", Kind::tpString, db::FieldType::Text, "Fazenda São João", "Fazenda São João", "",
         ""},
        {"text_from_number", Kind::tpString, db::FieldType::Integer, 42, "42", "", ""},
        {"numeric_whole", Kind::tpNumeric, db::FieldType::Integer, 7, 7, 0, 0},
        {"numeric_fraction", Kind::tpNumeric, db::FieldType::Float, 231.5, 231.5, 0, 0},
        {"integer", Kind::tpInteger, db::FieldType::Integer, 150, 150, 0, 0},
        {"boolean", Kind::tpBoolean, db::FieldType::Integer, 1, true, false, false},
        {"date", Kind::tpDate, db::FieldType::DateTime, kMorning, "2024-01-11", nullptr, nullptr},
        {"date_time", Kind::tpDateTime, db::FieldType::DateTime, kMorning,
         "2024-01-11T08:05:09.000", nullptr, nullptr},
        {"money", Kind::tpMoney, db::FieldType::Float, 10.0, kNoMember, kNoMember, kNoMember},
    };
}

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// The member's value, or a discarded value when the object has no member.
json memberOf(const json& object) {
    return object.contains("membro") ? object["membro"] : kNoMember;
}

TEST_P(ConversionTest, PresentNullAndMissingColumns) {
    const auto& c = GetParam();
    // The mapping names "COLUNA" while the table's column is "coluna". The present cases still
    // find it, so the column lookup ignores case.
    const TMapaDeDados mapa{{"COLUNA", "membro", c.kind}};
    // The first row holds the value and the second holds null. next() moves to the null row before
    // the second conversion.
    auto table = memoryRows({{"coluna", c.columnType}}, {{c.present}, {db::Value()}});

    const json present = RegistroParaObjetoJSON(*table, mapa);
    table->next();
    const json null = RegistroParaObjetoJSON(*table, mapa);
    // A table without the mapped column produces the missing case.
    auto other = memoryRows({{"OUTRA", db::FieldType::Text}}, {{"x"}});
    const json missing = RegistroParaObjetoJSON(*other, mapa);

    auto same = [](const json& got, const json& wanted) {
        return wanted.is_discarded() ? got.is_discarded() : got == wanted;
    };
    EXPECT_TRUE(same(memberOf(present), c.whenPresent)) << memberOf(present).dump();
    EXPECT_TRUE(same(memberOf(null), c.whenNull)) << memberOf(null).dump();
    EXPECT_TRUE(same(memberOf(missing), c.whenMissing)) << memberOf(missing).dump();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConversionTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Members follow the mapping's order, not the column order. RegistroParaJSON converts only the
// current row, while RegistrosParaJSONArray converts every row. An empty dataset gives "" for one
// row but "[]" for the array, and a null dataset gives "" for both.
TEST(ConversionShapes, MembersFollowTheListOrderAndNoRowGivesNoBody) {
    const TMapaDeDados mapa{{"B", "segundo", Kind::tpInteger}, {"A", "primeiro", Kind::tpString}};
    auto table = memoryRows({{"A", db::FieldType::Text}, {"B", db::FieldType::Integer}},
                            {{"ação", 2}, {"x", 3}});
    EXPECT_EQ(RegistroParaJSON(table.get(), mapa), R"({"segundo":2,"primeiro":"ação"})");
    EXPECT_EQ(RegistrosParaJSONArray(table.get(), mapa),
              R"([{"segundo":2,"primeiro":"ação"},{"segundo":3,"primeiro":"x"}])");

    auto empty = memoryRows({{"A", db::FieldType::Text}}, {});
    EXPECT_EQ(RegistroParaJSON(empty.get(), mapa), "");
    EXPECT_EQ(RegistroParaJSON(nullptr, mapa), "");
    EXPECT_EQ(RegistrosParaJSONArray(empty.get(), mapa), "[]");
    EXPECT_EQ(RegistrosParaJSONArray(nullptr, mapa), "");
}

// A blank text in a date column becomes null, and a day/month/year text is rewritten as an ISO
// date.
TEST(ConversionShapes, BlankDateTextIsNullAndTextDatesConvert) {
    const TMapaDeDados mapa{{"D", "d", Kind::tpDate}};
    auto table = memoryRows({{"D", db::FieldType::Text}}, {{"   "}, {"11/01/2024"}});
    EXPECT_EQ(RegistroParaJSON(table.get(), mapa), R"({"d":null})");
    table->next();
    EXPECT_EQ(RegistroParaJSON(table.get(), mapa), R"({"d":"2024-01-11"})");
}

// These sizes pin each mapping list. The classification count of 23 is also the body size the
// operations test expects.
TEST(ConversionShapes, MappingListsHaveTheirSizes) {
    EXPECT_EQ(MapaEscalaAbate().size(), 36u);
    EXPECT_EQ(MapaClassificacaoAbate().size(), 23u);
    EXPECT_EQ(MapaNotaFiscal().size(), 3u);
    EXPECT_EQ(MapaCorrelacionamento().size(), 8u);
    EXPECT_EQ(MapaCodigoBarras().size(), 4u);
    EXPECT_EQ(MapaCancelaPeso().size(), 4u);
    EXPECT_EQ(MapaPesoResgate().size(), 5u);
    EXPECT_EQ(MapaAtualizaPeso().size(), 4u);
}

}  // namespace
}  // namespace zentro::integrations::testing
