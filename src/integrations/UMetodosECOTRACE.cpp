/*
 * Sends records to the ECOTRACE service with retries, and logs each attempt to the integration log
 * with known secrets masked. A database must be set first: it builds the resource lookup and
 * receives the log rows. TentaEnviar runs up to three attempts; each authenticates, resolves the
 * resource path, sends the request and logs the answer. ComTentativas decides which failures
 * retry, which stop and which are rethrown. GravaLogEcotrace writes only when a database is set
 * and the answer can be evaluated, and a failed insert never escapes it.
 */
#include "integrations/UMetodosECOTRACE.h"

#include <ctime>
#include <stdexcept>

#include "integrations/EcoTraceError.h"
#include "integrations/EcoTraceLog.h"
#include "integrations/FMXUtils.h"
#include "integrations/UFMXRecursosAPI.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/Database.h"
#include "platform/http/HttpErrors.h"

namespace zentro::integrations {
namespace {

constexpr const char* kNomeAPI = "ECOTRACE";
constexpr int kTentativas = 3;

db::DateTime agoraLocal() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    // The POSIX reentrant form fills this local tm rather than a shared static one.
    localtime_r(&agora, &local);
    // tm counts years from 1900 and months from 0, hence the offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

TFMXEcoTrace::TFMXEcoTrace(http::TransferRunner& runner, Relogio relogio)
    : FRunner(runner), FRelogio(relogio ? std::move(relogio) : Relogio(agoraLocal)) {}

TFMXEcoTrace::~TFMXEcoTrace() = default;

void TFMXEcoTrace::setDataBaseNameLog(db::Database* database) {
    // For the same pointer, the existing resource lookup is kept along with its remembered id.
    if (database == FDataBaseNameLog) {
        return;
    }
    FDataBaseNameLog = database;
    // FIdApiIntegracao is copied now, so the lookup keeps the id held when the database was set.
    FRecursoAPI = database
                      ? std::make_unique<TFMXRecursosAPI>(*database, kNomeAPI, FIdApiIntegracao)
                      : nullptr;
}

db::Database& TFMXEcoTrace::database() const {
    if (!FDataBaseNameLog) {
        throw EcoTraceError(
            "A conexão do registro de integração da API ECOTRACE não foi informada.");
    }
    return *FDataBaseNameLog;
}

TFMXRecursosAPI& TFMXEcoTrace::recursos() const {
    // This call is made for its check alone: it raises when no database is set, so FRecursoAPI is
    // never dereferenced while null.
    database();
    return *FRecursoAPI;
}

void TFMXEcoTrace::GravaLogEcotrace(const std::string& enviado, const std::string& resposta) {
    if (!FDataBaseNameLog) {
        return;
    }
    const auto avaliacao = AvaliaRespostaEcotrace(resposta);
    // An answer that AvaliaRespostaEcotrace cannot evaluate is not logged.
    if (!avaliacao) {
        return;
    }
    RegistroLogEcotrace registro;
    // This is the id of the last resource looked up, or 0 when none matched.
    registro.idIntegracaoRecurso = FRecursoAPI->ULTIMOIDINTEGRACAO();
    registro.dataHora = DataHoraLogEcotrace(FRelogio());
    registro.identificador = FIdentificador;
    registro.situacao = avaliacao->sucesso ? "Executada" : "Falha na Execução";
    // The sent text, the answer and the message are all masked before they reach the table.
    registro.jsonEnvio = FSegredos.oculta(enviado);
    registro.jsonRetorno = avaliacao->jsonRetorno;
    if (registro.jsonRetorno) {
        registro.jsonRetorno = FSegredos.oculta(*registro.jsonRetorno);
    }
    registro.mensagemRetorno = FSegredos.oculta(avaliacao->mensagem);
    if (FIntegracao == TIntegracao::tiCodigoDeBarra) {
        // Barcode requests are identified by sequence, band and lot joined with no separator.
        registro.identificador = FSeqCodBarras + FBandaCodBarras + FLoteCodBarras;
        if (avaliacao->sucesso) {
            registro.mensagemRetorno = "Código Solicitado com Sucesso";
        }
    }
    try {
        InsereLogEcotrace(*FDataBaseNameLog, registro);
    } catch (const std::exception&) {
        // The log never changes the outcome of the call it records.
    }
}

void TFMXEcoTrace::registraFalhaGeracao(const std::string& metodo) {
    GravaLogEcotrace("Problema com a geração do JSON em " + metodo,
                     TFMXUtils::MontaJSONErro("Não foi possível gerar o JSON em " + metodo + "."));
}

// The service answered and refused: the attempt is over and its answer already logged.
class RecusaDoServico : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void TFMXEcoTrace::registraResposta(const std::string& enviado) {
    GravaLogEcotrace(enviado, FMSGRetorno);
    // A refusal is thrown only after its answer has been logged, so ComTentativas does not log it
    // a second time.
    if (RespostaRecusada(FMSGRetorno)) {
        const auto avaliacao = AvaliaRespostaEcotrace(FMSGRetorno);
        throw RecusaDoServico(avaliacao ? avaliacao->mensagem : FMSGRetorno);
    }
}

std::optional<std::string> TFMXEcoTrace::ComTentativas(
    const std::function<std::string()>& enviadoNaFalha, const std::function<void()>& tentativa) {
    std::string ultimoErro;
    // A cancellation logs and rethrows at once. A refusal retries without a second log.
    // EcoTraceSemNovaTentativa logs and stops, rethrown with its masked text. Any other error logs
    // and retries. After three failures, the last masked error is returned.
    for (int numero = 0; numero < kTentativas; ++numero) {
        try {
            tentativa();
            return std::nullopt;
        } catch (const http::TransferCancelled&) {
            GravaLogEcotrace(enviadoNaFalha(),
                             TFMXUtils::MontaJSONErro("Transferência cancelada."));
            throw;
        } catch (const RecusaDoServico& recusa) {
            ultimoErro = FSegredos.oculta(recusa.what());
        } catch (const EcoTraceSemNovaTentativa& erro) {
            const std::string texto = FSegredos.oculta(erro.what());
            GravaLogEcotrace(enviadoNaFalha(), TFMXUtils::MontaJSONErro(texto));
            throw EcoTraceSemNovaTentativa(texto);
        } catch (const std::exception& erro) {
            ultimoErro = FSegredos.oculta(erro.what());
            GravaLogEcotrace(enviadoNaFalha(), TFMXUtils::MontaJSONErro(ultimoErro));
        }
    }
    return ultimoErro;
}

std::optional<std::string> TFMXEcoTrace::TentaEnviar(const std::string& corpo,
                                                     TIntegracao integracao,
                                                     const std::string& recurso) {
    // The body is set before any attempt, so FJSONEnvio holds it however the attempts end.
    FJSONEnvio = corpo;
    return ComTentativas([&corpo] { return corpo; },
                         [&] {
                             const std::string token = AutenticacaoExceptionEcoTraceMETODO();
                             // The kind is set before the send, so the log row for this answer
                             // uses it, for example the barcode identifier.
                             FIntegracao = integracao;
                             FServico = recursos().BuscaCaminhoRecurso(recurso);
                             ExecutaRequisicao(0, token, corpo, http::Verb::Post);
                             registraResposta(corpo);
                         });
}

bool TFMXEcoTrace::enviaRegistroAtual(db::DataSet* ADataSet, const TMapaDeDados& mapa,
                                      TIntegracao integracao, const std::string& recurso,
                                      const std::string& metodoLog) {
    const std::string corpo = RegistroParaJSON(ADataSet, mapa);
    // An empty body (no dataset, or no current row) is logged as a generation failure, and nothing
    // is sent.
    if (db::trimBlanks(corpo).empty()) {
        registraFalhaGeracao(metodoLog);
        return false;
    }
    // TentaEnviar returns nullopt only when an attempt succeeded, so this is true just then.
    return !TentaEnviar(corpo, integracao, recurso).has_value();
}

}  // namespace zentro::integrations
