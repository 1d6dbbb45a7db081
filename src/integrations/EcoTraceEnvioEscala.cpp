#include "integrations/EcoTraceEnvioEscala.h"

#include "integrations/UFMXAutenticacao.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/Query.h"

namespace zentro::integrations {

bool EcoTraceEnvioEscala::EscalaAbateEcotraceMETODO(long long empresa,
                                                    const std::string& identificador,
                                                    db::Query& escala, db::Query& notas) {
    const TFMXAutenticacao autenticacao(database_, empresa, "ECOTRACE", 0);
    // The client reads its address from the registry at every call; the port only has to
    // be one, or the closing stops here with nothing sent.
    (void)autenticacao.PortaNumerica();
    TFMXEcoTrace cliente(runner_);
    cliente.setDataBaseNameLog(&database_);
    cliente.setCodigoEmpresaAutenticacao(empresa);
    cliente.setIdentificador(identificador);
    return cliente.EscalaAbateEcotraceMETODO(&escala, &notas);
}

}  // namespace zentro::integrations
