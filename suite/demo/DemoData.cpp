#include "suite/demo/DemoData.h"

#include <stdexcept>

#include "suite/SessionState.h"
#include "suite/demo/DemoContext.h"

namespace zentro::suite {
namespace {

// The demo builds a plant from nothing; mixing it into existing data would give
// colliding keys and schedules that make no sense.
void refuseFilledDatabase(demo::DemoWriter& out) {
    const auto filled = out.integer(
        "SELECT (SELECT COUNT(*) FROM ZENTRO_FIS.EMPRESA) +"
        " (SELECT COUNT(*) FROM ZENTRO_PEC.ORDEM_COMPRA_GADO) +"
        " (SELECT COUNT(*) FROM ZENTRO_PEC.LOTE_ABATE)");
    if (filled.value_or(0) > 0) {
        throw DemoDataError(
            "O banco de dados já tem empresas ou dados de escala de abate; os dados de "
            "demonstração só podem ser gerados num banco vazio.");
    }
}

std::string sessionUser(sqlite3* db) {
    try {
        return sessionState(db).user;
    } catch (const std::logic_error&) {
        throw DemoDataError(
            "Os dados de demonstração só podem ser gerados numa conexão aberta pelo "
            "substituto do banco da suíte.");
    }
}

}  // namespace

void generateDemoData(sqlite3* db, const DemoOptions& options) {
    if (!options.today.isValid()) {
        throw DemoDataError("Data de referência inválida para os dados de demonstração.");
    }
    const std::string user = sessionUser(db);
    demo::DemoWriter out(db);
    demo::DemoRandom random(options.seed);
    demo::DemoContext context{out, random, options, options.today.dateOnly().toSerial(),
                              {},  {},     {},      {}};
    context.plant.user = user;
    demo::DemoTransaction transaction(out);
    refuseFilledDatabase(out);
    demo::writeReferenceData(context);
    demo::writeIntegrationRegistry(context);
    demo::writeProducers(context);
    demo::writeScheduleDays(context);
    demo::advanceSequences(out);
    transaction.commit();
}

}  // namespace zentro::suite
