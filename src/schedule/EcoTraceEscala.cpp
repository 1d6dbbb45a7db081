/*
 * Carries out the traceability schedule send. It first checks the company's registry: its
 * credentials, a numeric port and the schedule resource. It then runs a client built for that
 * single call, bound to the deadline, logging to the same database under the given identifier.
 */
#include "schedule/EcoTraceEscala.h"

#include "integrations/UFMXAutenticacao.h"
#include "integrations/UFMXRecursosAPI.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/Query.h"

namespace zentro::schedule {
namespace {

constexpr const char* kNomeAPI = "ECOTRACE";

}  // namespace

EcoTraceEscala::EcoTraceEscala(db::Database& database, http::TransferRunner& transferencias)
    : database_(database), transferencias_(transferencias) {}

// The address, its port and the schedule's resource, as the send will read them.
void EcoTraceEscala::verificaCadastro(long long empresa) {
    // The credentials object and the numeric port are read only for their checks; their values are
    // thrown away.
    const integrations::TFMXAutenticacao credenciais(database_, empresa, kNomeAPI, 0);
    credenciais.PortaNumerica();
    integrations::TFMXRecursosAPI(database_, kNomeAPI, 0).EscalaAbate();
}

bool EcoTraceEscala::EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                               db::Query& escala, db::Query& notas,
                                               const http::Deadline* prazo) {
    // The registry is checked again on every send, so even without an earlier verificaCadastro a
    // bad row stops the send before any transfer.
    verificaCadastro(empresa);
    const http::DeadlineScope limite(transferencias_, prazo);
    integrations::TFMXEcoTrace cliente(transferencias_);
    cliente.setDataBaseNameLog(&database_);
    cliente.setCodigoEmpresaAutenticacao(empresa);
    cliente.setIdentificador(identificador);
    return cliente.EscalaAbateEcotraceMETODO(&escala, &notas);
}

}  // namespace zentro::schedule
