#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fakes/FakeServices.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/http/SyncTransferRunner.h"
#include "suite/SuiteDatabase.h"

namespace zentro::integrations::testing {

// An in-memory stand-in with the monitoring service's registry pointing at a loopback fake,
// company 1's purchasing parameters, and builders for farms, producers and orders.
class NicePlanetWorld {
  public:
    static constexpr long long kEmpresa = 1;
    static constexpr long long kApi = 30;

    NicePlanetWorld();
    ~NicePlanetWorld();

    db::Database& database() noexcept { return database_; }
    http::SyncTransferRunner& runner() noexcept { return runner_; }
    fakes::FakeServer& fake() { return fakes_.server("niceplanet"); }
    std::vector<fakes::RecordedRequest> requests() { return fakes_.log().of("niceplanet"); }

    void exec(const std::string& sql);
    db::Value scalar(const std::string& sql);

    // A producer (entity) with its id at the service (empty: none).
    void producer(long long entity, const std::string& serviceId);
    // A farm of a producer with its CAR and its id at the service (empty: none).
    void farm(long long farm, long long entity, const std::string& car,
              const std::string& serviceId);
    // A purchase order of company 1 for a farm and its owner; receptionFarm 0: none.
    void order(long long order, long long farm, long long owner, long long receptionFarm = 0);

    // The log rows in order: identifier, key (as text), situation, sent, answer, message.
    struct LogRow {
        std::string identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagem;
    };
    std::vector<LogRow> logRows();

  private:
    suite::SuiteConnection connection_;
    db::Database database_;
    fakes::FakeServices fakes_;
    http::SyncTransferRunner runner_;
};

}  // namespace zentro::integrations::testing
