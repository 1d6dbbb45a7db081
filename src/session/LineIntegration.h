#pragma once

namespace zentro::db {
class DataSet;
}

namespace zentro::session {

// Whether the production line of the dataset's current row sends its data to the
// maker's integration API (field utiliza_integ_api_corvane = 1).
bool UtilizaIntegracaoCorvane(db::DataSet& productionLine);

// The integration mode of the production line of the dataset's current row (field
// modo_operacao_integracao).
int ModoOperacaoIntegracao(db::DataSet& productionLine);

}  // namespace zentro::session
