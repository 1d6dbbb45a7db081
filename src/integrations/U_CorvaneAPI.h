#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "integrations/CorvaneRetorno.h"
#include "integrations/TResultado.h"
#include "integrations/U_DataModuleCorvaneAPI.h"
#include "platform/db/DateTime.h"
#include "platform/db/Query.h"
#include "platform/http/HttpRequest.h"

namespace zentro::db {
class Database;
}
namespace zentro::http {
class TransferRunner;
}

namespace zentro::integrations {

enum class tOperacao { tInsere, tDelete };

// The client of the maker's integration API ("CORVANEAPI" in the integration registry):
// sends or withdraws the slaughter schedule of a date, the carcass weighings of a lot and
// the cattle reception of an order. Each call decides from the production line whether to
// integrate and whether online, finds its resource in the registry, builds the JSON from
// the database, sends it with basic authentication (online), evaluates the answer, writes
// one log row, and raises when the service refused. A cancelled transfer is logged and
// ends as a silent abort.
//
// Every database statement runs on the caller's thread; only the transfer goes through
// the runner, which the caller chooses (a progress window, or a plain synchronous one).
class tCorvaneApi {
  public:
    struct Opcoes {
        std::chrono::milliseconds tempoLeitura{120000};
        std::chrono::milliseconds tempoConexao{30000};
    };

    // The service's name, as the progress window shows it.
    static constexpr const char* kServico = "Corvane";

    // Reads the API's configuration. Throws zentro::Error when the registry's URL has no
    // usable port.
    tCorvaneApi(db::Database& dataBase, http::TransferRunner& transferencias);
    tCorvaneApi(db::Database& dataBase, http::TransferRunner& transferencias, Opcoes opcoes);
    ~tCorvaneApi();

    tCorvaneApi(const tCorvaneApi&) = delete;
    tCorvaneApi& operator=(const tCorvaneApi&) = delete;

    // Sends the lots of the date of the company and line of `escopo` (0: all), or
    // withdraws the date's schedule (the service knows schedules by date only).
    TResultado integrarEscalaAbate(const db::DateTime& data_abate, tOperacao operacao,
                                   const EscopoEscala& escopo = {});
    // Whether a schedule of the date, company and line integrates with the service.
    bool integraEscalaAbate(const db::DateTime& data_abate, const EscopoEscala& escopo);
    // Raises when a schedule call for the date, company and line could not be made: the
    // resource is not in the registry. Sends nothing, logs nothing.
    void verificarEscalaAbate(const db::DateTime& data_abate, const EscopoEscala& escopo);
    TResultado integrarPesagensAbate(long long id_lote_abate, const db::DateTime& data_abate,
                                     tOperacao operacao);
    TResultado integrarRecebimentoGado(long long id_ordem_compra_gado, tOperacao operacao);
    TResultado resolverIntegracao(long long id_log);

    TDMCorvaneAPI& DMCorvaneAPI() noexcept { return *DMCorvaneAPI_; }

  protected:
    tModoOperacao FModoOperacao = tModoOperacao::tonline;

  private:
    // What differs between the six operations.
    struct Operacao {
        const char* recurso;
        http::Verb verbo;
        const char* identificador;
    };

    void carregarConfiguracao();
    bool buscarRecurso(const std::string& nome_recurso);
    void definirModoOperacao(int modo);
    void carregarContingencia(db::Query& query);
    bool linhaIntegra(db::Query& linha);
    std::string gerarJson(const nlohmann::ordered_json& objeto) const;
    std::string executarRequisicao(http::Verb verbo, const std::string& corpo);
    void gravarLog(const std::string& chave, const std::string& identificador,
                   const TResultado& resultado, std::int32_t id_recurso);
    TResultado executar(const Operacao& operacao, const std::string& chave,
                        const std::function<nlohmann::ordered_json()>& montarCorpo);
    // The password, and the credentials made of it, replaced in a text that is logged,
    // shown or raised.
    std::string semSenha(std::string texto) const;

    TResultado enviarEscalaAbate(const db::DateTime& data, const EscopoEscala& escopo);
    TResultado excluirEscalaAbate(const db::DateTime& data);
    TResultado enviarPesagensAbate(long long id_lote_abate);
    TResultado excluirPesagensAbate(long long id_lote_abate);
    TResultado enviarRecebimento(long long id_ordem_compra_gado);
    TResultado excluirRecebimento(long long id_ordem_compra_gado);

    db::Database& FDataBase;
    http::TransferRunner& FTransferencias;
    Opcoes FOpcoes;
    std::string FHost;
    int FPorta = 0;
    std::string FCaminho;  // a path after the port, before the resource paths
    std::string FUsuario;
    std::string FSenha;
    std::string FServico;
    std::string FServicoHost;
    std::int32_t FServicoIdRecurso = 0;
    std::string SQLBuscaRecurso;
    bool FResolve = false;
    std::unique_ptr<TDMCorvaneAPI> DMCorvaneAPI_;
    db::Query QBuscaRecurso;
    std::optional<long long> FidCorvaneAPIContingencia;
};

}  // namespace zentro::integrations
