// Barcodes the traceability service issued, stored for their carcass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EcoTraceWorld.h"
#include "integrations/EcoTraceBarcode.h"
#include "integrations/EcoTraceError.h"
#include "platform/db/Query.h"

namespace zentro::integrations::testing {
namespace {

using json = nlohmann::ordered_json;

// Mixes text and numeric members. The lot number holds a quote and SQL-like text, which the
// storage test expects back unchanged.
json details() {
    return {{"dt_abate", "2024-01-11T00:00:00"},
            {"cod_barra", "7891234567890"},
            {"nr_sequencial", 15},
            {"nr_lote_abate", "88-3'; DROP TABLE X;--"},
            {"tipo_selo", "A"},
            {"pesoVivo", "512.4"},
            {"pesoCarcaca", 280.5},
            {"pesoPagadoria", "279"},
            {"nr_lado", 2}};
}

// The answer as the service sends it: "msg" holds the details as JSON text.
std::string answer(const json& detail) {
    return json{{"msg", detail.dump()}, {"success", true}}.dump();
}

// Reads the first stored row in SELECT order. An empty table yields an empty Columns because the
// loop checks isEmpty first.
Columns stored(EcoTraceWorld& world) {
    db::Query query(world.database());
    query.setText(
        "SELECT ID_CARCACA_PESAGEM, CODIGO_BARRA, DATA_ABATE, SEQUENCIAL, NUMERO_LOTE_ABATE,"
        " TIPO_SELO, PESO_VIVO, PESO_CARCACA, PESO_PAGADORIA, NUMERO_LADO"
        " FROM ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE");
    query.open();
    Columns row;
    for (std::size_t i = 0; !query.isEmpty() && i < query.fieldCount(); ++i) {
        row.emplace_back(query.fieldDef(i).name, query.field(i).value());
    }
    return row;
}

// The ISO date-time is rearranged to day/month/year, and numbers such as 15 and 280.5 are stored
// as text. The id passed as the third argument lands in ID_CARCACA_PESAGEM.
TEST(BarcodeStorage, DateRearrangedAndValuesStoredAsText) {
    EcoTraceWorld world;
    GravaCodigoBarras(world.database(), answer(details()), 4711);
    const Columns wanted{{"ID_CARCACA_PESAGEM", 4711},
                         {"CODIGO_BARRA", "7891234567890"},
                         {"DATA_ABATE", "11/01/2024"},
                         {"SEQUENCIAL", "15"},
                         {"NUMERO_LOTE_ABATE", "88-3'; DROP TABLE X;--"},
                         {"TIPO_SELO", "A"},
                         {"PESO_VIVO", "512.4"},
                         {"PESO_CARCACA", "280.5"},
                         {"PESO_PAGADORIA", "279"},
                         {"NUMERO_LADO", "2"}};
    EXPECT_EQ(stored(world), wanted);
}

// Index 7 is PESO_CARCACA in the SELECT order, and an absent carcass weight is stored as "0".
TEST(BarcodeStorage, MissingCarcassWeightIsZero) {
    EcoTraceWorld world;
    json detail = details();
    detail.erase("pesoCarcaca");
    GravaCodigoBarras(world.database(), answer(detail), 9);
    const auto row = stored(world);
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row[7].second.asText(), "0");
}

// Four bad answers are tried: a missing cod_barra, non-JSON text, no "msg", and a "msg" that is
// not JSON text. Each throws EcoTraceError, and the table stays empty afterwards, so none of them
// stores a row.
TEST(BarcodeStorage, OtherMissingMembersOrBadAnswersFail) {
    EcoTraceWorld world;
    json withoutCode = details();
    withoutCode.erase("cod_barra");
    for (const std::string& bad :
         {answer(withoutCode), std::string("not json"), std::string(R"({"success":true})"),
          std::string(R"({"msg":"texto simples","success":true})")}) {
        EXPECT_THROW(GravaCodigoBarras(world.database(), bad, 1), EcoTraceError) << bad;
    }
    EXPECT_EQ(world.count("ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE"), 0);
}

}  // namespace
}  // namespace zentro::integrations::testing
