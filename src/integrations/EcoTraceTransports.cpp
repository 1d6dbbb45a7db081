// The two ways the traceability client reaches the service, and its three token requests.
#include <algorithm>
#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

#include "integrations/EcoTraceError.h"
#include "integrations/FMXUtils.h"
#include "integrations/UFMXAutenticacao.h"
#include "integrations/UMetodosECOTRACE.h"
#include "platform/db/BlankTrim.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/TransferRunner.h"

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

// The service name handed to the runner with every transfer.
constexpr const char* kServico = "EcoTrace";
// The registry name the account and base URL are read under.
constexpr const char* kNomeAPI = "ECOTRACE";
// Schedule failures put this text in front of the cause, joined by "\r".
constexpr const char* kPrefixoEscala =
    "Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, "
    "contacte o Setor de TI!";
// The service is expected to answer at once; a connection that takes longer is down.
constexpr std::chrono::milliseconds kTempoConexao{1000};
// Each single transfer is allowed 30 seconds.
constexpr std::chrono::milliseconds kTempoTransferencia{30000};

// Takes its argument by value, so upper-casing it leaves the caller's text alone; the match
// ignores ASCII case.
bool contemSocketError(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto.find("SOCKET ERROR") != std::string::npos;
}

// Example: "Socket Error # 10061" becomes the fixed "server not found" text; other messages pass
// unchanged.
std::string textoFalhaTransporte(const std::string& mensagem) {
    return contemSocketError(mensagem) ? "Socket Error - Servidor não Localizado" : mensagem;
}

// A transfer that must not be tried again: the request went out unanswered (sending it
// again could make the service take it twice), or the time allowed is over.
[[noreturn]] void semNovaTentativa(const http::TransportError& erro, const std::string& prefixo) {
    // When the deadline has passed, the message is the prefix and the error text only; otherwise
    // it warns that the data may already have reached the service.
    if (dynamic_cast<const http::DeadlinePassed*>(&erro) != nullptr) {
        throw EcoTraceSemNovaTentativa(prefixo + erro.what());
    }
    throw EcoTraceSemNovaTentativa(
        prefixo + "O EcoTrace não respondeu (" + erro.what() +
        ") e pode ter recebido os dados enviados; eles não foram enviados de novo.\nConfira com "
        "o suporte antes de repetir a operação.");
}

// Another try is allowed only when the request never went out and the time allowed has not run
// out.
bool podeTentarDeNovo(const http::TransportError& erro) {
    return !erro.requestSent() && dynamic_cast<const http::DeadlinePassed*>(&erro) == nullptr;
}

// The first of these members the text's JSON object has, as text.
std::optional<std::string> primeiroMembro(const std::string& texto,
                                          std::initializer_list<const char*> nomes) {
    // The non-throwing parse makes any text that is not a JSON object give nothing.
    const json objeto = json::parse(texto, nullptr, false);
    if (!objeto.is_object()) {
        return std::nullopt;
    }
    // The order of the names decides, not the order of the members: with {"code":5,"error":"x"}
    // and names error, message, code, the result is "x". Non-strings come back as JSON text, so
    // {"code":5} gives "5".
    for (const char* nome : nomes) {
        if (const auto valor = objeto.find(nome); valor != objeto.end()) {
            return valor->is_string() ? valor->get<std::string>() : valor->dump();
        }
    }
    return std::nullopt;
}

http::HttpRequest pedidoJSON(http::Verb verbo, std::string url) {
    http::HttpRequest pedido;
    pedido.verb = verbo;
    pedido.url = std::move(url);
    // Both limits go on every request built here, token requests included.
    pedido.connectTimeout = kTempoConexao;
    pedido.transferTimeout = kTempoTransferencia;
    return pedido;
}

// The transport-A token request includes "cnpj", while the IA token request leaves it out.
std::string corpoCredenciais(const TFMXAutenticacao& auth, bool comCNPJ) {
    json corpo;
    if (comCNPJ) {
        corpo["cnpj"] = auth.CNPJ();
    }
    corpo["email"] = auth.EMAIL();
    corpo["password"] = auth.SENHA();
    return TFMXUtils::JSONTexto(corpo);
}

