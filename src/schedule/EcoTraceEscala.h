#pragma once

#include "platform/http/Deadline.h"
#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}

namespace zentro::schedule {

// The traceability client's schedule send as closing uses it: the service's account and
// address read from the registry for the company, a client made for the one send and
// released after it, its log on the same connection.
class EcoTraceEscala : public EnvioEcoTrace {
  public:
    // Both must outlive the object.
    EcoTraceEscala(db::Database& database, http::TransferRunner& transferencias);

    void verificaCadastro(long long empresa) override;
    bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                   db::Query& escala, db::Query& notas,
                                   const http::Deadline* prazo) override;

  private:
    db::Database& database_;
    http::DeadlineTransferRunner transferencias_;
};

}  // namespace zentro::schedule
