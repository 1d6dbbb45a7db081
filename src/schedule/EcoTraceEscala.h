#pragma once

#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}
namespace zentro::http {
class TransferRunner;
}

namespace zentro::schedule {

// The traceability client's schedule send as closing uses it: the service's account and
// address read from the registry for the company, a client made for the one send and
// released after it, its log on the same connection.
class EcoTraceEscala : public EnvioEcoTrace {
  public:
    // Both must outlive the object.
    EcoTraceEscala(db::Database& database, http::TransferRunner& transferencias);

    bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                   db::Query& escala, db::Query& notas) override;

  private:
    db::Database& database_;
    http::TransferRunner& transferencias_;
};

}  // namespace zentro::schedule