// The token of a non-empty answer, kept among the client's secrets; an answer without one
// is refused with its text as the client shows it (`mostrada`).
std::string tokenDa(const std::string& resposta, const std::string& mostrada,
                    SegredosDoCliente& segredos) {
    // A blank answer gives an empty token instead of raising; callers treat an empty token as
    // failure.
    if (db::trimBlanks(resposta).empty()) {
        return {};
    }
    const json objeto = json::parse(resposta, nullptr, false);
    const auto token = objeto.is_object() ? objeto.find("token") : objeto.end();
    if (!objeto.is_object() || token == objeto.end() || !token->is_string()) {
        // The error quotes the answer as the client shows it (`mostrada`), not the raw body.
        throw EcoTraceError("Autenticação falhou: resposta sem token: " + mostrada);
    }
    // The token is handed to the client's secrets before it is returned.
    segredos.lembra(token->get<std::string>());
    return token->get<std::string>();
}

}  // namespace

// One POST of the account to <base>/Ecotrace/Autenticacao; raises the refusal.
void TFMXEcoTrace::guardaSegredos(const TFMXAutenticacao& auth) {
    // Hands the account's email and password to the client's secrets before any request carries
    // them.
    FSegredos.lembraCredenciais(auth.EMAIL(), auth.SENHA());
}

std::string TFMXEcoTrace::tokenTransporteA() {
    // Reads the registry on every call with integration id 0, so each token request sees the
    // current account and address.
    const TFMXAutenticacao auth(database(), FCodigoEmpresaAutenticacao, kNomeAPI, 0);
    guardaSegredos(auth);
    auto pedido = pedidoJSON(http::Verb::Post, auth.BASEURL() + "/Ecotrace/Autenticacao");
    pedido.header("Cache-Control", "no-cache").contentType("application/json");
    pedido.body = corpoCredenciais(auth, true);
    http::HttpResponse resposta;
    try {
        resposta = FRunner.run(kServico, pedido);
    } catch (const http::TransportError& erro) {
        // Asking for a token twice does no harm; only the time allowed ends the attempts.
        if (dynamic_cast<const http::DeadlinePassed*>(&erro) != nullptr) {
            semNovaTentativa(erro, "Autenticação falhou: ");
        }
        // Any other transport failure becomes a plain EcoTraceError with the prefix, even when the
        // request went out.
        throw EcoTraceError("Autenticação falhou: " + textoFalhaTransporte(erro.what()));
    }
    FMSGRetorno = recebido(resposta.body);
    if (!resposta.succeeded()) {
        const auto mensagem = primeiroMembro(FMSGRetorno, {"error", "message"});
        // A member taken from the answer is used without the "Autenticação falhou: " prefix; only
        // the raw answer text gets it.
        throw EcoTraceError(mensagem ? *mensagem : "Autenticação falhou: " + FMSGRetorno);
    }
    return tokenDa(resposta.body, FMSGRetorno, FSegredos);
}

std::string TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO() {
    return tokenTransporteA();
}

std::string TFMXEcoTrace::AutenticacaoEcoTraceMETODO() {
    // At most three tries, each failure logged; a cancelled transfer is rethrown at once, and
    // three failures return an empty token.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        try {
            return tokenTransporteA();
        } catch (const http::TransferCancelled&) {
            throw;
        } catch (const std::exception& erro) {
            std::string mensagem = erro.what();
            // The prefix is removed so the logged message does not repeat what the log's own title
            // already says.
            if (mensagem.starts_with("Autenticação falhou: ")) {
                mensagem.erase(0, std::string("Autenticação falhou: ").size());
            }
            GravaLogEcotrace(
                "Não foi possível autenticar o serviço. Verifique as credenciais cadastradas. ",
                TFMXUtils::MontaJSONErro(mensagem));
        }
    }
    return {};
}

std::string TFMXEcoTrace::AutenticacaoExceptionEcoTraceMETODO_IA() {
    // Unlike transport A, the registry lookup uses FIdApiIntegracao.
    const TFMXAutenticacao auth(database(), FCodigoEmpresaAutenticacao, kNomeAPI, FIdApiIntegracao);
    guardaSegredos(auth);
    auto pedido = pedidoJSON(http::Verb::Post, auth.BASEURL() + "/auth/get-token");
    pedido.contentType("application/json");
    pedido.body = corpoCredenciais(auth, false);
    // There is no catch: transport errors from the runner propagate unchanged.
    const http::HttpResponse resposta = FRunner.run(kServico, pedido);
    FMSGRetorno = recebido(resposta.body);
    // Only status 200 yields a token, unlike transport A, which accepts any status that
    // succeeded() reports.
    if (resposta.status == 200) {
        return tokenDa(resposta.body, FMSGRetorno, FSegredos);
    }
    const std::string codigo = "Autenticação falhou. Código: " + std::to_string(resposta.status);
    if (db::trimBlanks(FMSGRetorno).empty()) {
        throw EcoTraceError(codigo + " Mensagem:  Erro desconhecido");
    }
    const auto mensagem = primeiroMembro(FMSGRetorno, {"message"});
    throw EcoTraceError(codigo + " Mensagem: " + mensagem.value_or(FMSGRetorno));
}

