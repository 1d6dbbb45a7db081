/*
 * Adapts the integration API client to the IntegracaoEscala interface. Each call turns the send's
 * company and line into the client's scope and forwards the date. The client is created on first
 * use and reused after that. The actual send runs under the send's deadline.
 */
#include "schedule/CorvaneEscala.h"

#include "integrations/U_CorvaneAPI.h"

namespace zentro::schedule {
namespace {

integrations::EscopoEscala escopoDe(const EnvioEscala& envio) {
    return {envio.empresa, envio.linha};
}

}  // namespace

CorvaneEscala::CorvaneEscala(db::Database& database, http::TransferRunner& transferencias)
    : database_(database), transferencias_(transferencias) {}

CorvaneEscala::~CorvaneEscala() = default;

// Creates the client on the first call only, so a registry problem surfaces at the first
// integration call, not at construction.
integrations::tCorvaneApi& CorvaneEscala::cliente() {
    if (!corvaneAPI_) {
        corvaneAPI_ = std::make_unique<integrations::tCorvaneApi>(database_, transferencias_);
    }
    return *corvaneAPI_;
}

bool CorvaneEscala::integra(const EnvioEscala& envio) {
    return cliente().integraEscalaAbate(envio.data, escopoDe(envio));
}

void CorvaneEscala::verificaCadastro(const EnvioEscala& envio) {
    cliente().verificarEscalaAbate(envio.data, escopoDe(envio));
}

// The result needs no reading: a refusal with a message is raised by the client.
void CorvaneEscala::integrarEscalaAbate(const EnvioEscala& envio, Operacao operacao) {
    // Binds envio.prazo to the transfer runner for the rest of this call. A null prazo leaves the
    // transfers unbounded.
    const http::DeadlineScope prazo(transferencias_, envio.prazo);
    cliente().integrarEscalaAbate(envio.data,
                                  operacao == Operacao::tInsere ? integrations::tOperacao::tInsere
                                                                : integrations::tOperacao::tDelete,
                                  escopoDe(envio));
}

}  // namespace zentro::schedule
