/*
 * Reads two integration settings from the current row of a production-line dataset; only the
 * integer 1 counts as using the integration.
 */
#include "session/LineIntegration.h"

#include "platform/db/DataSet.h"

namespace zentro::session {

bool UtilizaIntegracaoCorvane(db::DataSet& productionLine) {
    return productionLine.field("utiliza_integ_api_corvane").asInteger() == 1;
}

int ModoOperacaoIntegracao(db::DataSet& productionLine) {
    return static_cast<int>(productionLine.field("modo_operacao_integracao").asInteger());
}

}  // namespace zentro::session
