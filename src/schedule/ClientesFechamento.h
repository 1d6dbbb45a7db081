#pragma once

#include <string>

#include "platform/db/DateTime.h"

namespace zentro::db {
class Query;
}
namespace zentro::http {
class Deadline;
}

namespace zentro::schedule {

// The schedule a closing or reopening sends, and the time it has left for its sends.
struct EnvioEscala {
    db::DateTime data;
    long long empresa = 0;
    long long linha = 0;  // 0: every line of the company
    // Bounds every transfer of the send; none when null. Must outlive the call.
    const http::Deadline* prazo = nullptr;
};

// The maker's integration API as closing and reopening a schedule use it.
class IntegracaoEscala {
  public:
    enum class Operacao { tInsere, tDelete };

    virtual ~IntegracaoEscala() = default;

    // Whether the maker's API takes the schedule of `envio` at all (its lines integrate).
    virtual bool integra(const EnvioEscala& envio) = 0;
    // Raises, before anything is sent, when the registry cannot serve the call: the
    // address, its port, the resource.
    virtual void verificaCadastro(const EnvioEscala& envio) = 0;
    // Sends (tInsere) the lots of the company, line and date, or withdraws (tDelete) the
    // schedule of the date. Raises when the service refused it or could not be reached,
    // so that the caller rolls back; a cancelled transfer raises the silent abort.
    virtual void integrarEscalaAbate(const EnvioEscala& envio, Operacao operacao) = 0;
};

// The traceability service's schedule send, made when a schedule is closed.
class EnvioEcoTrace {
  public:
    virtual ~EnvioEcoTrace() = default;

    // Raises, before anything is sent, when the registry cannot serve the send: the
    // address, its port, the resource.
    virtual void verificaCadastro(long long empresa) = 0;
    // Sends every lot of `escala` with the producer invoices `notas` holds while that lot
    // is current, with the service's account of `empresa`; the log rows carry
    // `identificador`. Answers false when every attempt failed. Raises when the service
    // cannot even be set up (its registry row, a port that is not a number), and when it
    // may have taken the schedule without answering (no attempt follows such a one).
    virtual bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                           db::Query& escala, db::Query& notas,
                                           const http::Deadline* prazo) = 0;
};

// The outside services a closing or reopening talks to; neither is owned, both must
// outlive the command.
struct ClientesFechamento {
    IntegracaoEscala* corvaneAPI = nullptr;
    EnvioEcoTrace* ecoTrace = nullptr;
};

}  // namespace zentro::schedule