void TFMXEcoTrace::ExecutaRequisicao(int modo, const std::string& token, const std::string& corpo,
                                     http::Verb verbo) {
    const bool consulta = verbo == http::Verb::Get;
    // FServico is the whole URL here. A GET carries its text as the query string after "?" and has
    // no body; other verbs send it as the body.
    auto pedido = pedidoJSON(verbo, consulta ? FServico + "?" + corpo : FServico);
    pedido.header("Cache-Control", "no-cache").header("Content-type", "application/json");
    // Mode 0 sends the token in x-access-token; any other mode sends it as a bearer token.
    if (modo == 0) {
        pedido.header("x-access-token", token);
    } else {
        pedido.bearerToken(token);
    }
    if (!consulta) {
        pedido.body = corpo;
    }
    std::string mensagem;
    try {
        const http::HttpResponse resposta = FRunner.run(kServico, pedido);
        // On success FMSGRetorno holds the answer and the method returns; on a failed status it
        // still holds the answer for the error message.
        FMSGRetorno = recebido(resposta.body);
        if (resposta.succeeded()) {
            return;
        }
        // The message is the answer's "error", "message" or "code" member, in that order of
        // preference, or else the whole answer text.
        mensagem = primeiroMembro(FMSGRetorno, {"error", "message", "code"}).value_or(FMSGRetorno);
    } catch (const http::TransportError& erro) {
        // A request that went out unanswered, or that ran out of time, raises the no-retry error;
        // only schedule sends get the closing prefix.
        if (!podeTentarDeNovo(erro)) {
            semNovaTentativa(erro, FIntegracao == TIntegracao::tiEscalaAbate
                                       ? std::string(kPrefixoEscala) + "\r"
                                       : std::string());
        }
        // A retryable transport failure becomes the message, with socket errors replaced by the
        // fixed text.
        mensagem = textoFalhaTransporte(erro.what());
    }
    if (FIntegracao == TIntegracao::tiEscalaAbate) {
        throw EcoTraceError(std::string(kPrefixoEscala) + "\r" + mensagem);
    }
    throw EcoTraceError(mensagem);
}

void TFMXEcoTrace::ExecutaRequisicaoREST(int modo, http::Verb verbo, const std::string& texto,
                                         const std::string& token) {
    const TFMXAutenticacao auth(database(), FCodigoEmpresaAutenticacao, kNomeAPI, FIdApiIntegracao);
    const bool consulta = verbo == http::Verb::Get;
    // The URL is the registry's base address plus FServico, with the query after "?" only for GET.
    auto pedido = pedidoJSON(verbo, auth.BASEURL() + FServico + (consulta ? "?" + texto : ""));
    if (modo == 0) {
        pedido.header("x-access-token", token);
    } else {
        pedido.bearerToken(token);
    }
    if (!consulta) {
        pedido.contentType("application/json");
        pedido.body = texto;
    }
    // There is no catch: transport errors propagate unchanged, without the retry split that
    // ExecutaRequisicao makes.
    const http::HttpResponse resposta = FRunner.run(kServico, pedido);
    FMSGRetorno = recebido(resposta.body);
    if (resposta.status == 200) {
        return;
    }
    const std::string codigo =
        "O Serviço (" + FServico + ") falhou. Código: " + std::to_string(resposta.status);
    // A blank answer gets "Erro desconhecido"; otherwise the message is the answer's "message"
    // member or the whole answer text.
    if (db::trimBlanks(FMSGRetorno).empty()) {
        throw EcoTraceError(codigo + " Mensagem: Erro desconhecido");
    }
    throw EcoTraceError(
        codigo + " Mensagem: " + primeiroMembro(FMSGRetorno, {"message"}).value_or(FMSGRetorno));
}

}  // namespace zentro::integrations
