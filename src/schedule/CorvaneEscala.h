#pragma once

#include <memory>

#include "schedule/ClientesFechamento.h"

namespace zentro::db {
class Database;
}
namespace zentro::http {
class TransferRunner;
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

    void integrarEscalaAbate(const db::DateTime& dataAbate, Operacao operacao) override;

  private:
    db::Database& database_;
    http::TransferRunner& transferencias_;
    std::unique_ptr<integrations::tCorvaneApi> corvaneAPI_;
};

}  // namespace zentro::schedule
