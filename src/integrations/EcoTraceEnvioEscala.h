#pragma once

#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}
namespace zentro::http {
class TransferRunner;
}

namespace zentro::integrations {

// The traceability send a closing makes: the service's account and address from the
// registry (a port that is not a number stops the closing with an error naming the
// registry row), then the schedule through a client created for the call.
class EcoTraceEnvioEscala : public schedule::EnvioEcoTrace {
  public:
    EcoTraceEnvioEscala(db::Database& database, http::TransferRunner& runner)
        : database_(database), runner_(runner) {}

    bool EscalaAbateEcotraceMETODO(long long empresa, const std::string& identificador,
                                   db::Query& escala, db::Query& notas) override;

  private:
    db::Database& database_;
    http::TransferRunner& runner_;
};

}  // namespace zentro::integrations
