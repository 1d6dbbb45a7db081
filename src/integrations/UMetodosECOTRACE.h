#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "integrations/SegredosDoCliente.h"
#include "integrations/UDeDadosParaJSON.h"
#include "platform/db/DateTime.h"
#include "platform/http/HttpRequest.h"

namespace zentro::db {
class DataSet;
class Database;
}  // namespace zentro::db

namespace zentro::http {
class TransferRunner;
}

namespace zentro::integrations {

class TFMXAutenticacao;
class TFMXRecursosAPI;

// Which operation is under way: it changes the log (barcodes) and the wording of
// transport errors (schedule).
enum class TIntegracao {
    tiCorrelacionamento,
    tiClassificacaoAbate,
    tiCodigoDeBarra,
    tiPesoResgate,
    tiEscalaAbate,
    tiCancelaPeso,
    tiCancelaPesoMorto,
    tiAtualizaPeso,
    tiConsultaSequencialIA,
};

// The traceability service's client, created for one task. Credentials are read from
// the integration registry at every token request and resources at every send; every
// attempt is logged through the log package. Operations answer false after three failed
// attempts (a new token each); a cancelled transfer ends the operation as a silent
// abort after its attempt was logged.
class TFMXEcoTrace {
  public:
    using Relogio = std::function<db::DateTime()>;

    // `relogio` gives the log's local date and time (tests fix it).
    explicit TFMXEcoTrace(http::TransferRunner& runner, Relogio relogio = {});
    ~TFMXEcoTrace();
    TFMXEcoTrace(const TFMXEcoTrace&) = delete;
    TFMXEcoTrace& operator=(const TFMXEcoTrace&) = delete;

    // The connection of the registry and the log; without one nothing is logged and no
    // operation can run. Setting another replaces the resource reader.
    void setDataBaseNameLog(db::Database* database);
    db::Database* DataBaseNameLog() const noexcept { return FDataBaseNameLog; }

    void setCodigoEmpresaAutenticacao(long long codigo) { FCodigoEmpresaAutenticacao = codigo; }
    long long CodigoEmpresaAutenticacao() const noexcept { return FCodigoEmpresaAutenticacao; }
    // 0 selects the API by name ("ECOTRACE"). The sequence query's credentials use it;
    // the resource reader takes the id current when the connection is set.
    void setIdApiIntegracao(long long id) { FIdApiIntegracao = id; }
    long long IdApiIntegracao() const noexcept { return FIdApiIntegracao; }
    void setIdentificador(std::string texto) { FIdentificador = std::move(texto); }
    const std::string& Identificador() const noexcept { return FIdentificador; }
    const std::string& SeqCodBarras() const noexcept { return FSeqCodBarras; }
    const std::string& LoteCodBarras() const noexcept { return FLoteCodBarras; }
    const std::string& BandaCodBarras() const noexcept { return FBandaCodBarras; }
    // The last response text.
    const std::string& MSGRetorno() const noexcept { return FMSGRetorno; }
    const std::string& JSONEnvio() const noexcept { return FJSONEnvio; }

    // Tokens. The first tries three times, logs each failure and answers "" rather than
    // raising; the other two raise the refusal.
    std::string AutenticacaoEcoTraceMETODO();
    std::string AutenticacaoExceptionEcoTraceMETODO();
    std::string AutenticacaoExceptionEcoTraceMETODO_IA();

    bool EscalaAbateEcotraceMETODO(db::DataSet* ADataSet, db::DataSet* ANotaFiscalDS);
    bool EnviaCorrelacionamentoAbateEcotraceMETODO(db::DataSet* ADataSet);
    bool EnviaClassificaoAbateEcotraceMETODO(db::DataSet* ADataSet);
    bool SolicitaCodigoBarrasEcotraceMETODO(db::DataSet* ADataSet);
    bool CancelaPesoEcotraceMETODO(db::DataSet* ADataSet);
    bool CancelaPesoMortoEcotraceMETODO();
    bool AtualizaPesoResgateEcotraceMETODO(db::DataSet* ADataSet);
    bool AtualizaPesoEcotraceMETODO(db::DataSet* ADataSet);
    bool ConsultaSequencialMETODO_IA(const db::DateTime& ADataAbate, const std::string& ASequencia,
                                     int ABanda, std::string& ARetorno);

  private:
    db::Database& database() const;
    TFMXRecursosAPI& recursos() const;
    std::string tokenTransporteA();
    // Remembers the account's password (and its encoded forms) as secrets of this client.
    void guardaSegredos(const TFMXAutenticacao& auth);
    // The answer's text as the client keeps, logs and raises it: without secrets.
    std::string recebido(const std::string& corpo) const { return FSegredos.oculta(corpo); }

    // Transport A: to the resource's whole address, token in "x-access-token" (mode 0)
    // or as a bearer (mode 1); GET sends `corpo` as the query string.
    void ExecutaRequisicao(int modo, const std::string& token, const std::string& corpo,
                           http::Verb verbo);
    // Transport B: to the base address + resource path.
    void ExecutaRequisicaoREST(int modo, http::Verb verbo, const std::string& texto,
                               const std::string& token);

    // Up to three attempts of token, resource lookup and send, each logged. The last
    // failure's text when all three failed.
    std::optional<std::string> TentaEnviar(const std::string& corpo, TIntegracao integracao,
                                           const std::string& recurso);
    // Up to three runs of `tentativa`; a failure is logged with `enviadoNaFalha()` as the
    // sent text and the error's JSON. The last failure's text when all three failed.
    std::optional<std::string> ComTentativas(const std::function<std::string()>& enviadoNaFalha,
                                             const std::function<void()>& tentativa);
    // Logs the last answer against `enviado`; an answer that refuses fails the attempt.
    void registraResposta(const std::string& enviado);
    void GravaLogEcotrace(const std::string& enviado, const std::string& resposta);
    // Logs that no body could be built for `metodo` ("Problema com a geração do JSON").
    void registraFalhaGeracao(const std::string& metodo);
    // The retry pattern on the current row's body: false (logged) when there is none.
    bool enviaRegistroAtual(db::DataSet* ADataSet, const TMapaDeDados& mapa, TIntegracao integracao,
                            const std::string& recurso, const std::string& metodoLog);
    bool solicitaCodigoDaLinha(db::DataSet& ADataSet, const std::string& corpo);
    std::string MontaParametrosCodigoBarras(const std::string& corpo);

    http::TransferRunner& FRunner;
    Relogio FRelogio;
    db::Database* FDataBaseNameLog = nullptr;
    std::unique_ptr<TFMXRecursosAPI> FRecursoAPI;
    long long FCodigoEmpresaAutenticacao = 0;
    long long FIdApiIntegracao = 0;
    std::string FIdentificador;
    std::string FSeqCodBarras, FLoteCodBarras, FBandaCodBarras;
    std::string FJSONEnvio;
    std::string FMSGRetorno;
    std::string FServico;
    TIntegracao FIntegracao = TIntegracao::tiEscalaAbate;
    SegredosDoCliente FSegredos;
};

}  // namespace zentro::integrations
