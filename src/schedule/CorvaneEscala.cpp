#include "schedule/CorvaneEscala.h"

#include "integrations/U_CorvaneAPI.h"

namespace zentro::schedule {

CorvaneEscala::CorvaneEscala(db::Database& database, http::TransferRunner& transferencias)
    : database_(database), transferencias_(transferencias) {}

CorvaneEscala::~CorvaneEscala() = default;

// The result needs no reading: a refusal with a message is raised by the client.
void CorvaneEscala::integrarEscalaAbate(const db::DateTime& dataAbate, Operacao operacao) {
    if (!corvaneAPI_) {
        corvaneAPI_ = std::make_unique<integrations::tCorvaneApi>(database_, transferencias_);
    }
    corvaneAPI_->integrarEscalaAbate(dataAbate, operacao == Operacao::tInsere
                                                    ? integrations::tOperacao::tInsere
                                                    : integrations::tOperacao::tDelete);
}

}  // namespace zentro::schedule
