// Building the traceability schedule body for a 1,000-lot day: every column the
// mapping list reads, texts with accented letters, two producer invoices per lot
// refilled as the cursor moves (as the schedule's detail query is). Target: < 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "integrations/EcoTraceMappings.h"
#include "integrations/EcoTraceScheduleBody.h"
#include "platform/db/Query.h"

namespace {

using namespace zentro;

constexpr int kLots = 1000;

void fillLots(db::Query& lots) {
    // One field per mapping entry; entries whose column name is a single space are skipped.
    for (const auto& entry : integrations::MapaEscalaAbate()) {
        if (entry.NomeColunaDataSet() == " ") {
            continue;
        }
        const bool isDate = entry.TipoDoCampoJSON() == integrations::TJSONTipoCampo::tpDate;
        // Dates come from the entry's JSON type, integers from the names QUANTIDADE and
        // SEQUENCIA…, and everything else is text.
        const bool isNumber = entry.NomeColunaDataSet() == "QUANTIDADE" ||
                              entry.NomeColunaDataSet().starts_with("SEQUENCIA");
        lots.declareField(entry.NomeColunaDataSet(), isDate     ? db::FieldType::DateTime
                                                     : isNumber ? db::FieldType::Integer
                                                                : db::FieldType::Text);
    }
    // The afterScroll handler reads this extra column to build each lot's invoices.
    lots.declareField("ID_ORDEM_COMPRA_GADO", db::FieldType::Integer);
    lots.open();
    for (int lot = 1; lot <= kLots; ++lot) {
        lots.append();
        // Integer fields get lot * 3 + i, so lot 2's field 5 holds 11.
        for (std::size_t i = 0; i < lots.fieldCount(); ++i) {
            auto field = lots.field(i);
            switch (field.type()) {
                case db::FieldType::DateTime:
                    field.setValue(db::DateTime::date(2026, 12, 15));
                    break;
                case db::FieldType::Integer:
                    field.setValue(lot * 3 + int(i));
                    break;
                // Text, and any other type, gets the accented farm name with the lot number.
                default:
                    field.setValue("Fazenda São João da Boa Vista " + std::to_string(lot));
            }
        }
        lots.post();
    }
}

void BM_EcotraceScheduleBody(benchmark::State& state) {
    db::Query lots;
    db::Query invoices;
    for (const char* name : {"CHAVE_ACESSO", "NUMERO_NOTA_FISCAL_PRODUTOR", "SERIE"}) {
        invoices.declareField(name, db::FieldType::Text);
    }
    fillLots(lots);
    // The handler captures invoices by reference; both queries live until this function returns.
    // Each time the lots cursor moves, it reopens invoices and appends two rows keyed by the
    // current order, so order "5" gives keys 352450 and 352451.
    lots.events().afterScroll = [&invoices](db::DataSet& lot) {
        const std::string order = lot.field("ID_ORDEM_COMPRA_GADO").asText();
        invoices.close();
        invoices.open();
        for (int n = 0; n < 2; ++n) {
            invoices.append();
            invoices.field("CHAVE_ACESSO").setValue("3524" + order + std::to_string(n));
            invoices.field("NUMERO_NOTA_FISCAL_PRODUTOR").setValue(order);
            invoices.field("SERIE").setValue("1");
            invoices.post();
        }
    };
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string body = integrations::MontaJSONEscalaAbate(lots, invoices);
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    // Each iteration builds the same body from the same rows, so the last size is kept.
    state.counters["body_bytes"] = double(bytes);
}
BENCHMARK(BM_EcotraceScheduleBody)->Unit(benchmark::kMillisecond);

// Same lots but no afterScroll handler: two fixed invoices serve every lot, which sets the refill
// cost apart from the body building.
void BM_StaticInvoices(benchmark::State& state) {
    db::Query lots;
    db::Query invoices;
    for (const char* name : {"CHAVE_ACESSO", "NUMERO_NOTA_FISCAL_PRODUTOR", "SERIE"}) {
        invoices.declareField(name, db::FieldType::Text);
    }
    fillLots(lots);
    // Opened once; the two rows are appended before timing starts.
    invoices.open();
    for (int n = 0; n < 2; ++n) {
        invoices.append();
        invoices.field("CHAVE_ACESSO").setValue("3524000" + std::to_string(n));
        invoices.field("NUMERO_NOTA_FISCAL_PRODUTOR").setValue("1");
        invoices.field("SERIE").setValue("1");
        invoices.post();
    }
    for (auto _ : state) {
        const std::string body = integrations::MontaJSONEscalaAbate(lots, invoices);
        benchmark::DoNotOptimize(body.data());
    }
}
BENCHMARK(BM_StaticInvoices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
