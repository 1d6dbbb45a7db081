#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "integrations/NicePlanetJson.h"
#include "integrations/NicePlanetTypes.h"
#include "integrations/SegredosDoCliente.h"
#include "platform/db/Query.h"
#include "platform/http/HttpResponse.h"

namespace zentro::db {
class Database;
}
namespace zentro::http {
class TransferRunner;
}

namespace zentro::integrations {
class TDMCorvaneAPI;
}

namespace zentro::integrations::niceplanet {

// Client of the socio-environmental monitoring service: registers producers, farms, links,
// documents and invoices, and asks for and reads the monitoring of a farm. A token is asked
// for every public call; every call is written to the integration log, with the password
// and the token masked.
class tNicePlanetAPI {
  public:
    // What the client shows when asked to (information or warning); none by default.
    using Aviso = std::function<void(bool advertencia, const std::string& texto)>;

    tNicePlanetAPI(db::Database& dataBase, http::TransferRunner& runner);
    ~tNicePlanetAPI();
    tNicePlanetAPI(const tNicePlanetAPI&) = delete;
    tNicePlanetAPI& operator=(const tNicePlanetAPI&) = delete;

    void setAviso(Aviso aviso) { aviso_ = std::move(aviso); }
    // What the progress window names while a transfer runs ("NicePlanet" by default).
    void setRotulo(std::string rotulo) { rotulo_ = std::move(rotulo); }

    // Raises "Autenticação SMGEO - " + the cause on any failure.
    TAutenticacao autenticacao(const std::string& chave, const std::string& prefixo);

    // A new request (idSolicitacao empty) or the refresh of an open one. Never raises
    // for the service's or the registry's failures: they come back in status_servico and
    // smessage. A cancelled transfer goes on as a silent abort.
    TMonitoramento obterMonitoramento(const std::string& car, const std::string& unidade_origem,
                                      const std::string& id_ordem_compra_gado,
                                      const std::string& idSolicitacao, bool exibirMensagem,
                                      const std::string& prioridade, const std::string& observacao,
                                      const std::string& id_propriedade_rural);

    TPecuarista listarPecuarista(const std::string& cpf, const std::string& id_ordem_compra_gado);
    TPropriedade listarPropriedade(const std::string& car, const std::string& id_ordem_compra_gado,
                                   const std::string& tokenMonitoramento);
    TPecuarista listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                        const std::string& id_propriedade_rural);
    TPropriedade listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                          const std::string& id_propriedade_rural);

    // Registrations: never raise; a failure leaves the id empty with the message in status.
    TPecuarista inserirPecuarista(const std::string& id, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
    TPecuarista alterarPecuarista(const std::string& id, const std::string& jsonEnvio,
                                  std::string& jsonRetorno);
    TPropriedade inserirPropriedade(const std::string& id, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
    TPropriedade alterarPropriedade(const std::string& id, const std::string& jsonEnvio,
                                    std::string& jsonRetorno);
    TVinculo inserirVinculo(const std::string& id, const std::string& jsonEnvio,
                            std::string& jsonRetorno);
    TVinculo alterarVinculo(const std::string& id, const std::string& jsonEnvio,
                            std::string& jsonRetorno);
    TNFe inserirNFe(const std::string& id, const std::string& jsonEnvio, std::string& jsonRetorno);
    TNFe alterarNFe(const std::string& id, const std::string& jsonEnvio, std::string& jsonRetorno);
    TGTA inserirGTA(const std::string& id, const std::string& jsonEnvio, std::string& jsonRetorno);
    TArquivo inserirArquivoPecuarista(const std::string& id, const std::string& jsonEnvio,
                                      std::string& jsonRetorno);
    TArquivo alterarArquivoPecuarista(const std::string& id, const std::string& jsonEnvio,
                                      std::string& jsonRetorno);
    TArquivo inserirArquivoPropriedade(const std::string& id, const std::string& jsonEnvio,
                                       std::string& jsonRetorno);
    TArquivo alterarArquivoPropriedade(const std::string& id, const std::string& jsonEnvio,
                                       std::string& jsonRetorno);

    // One registration of the family: how its answer is read and where it is logged.
    enum class Leitura { Insercao, InsercaoRecortada, Arquivo, Alteracao, AlteracaoRecortada };
    struct Cadastro {
        const char* prefixo;
        const char* recurso;
        bool formulario;  // multipart form with a file, else JSON
        tMetodo metodo;
        Leitura leitura;
        const char* identificador;
    };
    struct ResultadoCadastro {
        std::string id;
        std::string url;
        std::string status;
    };

  private:
    void carregarConfiguracao(long long id);
    // Loads the resource's address; raises when the registry does not have it.
    void buscarRecurso(const std::string& nome);
    // The service's answer; a transport failure answers status 0 with JSONFalhaTransporte.
    http::HttpResponse requisitar(const std::string& endereco, const std::string& corpo,
                                  tMetodo metodo, const std::string& token);
    std::string executarRequisicao(const std::string& endereco, const std::string& corpo,
                                   tMetodo metodo, const std::string& token);
    // Fails the call when the service answered with an HTTP error or not at all.
    void exigeSucesso(const http::HttpResponse& resposta);
    // The text with every secret this client knows masked: what is logged, raised or shown.
    std::string oculta(std::string_view texto) const;
    // How an answer that does not parse is quoted: masked.
    Mostra mostra() const;
    // A failure's text as it may be kept: masked, one short line.
    std::string mensagemSegura(std::string_view texto) const;
    std::string executarRequisicaoArquivo(const std::string& endereco, const std::string& corpo,
                                          tMetodo metodo, const std::string& token);
    void gravarLog(const std::string& chave, const std::string& identificador,
                   const TResultado& resultado, long long idRecurso);
    void avisa(bool advertencia, const std::string& texto);

    ResultadoCadastro cadastrar(const Cadastro& cadastro, const std::string& id,
                                const std::string& jsonEnvio, std::string& jsonRetorno);
    ResultadoCadastro leCadastro(const Cadastro& cadastro, const std::string& id,
                                 const std::string& resposta);
    void monitoramentoNovo(TMonitoramento& m, TResultado& r, const std::string& car,
                           const std::string& unidade_origem, const std::string& idOrdem,
                           const std::string& prioridade, const std::string& observacao,
                           const std::string& idPropriedade, const std::string& token);
    // The list a resource answers for one request (its answer kept in `r`); an error
    // answer fails the call.
    json listaDaSolicitacao(const char* recurso, const std::string& idSolicitacao,
                            const std::string& token, TResultado& r);
    void monitoramentoConsulta(TMonitoramento& m, TResultado& r, const std::string& idSolicitacao,
                               const std::string& idOrdem, const std::string& token);
    void leMonitoramento(TMonitoramento& m, TResultado& r, const std::string& idSolicitacao,
                         const std::string& token);

    db::Database& FDataBase;
    http::TransferRunner& runner_;
    std::string FHost;
    std::string FPorta;
    std::string FUsuario;
    std::string FSenha;
    std::string FDominio;
    std::string FToken;
    std::string FServico;
    std::string FServicoHost;
    long long FServicoIdRecurso = 0;
    bool FResolve = false;
    db::Query QBuscaRecurso;
    // Every password, credential and token this client has held.
    SegredosDoCliente segredos_;
    // Its log query writes every call, as the maker's client does.
    std::unique_ptr<TDMCorvaneAPI> DMCorvaneAPI_;
    Aviso aviso_;
    std::string rotulo_ = "NicePlanet";
};

}  // namespace zentro::integrations::niceplanet
