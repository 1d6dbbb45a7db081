#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeServices.h"
#include "integrations/U_CorvaneAPI.h"
#include "platform/http/SyncTransferRunner.h"
#include "platform/ui/Error.h"
#include "schedule/ScheduleWorld.h"

namespace zentro::integrations::testing {

using schedule::testing::kSlaughterDay;

inline constexpr long long kRecursoEscala = 11;
inline constexpr long long kRecursoPesagem = 12;
inline constexpr long long kRecursoRecebimento = 13;
inline constexpr const char* kSenha = "segredo-corvane";
inline constexpr long long kLinha = 10;
inline constexpr long long kOrdemIntegracao = 5001;

// One row of ZENTRO_MAT.INTEGRACAO_LOG as the client wrote it.
struct LogRow {
    long long idRecurso = 0;
    std::string identificador;
    std::string chave;  // NVL(CHAVE_CARACTER, CHAVE)
    std::string situacao;
    std::string jsonEnvio;
    std::string jsonRetorno;
    std::string mensagem;
    long long resolvePendencia = -1;
    long long contingencia = -1;
};

// A plant with one company, an integrating online line, the registry pointing at a fake
// of the maker's API on loopback, and a synchronous transfer runner.
class CorvaneWorld {
  public:
    CorvaneWorld();

    schedule::testing::ScheduleWorld& world() { return world_; }
    db::Database& database() { return world_.database(); }
    fakes::FakeServer& corvane() { return fakes_.server("corvane"); }
    fakes::RequestLog& requests() { return fakes_.log(); }
    http::SyncTransferRunner& runner() { return runner_; }

    // The registry row of the API and its three resources, at `url`.
    void registry(const std::string& url);
    void registryAtFake(const std::string& path = {});
    void lineFlags(const db::Value& utiliza, const db::Value& modo);
    // An order of the line, known to the service (or not), with one lot of the day
    // holding `heads` heads in one pen.
    long long order(bool integrated);
    long long lot(long long order, long long sequencia);

    std::unique_ptr<tCorvaneApi> client(tCorvaneApi::Opcoes opcoes = {});
    std::vector<LogRow> logRows();

  private:
    schedule::testing::ScheduleWorld world_;
    fakes::FakeServices fakes_;
    http::SyncTransferRunner runner_;
};

}  // namespace zentro::integrations::testing
