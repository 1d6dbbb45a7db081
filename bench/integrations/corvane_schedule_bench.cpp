// Building the integration API's schedule body for a 1,000-lot day: the lots' fourteen
// columns and two pens per lot, from in-memory rows with the types the queries give, some
// columns null (left out), dumped as the text sent. Target: < 20 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "integrations/DataSetParaJSON.h"
#include "platform/db/Query.h"

namespace {

using namespace zentro;

constexpr int kLots = 1000;

// Every field is declared before open; the opened query then takes appended rows.
void declare(db::Query& query,
             std::initializer_list<std::pair<const char*, db::FieldType>> fields) {
    for (const auto& [name, type] : fields) {
        query.declareField(name, type);
    }
    query.open();
}

void fillLots(db::Query& lots) {
    using T = db::FieldType;
    declare(lots, {{"ID_ORDEM_COMPRA_INTEGRACAO", T::Integer},
                   {"ID_LOTE_ABATE", T::Integer},
                   {"DATA", T::DateTime},
                   {"SEQUENCIA", T::Integer},
                   {"NUMERO_LOTE", T::Integer},
                   {"ID_ORDEM_COMPRA_GADO", T::Integer},
                   {"INTEGRAL", T::Integer},
                   {"SITUACAO_LOTE", T::Text},
                   {"RASTREADO", T::Integer},
                   {"HABILITADO_UE", T::Integer},
                   {"QTDE_GRAXA_BOI", T::Float},
                   {"QTDE_GRAXA_VACA", T::Float},
                   {"DATA_FECHAMENTO", T::DateTime},
                   {"USUARIO_FECHAMENTO", T::Text}});
    // Each lot is appended, filled and posted in turn. Fields never set stay null: HABILITADO_UE
    // and QTDE_GRAXA_VACA are never set, and INTEGRAL and QTDE_GRAXA_BOI are set only on every
    // third lot.
    for (int lot = 1; lot <= kLots; ++lot) {
        lots.append();
        lots.field("ID_ORDEM_COMPRA_INTEGRACAO").setValue(50000 + lot);
        lots.field("ID_LOTE_ABATE").setValue(100000 + lot);
        lots.field("DATA").setValue(db::DateTime::date(2026, 12, 15));
        lots.field("SEQUENCIA").setValue(lot);
        lots.field("NUMERO_LOTE").setValue(lot);
        lots.field("ID_ORDEM_COMPRA_GADO").setValue(70000 + lot);
        lots.field("SITUACAO_LOTE").setValue("C");
        // RASTREADO alternates 1, 0, 1, …
        lots.field("RASTREADO").setValue(lot % 2);
        if (lot % 3 == 0) {
            lots.field("INTEGRAL").setValue(1);
            lots.field("QTDE_GRAXA_BOI").setValue(2.5);
        }
        lots.field("DATA_FECHAMENTO").setValue(db::DateTime{2026, 12, 14, 17, 30, 0});
        // A non-ASCII text, so dumping must carry UTF-8 through.
        lots.field("USUARIO_FECHAMENTO").setValue("PLANEJAMENTO.JOÃO");
        lots.post();
    }
}

void fillPens(db::Query& pens) {
    using T = db::FieldType;
    declare(pens, {{"ID_LOTE_ABATE_CURRAL", T::Integer},
                   {"ID_LOTE_ABATE", T::Integer},
                   {"ID_ITEM_RECEBIMENTO_GADO", T::Integer},
                   {"NUMERO_CURRAL", T::Text},
                   {"QUANTIDADE", T::Integer},
                   {"QUANTIDADE_MORTO", T::Integer},
                   {"QUANTIDADE_REJEITADO", T::Integer},
                   {"QUANTIDADE_EMERGENCIA", T::Integer},
                   {"SITUACAO", T::Text}});
    for (int pen = 1; pen <= 2 * kLots; ++pen) {
        pens.append();
        pens.field("ID_LOTE_ABATE_CURRAL").setValue(200000 + pen);
        // (pen + 1) / 2 maps pens 1 and 2 to lot 100001 and pens 3 and 4 to 100002, giving each of
        // the 1,000 lots exactly two pens.
        pens.field("ID_LOTE_ABATE").setValue(100000 + (pen + 1) / 2);
        pens.field("ID_ITEM_RECEBIMENTO_GADO").setValue(300000 + pen);
        // Pen numbers are texts from 0 to 59.
        pens.field("NUMERO_CURRAL").setValue(std::to_string(pen % 60));
        pens.field("QUANTIDADE").setValue(20 + pen % 7);
        pens.field("QUANTIDADE_MORTO").setValue(0);
        // Only every fifth pen has a SITUACAO; QUANTIDADE_REJEITADO and QUANTIDADE_EMERGENCIA are
        // never set.
        if (pen % 5 == 0) {
            pens.field("SITUACAO").setValue("R");
        }
        pens.post();
    }
}

void BM_CorvaneScheduleBody(benchmark::State& state) {
    db::Query lots;
    db::Query pens;
    // Rows are filled once, outside the timing, so only conversion and dumping are measured.
    fillLots(lots);
    fillPens(pens);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // ordered_json keeps keys in insertion order, so lote_abate comes before lote_abate_curral
        // in the text.
        nlohmann::ordered_json body;
        body["lote_abate"] = integrations::DataSetParaJSONArray(lots);
        body["lote_abate_curral"] = integrations::DataSetParaJSONArray(pens);
        const std::string text =
            body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    // Every iteration builds the same text, so the last size stands for all.
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CorvaneScheduleBody)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
