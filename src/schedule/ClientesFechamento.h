#pragma once

#include <string>

#include "platform/db/DateTime.h"

namespace zentro::db {
class Query;
}

namespace zentro::schedule {

// The maker's integration API as closing and reopening a schedule use it.
class IntegracaoEscala {
  public:
    enum class Operacao { tInsere, tDelete };

    virtual ~IntegracaoEscala() = default;

    // Sends (tInsere) or withdraws (tDelete) the schedule of a date. Raises when the
    // service refused it or could not be reached, so that the caller rolls back; a
    // cancelled transfer raises the silent abort.
    virtual void integrarEscalaAbate(const db::DateTime& dataAbate, Operacao operacao) = 0;
};

// The traceability service's schedule send, made when a schedule is closed.
class EnvioEcoTrace {
  public:
    virtual ~EnvioEcoTrace() = default;

    // Sends every lot of `escala` with the producer invoices `notas` holds while that lot
    // is current, with the service's account of `empresa`; the log rows carry
    // `identificador`. Answers false when every attempt failed. Raises when the service
    // cannot even be set up (its registry row, a port that is not a number).
    virtual bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                           db::Query& escala, db::Query& notas) = 0;
};

// The outside services a closing or reopening talks to; neither is owned, both must
// outlive the command.
struct ClientesFechamento {
    IntegracaoEscala* corvaneAPI = nullptr;
    EnvioEcoTrace* ecoTrace = nullptr;
};

}  // namespace zentro::schedule
