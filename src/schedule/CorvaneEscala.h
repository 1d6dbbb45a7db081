#pragma once

#include <memory>

#include "platform/http/Deadline.h"
#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}
namespace zentro::integrations {
class tCorvaneApi;
}

namespace zentro::schedule {

// The maker's integration API client as closing and reopening use it. The client reads
// the registry when first needed, so that a registry row with a bad address stops a
// closing, not the screen.
class CorvaneEscala : public IntegracaoEscala {
  public:
    // Both must outlive the object.
    CorvaneEscala(db::Database& database, http::TransferRunner& transferencias);
    ~CorvaneEscala() override;

    bool integra(const EnvioEscala& envio) override;
    void verificaCadastro(const EnvioEscala& envio) override;
    void integrarEscalaAbate(const EnvioEscala& envio, Operacao operacao) override;

  private:
    integrations::tCorvaneApi& cliente();

    db::Database& database_;
    http::DeadlineTransferRunner transferencias_;
    std::unique_ptr<integrations::tCorvaneApi> corvaneAPI_;
};

}  // namespace zentro::schedule
