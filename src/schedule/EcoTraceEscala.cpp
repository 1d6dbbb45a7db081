#include "schedule/EcoTraceEscala.h"

#include "integrations/UFMXAutenticacao.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/Query.h"

namespace zentro::schedule {

EcoTraceEscala::EcoTraceEscala(db::Database& database, http::TransferRunner& transferencias)
    : database_(database), transferencias_(transferencias) {}

bool EcoTraceEscala::EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                               db::Query& escala, db::Query& notas) {
    // A registry address whose port is not a number stops the closing before any send.
    const integrations::TFMXAutenticacao credenciais(database_, empresa, "ECOTRACE", 0);
    credenciais.PortaNumerica();
    integrations::TFMXEcoTrace cliente(transferencias_);
    cliente.setDataBaseNameLog(&database_);
    cliente.setCodigoEmpresaAutenticacao(empresa);
    cliente.setIdentificador(identificador);
    return cliente.EscalaAbateEcotraceMETODO(&escala, &notas);
}

}  // namespace zentro::schedule
