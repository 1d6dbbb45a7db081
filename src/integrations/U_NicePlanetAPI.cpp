/*
 * Client for an external monitoring and registration web service. It looks up each resource's
 * address in the integration registry tables, logs in for a token, calls the resource over HTTP
 * and writes the exchanges to the integration log. Every operation follows the same order:
 * autenticacao (which does its own lookup and log), then buscarRecurso for the resource wanted,
 * then the request, then parsing and gravarLog. Because of this, the configuration fields, the
 * last resource, FToken and the secrets held by segredos_ change with every call. Passwords and
 * tokens go through oculta before reaching a result, message or log, and every catch here lets a
 * cancelled transfer escape.
 */
#include "integrations/U_NicePlanetAPI.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "integrations/TrechoResposta.h"
#include "integrations/U_DataModuleCorvaneAPI.h"
#include "platform/db/BlankTrim.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/TransferRunner.h"

namespace zentro::integrations::niceplanet {
namespace {

// Registry name of the API whose URL and credentials the constructor loads before any resource is
// looked up.
constexpr const char* kApiPrincipal = "SMGEO";
// Texts written as the log's situation and message. kExecutada marks success, kFalhaExecucao a
// refusal answered by the service, and kFalha a failure caught in a catch block.
constexpr const char* kSucesso = "Operação realizada com sucesso!";
constexpr const char* kExecutada = "Executada";
constexpr const char* kFalhaExecucao = "Falha na Execução";
constexpr const char* kFalha = "Falha";

// A failure of one call, with the text the result and the log keep.
class FalhaChamada : public Error {
  public:
    using Error::Error;
};

// Throwing lets any check end the call from any depth. The calling operation's catch then turns
// the message into status and log text.
[[noreturn]] void falha(const std::string& mensagem) {
    throw FalhaChamada(mensagem);
}

// GET falls through to the final return, so any value outside the three cases is also sent as GET.
http::Verb verbo(tMetodo metodo) {
    switch (metodo) {
        case tMetodo::POST:
            return http::Verb::Post;
        case tMetodo::PUT:
            return http::Verb::Put;
        case tMetodo::GET:
            break;
    }
    return http::Verb::Get;
}

// Request ids go into the address: anything but plain characters is percent-encoded.
std::string codificaSegmento(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // Keeps the unreserved URL characters. For example, '12 3/4' becomes '12%203%2F4', so an
        // id cannot add path segments or a query to the address.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble first, in uppercase: byte 0xC3 gives %C3.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The extension is lower-cased before the lookup, so 'Foto.JPG' gives image/jpeg. An unknown or
// missing extension gives application/octet-stream.
std::string tipoDoArquivo(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::pair<const char*, const char*> tipos[] = {
        {".pdf", "application/pdf"}, {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},
        {".png", "image/png"},       {".gif", "image/gif"},         {".txt", "text/plain"},
        {".xml", "application/xml"}, {".json", "application/json"}, {".zip", "application/zip"},
    };
    for (const auto& [extensao, tipo] : tipos) {
        if (ext == extensao) {
            return tipo;
        }
    }
    return "application/octet-stream";
}

bool arquivoLegivel(const std::string& path) {
    std::error_code ec;
    // Both checks must pass: a missing path or a directory fails the first, an unopenable file the
    // second. The error_code overload keeps is_regular_file from throwing.
    return std::filesystem::is_regular_file(path, ec) && std::ifstream(path).good();
}

// Turns request codes 0 to 3 into display text. Any other code, such as '5', keeps the caller's
// current description unchanged.
std::string descricaoSolicitacao(const std::string& status, const std::string& atual) {
    if (status == "0")
        return "Em Aberto";
    if (status == "1")
        return "Em Análise";
    if (status == "2")
        return "Respondida";
    if (status == "3")
        return "Dados Insuficientes";
    return atual;
}

// The same for monitoring verdicts. An unknown code leaves the current description in place.
std::string descricaoMonitoramento(const std::string& status, const std::string& atual) {
    if (status == "0")
        return "Em Aberto";
    if (status == "1")
        return "Liberado";
    if (status == "2")
        return "Alerta";
    if (status == "3")
        return "Bloqueado";
    return atual;
}

std::string maiusculas(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string textoDe(const db::Value& value) {
    // A NULL database value becomes an empty string, which later checks read as 'not filled'.
    return value.isNull() ? std::string() : value.asText();
}

// The states a request check may answer: open, in analysis, answered, insufficient data.
bool situacaoSolicitacaoConhecida(const std::string& status) {
    return status == "0" || status == "1" || status == "2" || status == "3";
}

// A request or monitoring number: digits only, not zero.
bool numeroPositivo(const std::string& text) {
    // For example, '0042' passes because it has a non-zero digit, while '000', '', '-1' and '12a'
    // fail. The 64-character cap bounds what is kept as an id.
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; }) &&
           text.find_first_not_of('0') != std::string::npos;
}

// A verdict is a whole number the service gave (a short one: it is stored as a number).
bool situacaoMonitoramentoValida(const std::string& text) {
    // Nine digits stay within a 32-bit integer (at most 999,999,999). Leading zeros pass, so '0'
    // and '007' are accepted.
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A member as the answer wrote it, for a message ("null" when missing).
std::string comoEscrito(const json& object, const char* name) {
    // A non-object input counts as having no member and gives 'null'. A string value is dumped
    // with its quotes, so a missing member and the text "null" stay distinguishable. The replace
    // handler keeps invalid UTF-8 from throwing, and the result goes to trechoResposta with a
    // limit of 60.
    const auto found = object.is_object() ? object.find(name) : object.end();
    if (found == object.end()) {
        return "null";
    }
    return trechoResposta(found->dump(-1, ' ', false, json::error_handler_t::replace), 60);
}

const json& primeiroElemento(const json& array) {
    static const json vazio = json::object();
    // An empty array gives a reference to a static empty object, so callers can look up members
    // without checking for emptiness first.
    return array.empty() ? vazio : array.front();
}

}  // namespace

tNicePlanetAPI::tNicePlanetAPI(db::Database& dataBase, http::TransferRunner& runner)
    : FDataBase(dataBase),
      runner_(runner),
      QBuscaRecurso(dataBase),
      DMCorvaneAPI_(std::make_unique<TDMCorvaneAPI>(dataBase)) {
    // Loads the principal API's configuration by name (id 0) before any resource lookup. This
    // gives FHost and the credentials values from the start.
    carregarConfiguracao(0);
    // Finds a resource by name, ignoring case. Only resources of APIs whose principal, or the API
    // itself when it has none, equals the smallest NICEPLANET_ID_API in the parameter table are
    // searched.
    QBuscaRecurso.setSql({
        "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE",
        "  FROM ZENTRO_MAT.INTEGRACAO_RECURSO R, ZENTRO_MAT.INTEGRACAO_API A",
        " WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API",
        "   AND NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) =",
        "       (SELECT MIN(P.NICEPLANET_ID_API) FROM ZENTRO_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)",
        "   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)",
    });
    FResolve = false;
}

// Defaulted in this file, where TDMCorvaneAPI's header is included, so the unique_ptr member can
// destroy it.
tNicePlanetAPI::~tNicePlanetAPI() = default;

// ------------------------------------------------------------------ registry and transport

void tNicePlanetAPI::carregarConfiguracao(long long id) {
    db::Query q(FDataBase);
    // Id 0 selects the principal API by name; any other id selects that API. Both branches read
    // the same four columns.
    if (id == 0) {
        q.setSql({"SELECT URL, USUARIO, SENHA, DOMINIO FROM ZENTRO_MAT.INTEGRACAO_API",
                  " WHERE NOME = :NOME"});
        q.param("NOME") = kApiPrincipal;
    } else {
        q.setSql({"SELECT URL, USUARIO, SENHA, DOMINIO FROM ZENTRO_MAT.INTEGRACAO_API",
                  " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API"});
        q.param("ID_INTEGRACAO_API") = id;
    }
    q.open();
    // An id with no row leaves the fields of the last API loaded in place. In that case FHost and
    // the credentials may still belong to another API.
    if (q.isEmpty()) {
        return;  // the previous values stay
    }
    FHost = textoDe(q.field("URL").value());
    const auto first = FHost.find(':');
    const auto second = first == std::string::npos ? first : FHost.find(':', first + 1);
    FPorta = second == std::string::npos ? std::string() : FHost.substr(second + 1);
    FUsuario = textoDe(q.field("USUARIO").value());
    FSenha = textoDe(q.field("SENHA").value());
    FDominio = textoDe(q.field("DOMINIO").value());
    // The credentials are registered so oculta masks them in every later text, including service
    // answers that echo them.
    segredos_.lembraCredenciais(FUsuario, FSenha);
}

std::string tNicePlanetAPI::oculta(std::string_view texto) const {
    return segredos_.oculta(texto);
}

Mostra tNicePlanetAPI::mostra() const {
    // The lambda captures this, so it must not outlive the object. Whatever text it is given comes
    // back masked.
    return [this](std::string_view texto) { return oculta(texto); };
}

std::string tNicePlanetAPI::mensagemSegura(std::string_view texto) const {
    // Masks before shortening, so a secret is replaced whole before any cut could split it.
    return trechoResposta(oculta(texto));
}

void tNicePlanetAPI::buscarRecurso(const std::string& nome) {
    // Each lookup reloads the API configuration of the resource found. After a successful lookup,
    // FHost, the credentials and FServicoIdRecurso all describe the last resource asked for.
    QBuscaRecurso.close();
    QBuscaRecurso.param("NOME_RECURSO") = nome;
    QBuscaRecurso.open();
    if (QBuscaRecurso.isEmpty()) {
        FServico.clear();
        // Never go on with the address of the previous resource.
        falha("Recurso " + nome + " não parametrizado na CorvaneAPI! Por farvor verifique");
    }
    // The configuration must load before FServicoHost is built, since the address is FHost
    // followed by the STORED_PROCEDURE column. For example, FHost 'A/' and 'b' give 'A/b'.
    carregarConfiguracao(QBuscaRecurso.field("ID_INTEGRACAO_API").value().asInteger());
    FServicoIdRecurso = QBuscaRecurso.field("ID_INTEGRACAO_RECURSO").value().asInteger();
    FServico = textoDe(QBuscaRecurso.field("STORED_PROCEDURE").value());
    FServicoHost = FHost + FServico;
}

std::string tNicePlanetAPI::executarRequisicao(const std::string& endereco,
                                               const std::string& corpo, tMetodo metodo,
                                               const std::string& token) {
    // Only the body is returned. The status is dropped, so callers see HTTP errors only through
    // what the body says.
    return requisitar(endereco, corpo, metodo, token).body;
}

http::HttpResponse tNicePlanetAPI::requisitar(const std::string& endereco, const std::string& corpo,
                                              tMetodo metodo, const std::string& token) {
    http::HttpRequest request;
    request.verb = verbo(metodo);
    request.url = endereco;
    request.contentType("application/json");
    // The header is sent only with a token; the login call passes an empty one.
    if (!token.empty()) {
        request.header("X-Token", token);
    }
    // A GET never carries a body, even when corpo is not empty.
    if (metodo != tMetodo::GET) {
        request.body = corpo;
    }
    // A transport error returns a default response whose body comes from JSONFalhaTransporte, so
    // callers always parse a body. A cancel escapes unchanged so the user's abort is not turned
    // into a failure here.
    try {
        return runner_.run(rotulo_, request);
    } catch (const http::TransferCancelled&) {
        throw;
    } catch (const std::exception& e) {
        http::HttpResponse falhou;
        falhou.body = JSONFalhaTransporte(e.what());
        return falhou;
    }
}

void tNicePlanetAPI::exigeSucesso(const http::HttpResponse& resposta) {
    if (resposta.succeeded()) {
        return;
    }
    // The service's own words when it gave them; else the status and the start of the page.
    const json objeto = json::parse(resposta.body, nullptr, false);
    const auto mensagem = objeto.is_object() ? objeto.find("message") : objeto.end();
    if (objeto.is_object() && mensagem != objeto.end() && mensagem->is_string() &&
        !mensagem->get<std::string>().empty()) {
        falha(mensagemSegura(mensagem->get<std::string>()));
    }
    // For example, a 502 with an HTML page gives 'HTTP 502: ' followed by the start of the page,
    // masked and shortened.
    falha("O serviço de monitoramento respondeu HTTP " + std::to_string(resposta.status) + ": " +
          mensagemSegura(resposta.body));
}

std::string tNicePlanetAPI::executarRequisicaoArquivo(const std::string& endereco,
                                                      const std::string& corpo, tMetodo metodo,
                                                      const std::string& token) {
    // The try covers building the form as well as the transfer, so any error in either comes back
    // as a failure JSON body. Unlike requisitar, no JSON content type is set.
    try {
        http::HttpRequest request;
        request.url = endereco;
        if (!token.empty()) {
            request.header("X-Token", token);
        }
        if (metodo == tMetodo::GET) {
            request.verb = http::Verb::Get;
            return runner_.run(rotulo_, request).body;
        }
        // An empty body is refused before parsing and without a request, through the same failure
        // JSON that transport errors use.
        if (db::trimBlanks(corpo).empty()) {
            return JSONFalhaTransporte("JSON de Envio está vazio.");
        }
        // The form's own content type carries its boundary; it is set by the transfer.
        request.verb = http::Verb::Post;
        const json membros = objetoJson(corpo);
        // Each top-level member becomes a form field. A member named 'file' in any letter case is
        // read as a local path and sent as the file part. It is left out without notice when the
        // path is not a readable regular file.
        for (const auto& [nome, valor] : membros.items()) {
            if (maiusculas(nome) == "FILE") {
                const std::string path = valor.is_string() ? valor.get<std::string>() : "";
                if (arquivoLegivel(path)) {
                    request.form.push_back(http::FormPart::file("file", path, tipoDoArquivo(path)));
                }
                continue;
            }
            // Non-string values go as their JSON text: 5 is sent as "5" and true as "true".
            request.form.push_back(http::FormPart::field(
                nome, valor.is_string() ? valor.get<std::string>() : valor.dump()));
        }
        return runner_.run(rotulo_, request).body;
    } catch (const http::TransferCancelled&) {
        throw;
    } catch (const std::exception& e) {
        return JSONFalhaTransporte(e.what());
    }
}

void tNicePlanetAPI::gravarLog(const std::string& chave, const std::string& identificador,
                               const TResultado& resultado, long long idRecurso) {
    // The insert query is shared between calls, so all nine parameters are set every time before
    // exec.
    db::Query& log = DMCorvaneAPI_->Q_InsereLog;
    log.param("p_id_integracao_recurso") = idRecurso;
    log.param("p_identificador") = identificador;
    log.param("p_chave") = chave;
    log.param("p_situacao") = resultado.situacaoIntegracao;
    // Whatever a service echoed, the log never keeps a password or a token.
    log.param("p_jsonEnvio") = oculta(resultado.jsonEnvio);
    log.param("p_jsonRetorno") = oculta(resultado.jsonRetorno);
    // Messages are short already; this only bounds one that is not.
    log.param("p_mensagemRetorno") =
        trechoResposta(oculta(resultado.mensagemRetorno), 4 * kTrechoResposta);
    // This path never resolves a pending entry and is never tied to a contingency; both are always
    // 0.
    log.param("p_resolve_pendencia") = 0;
    log.param("p_id_corvaneapi_contingencia") = 0;
    log.exec();
}

void tNicePlanetAPI::avisa(bool advertencia, const std::string& texto) {
    // With no callback set, warnings and success messages are dropped silently.
    if (aviso_) {
        aviso_(advertencia, texto);
    }
}

// ------------------------------------------------------------------ token

TAutenticacao tNicePlanetAPI::autenticacao(const std::string& chave, const std::string& prefixo) {
    try {
        TAutenticacao a;
        // Every call logs in again. It looks up the 'autenticacao' resource, posts the stored
        // email, password and domain, and logs the exchange. With prefixo 'OC' and chave '15', the
        // key is 'OC 15' and the identifier 'OC - 15'.
        buscarRecurso("autenticacao");
        const std::string corpo =
            json{{"email", FUsuario}, {"senha", FSenha}, {"dominio", FDominio}}.dump();
        const std::string resposta = executarRequisicao(FServicoHost, corpo, tMetodo::POST, "");
        // What is kept of the call never holds the password or the token, also when the
        // answer is not clean JSON.
        a.jsonEnviado = oculta(corpo);
        a.jsonRetorno = oculta(resposta);
        const json objeto = objetoJson(resposta, mostra());
        TResultado r;
        r.jsonEnvio = a.jsonEnviado;
        r.jsonRetorno = a.jsonRetorno;
        a.token = textoMembro(objeto, "X-Token");
        // The token is remembered before anything else uses it, so later answers, messages and
        // logs that echo it are masked.
        segredos_.lembra(a.token);
        FToken = a.token;
        // An empty token is a refusal, not an exception. The service's message is kept and the log
        // marks kFalhaExecucao, so each caller must check the token itself.
        if (!a.token.empty()) {
            a.status = "Autenticado";
            r.situacaoIntegracao = kExecutada;
        } else {
            a.smessage = mensagemSegura(textoMembro(objeto, "message"));
            r.situacaoIntegracao = kFalhaExecucao;
            r.mensagemRetorno = a.smessage;
        }
        gravarLog(prefixo + " " + chave, prefixo + " - " + chave, r, FServicoIdRecurso);
        return a;
    } catch (const http::TransferCancelled&) {
        throw;
    } catch (const std::exception& e) {
        // Any failure in lookup, transport or parsing becomes an Error whose text starts with the
        // API label, with the masked message after it.
        throw Error("Autenticação SMGEO - " + mensagemSegura(e.what()));
    }
}

// ------------------------------------------------------------------ monitoring

TMonitoramento tNicePlanetAPI::obterMonitoramento(
    const std::string& car, const std::string& unidade_origem,
    const std::string& id_ordem_compra_gado, const std::string& idSolicitacao, bool exibirMensagem,
    const std::string& prioridade, const std::string& observacao,
    const std::string& id_propriedade_rural) {
    TMonitoramento m;
    TResultado r;
    // An empty idSolicitacao asks for a new request. A non-empty one reads the existing request
    // and its monitoring.
    const bool novo = idSolicitacao.empty();
    // On failure, the result is kFalha and the verdict returns to '0'. Only a new request gets
    // status '3', so a failed creation reads as insufficient data while a failed check keeps the
    // request status it already read.
    auto registraFalha = [&](const std::string& texto) {
        const std::string mensagem = mensagemSegura(texto);
        m.status_servico = mensagem;
        m.smessage = mensagem;
        m.status_monitoramento = "0";
        if (novo) {
            m.status_solicitacao = "3";
        }
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = mensagem;
        if (exibirMensagem) {
            avisa(true, mensagem);
        }
    };
    try {
        // The CAR is checked before logging in, so no login happens without it.
        if (db::trimBlanks(car).empty()) {
            m.idSolicitacao.clear();
            falha("Monitoramento Propriedade Rural - CAR não Informado");
        }
        const TAutenticacao token = autenticacao(id_ordem_compra_gado, "OC");
        // On a refused login, the login's own exchange is what the final log of this call keeps.
        if (token.token.empty()) {
            m.idSolicitacao.clear();
            r.jsonEnvio = token.jsonEnviado;
            r.jsonRetorno = token.jsonRetorno;
            falha(token.smessage);
        }
        if (novo) {
            monitoramentoNovo(m, r, car, unidade_origem, id_ordem_compra_gado, prioridade,
                              observacao, id_propriedade_rural, token.token);
        } else {
            // The check must run first: it fills status_solicitacao and parecer, which
            // leMonitoramento uses for its message when no monitoring exists.
            monitoramentoConsulta(m, r, idSolicitacao, id_ordem_compra_gado, token.token);
            leMonitoramento(m, r, idSolicitacao, token.token);
            r.jsonEnvio = "idSolicitacao: " + idSolicitacao;
        }
        // A new request whose answer carried no status counts as open, '0'.
        if (m.status_solicitacao.empty()) {
            m.status_solicitacao = "0";
        }
        m.status_solicitacao_descricao =
            descricaoSolicitacao(m.status_solicitacao, m.status_solicitacao_descricao);
        r.mensagemRetorno = kSucesso;
        r.situacaoIntegracao = kExecutada;
        r.result = true;
        if (exibirMensagem) {
            avisa(false, kSucesso);
        }
    } catch (const http::TransferCancelled&) {
        // The final log below is skipped by the rethrow, so a cancel is logged here first.
        registraFalha("Comunicação cancelada pelo usuário.");
        if (FServicoIdRecurso != 0) {
            gravarLog("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado,
                      r, FServicoIdRecurso);
        }
        throw;
    } catch (const std::exception& e) {
        registraFalha(e.what());
    }
    if (FServicoIdRecurso != 0) {
        // The key is the request id once one exists, else the order. For example, 'idSolicitacao:
        // 981' or 'OC 15'.
        const std::string chave = !m.idSolicitacao.empty() ? "idSolicitacao: " + m.idSolicitacao
                                                           : "OC " + id_ordem_compra_gado;
        gravarLog(chave, "Ordem Compra Gado - " + id_ordem_compra_gado, r, FServicoIdRecurso);
    }
    return m;
}

void tNicePlanetAPI::monitoramentoNovo(TMonitoramento& m, TResultado& r, const std::string& car,
                                       const std::string& unidade_origem,
                                       const std::string& idOrdem, const std::string& prioridade,
                                       const std::string& observacao,
                                       const std::string& idPropriedade, const std::string& token) {
    // Farm and producer ids come from the local database, not the service. A farm can be found
    // with no producer, which the next check catches.
    const TPropriedade propriedade = listarPropriedadeOffline(idOrdem, idPropriedade);
    if (propriedade.idPropriedade.empty()) {
        m.idSolicitacao.clear();
        falha(propriedade.status);
    }
    if (propriedade.pecuarista.idPecuarista.empty()) {
        m.idSolicitacao.clear();
        falha("Vínculo não localizado para a propriedade CAR " + car);
    }
    // The resource is looked up only after the local checks pass, so a missing farm or link makes
    // no request.
    buscarRecurso("solicitacao");
    r.jsonEnvio = json{
        {"pecuarista", propriedade.pecuarista.idPecuarista},
        {"propriedade", propriedade.idPropriedade},
        {"unidade_origem", unidade_origem},
        {"prioridade", prioridade},
        {"observacoes",
         observacao}}.dump();
    const http::HttpResponse respondido =
        requisitar(FServicoHost, r.jsonEnvio, tMetodo::POST, token);
    r.jsonRetorno = respondido.body;
    // A non-success HTTP status stops here, before parsing, with the service's message or the
    // status line. The raw body stays in r for the log.
    exigeSucesso(respondido);
    const json resposta = objetoJson(r.jsonRetorno, mostra());
    // A transport failure answers {"status":"error"}; an answer without a request number is
    // no accepted request either.
    if (logicoMembro(resposta, "error") || qualquerMembroComoTexto(resposta, "status") == "error" ||
        !resposta.contains("insert_id")) {
        m.smessage = textoMembro(resposta, "message");
        falha(m.smessage.empty() ? "Solicitação de monitoramento não aceita pelo serviço."
                                 : m.smessage);
    }
    // Only a number names a request: a null, zero, empty or worded id would file every farm
    // under one request. A number too large for an integer keeps its digits.
    const std::string numero = numeroComoEscrito(r.jsonRetorno, "insert_id");
    if (!numeroPositivo(numero)) {
        falha("Número de solicitação inválido na resposta do serviço de monitoramento: " +
              comoEscrito(resposta, "insert_id"));
    }
    m.idSolicitacao = numero;
    m.solicitacaoLida = true;
    // The service accepted the request: nothing else in its answer may undo that.
    m.status_solicitacao = qualquerMembroComoTexto(resposta, "status_solicitacao");
    m.data_solicitacao =
        DataHoraServicoParaLocal(qualquerMembroComoTexto(resposta, "data_solicitacao"));
    m.data_conclusao =
        DataHoraServicoParaLocal(qualquerMembroComoTexto(resposta, "data_conclusao"));
    // The status text is shortened before it reaches the result, since it comes straight from the
    // service.
    m.status_servico = trechoResposta(qualquerMembroComoTexto(resposta, "status"));
}

json tNicePlanetAPI::listaDaSolicitacao(const char* recurso, const std::string& idSolicitacao,
                                        const std::string& token, TResultado& r) {
    buscarRecurso(recurso);
    const http::HttpResponse respondido =
        requisitar(FServicoHost + "/" + codificaSegmento(idSolicitacao), "", tMetodo::GET, token);
    r.jsonRetorno = respondido.body;
    exigeSucesso(respondido);
    return arrayJson(r.jsonRetorno, mostra());
}

void tNicePlanetAPI::monitoramentoConsulta(TMonitoramento& m, TResultado& r,
                                           const std::string& idSolicitacao,
                                           const std::string& idOrdem, const std::string& token) {
    const json lista = listaDaSolicitacao("solicitacao_consulta", idSolicitacao, token, r);
    // No request in the answer is no answer: the open request is neither closed nor changed.
    if (lista.empty()) {
        falha("Solicitação " + idSolicitacao + " não localizada no serviço de monitoramento.");
    }
    const json& primeiro = lista.front();
    // Only codes '0' to '3' are accepted. Anything else, such as a missing member or '4', stops
    // the call and quotes the value as written.
    const std::string situacao = textoMembro(primeiro, "status_solicitacao");
    if (!situacaoSolicitacaoConhecida(situacao)) {
        falha("Situação de solicitação não reconhecida: " +
              comoEscrito(primeiro, "status_solicitacao"));
    }
    m.status_servico = trechoResposta(textoMembro(primeiro, "status"));
    m.status_solicitacao = situacao;
    m.parecer = trechoResposta(textoMembro(primeiro, "parecer"));
    m.data_conclusao = DataHoraServicoParaLocal(textoMembro(primeiro, "data_conclusao"));
    m.idSolicitacao = idSolicitacao;
    m.solicitacaoLida = true;
    // A successful check is logged as its own step with the same raw answer, apart from the final
    // log written by obterMonitoramento.
    if (FServicoIdRecurso != 0) {
        TResultado passo;
        passo.jsonEnvio = "idSolicitacao: " + idSolicitacao;
        passo.jsonRetorno = r.jsonRetorno;
        passo.mensagemRetorno = kSucesso;
        passo.situacaoIntegracao = kExecutada;
        gravarLog("idSolicitacao: " + idSolicitacao, "Ordem Compra Gado - " + idOrdem, passo,
                  FServicoIdRecurso);
    }
}

void tNicePlanetAPI::leMonitoramento(TMonitoramento& m, TResultado& r,
                                     const std::string& idSolicitacao, const std::string& token) {
    const json lista = listaDaSolicitacao("monitoramento", idSolicitacao, token, r);
    if (lista.empty()) {
        // With no monitoring, the verdict is '0'. The message is the analyst's opinion when the
        // request was judged insufficient ('3') with an opinion given, else a generic not-found
        // text.
        m.status_monitoramento = "0";
        falha(m.status_solicitacao == "3" && !m.parecer.empty() ? m.parecer
                                                                : "Monitoramento não localizado!");
    }
    const json& e = lista.front();
    auto texto = [&](const char* nome) { return qualquerMembroComoTexto(e, nome); };
    // Dates are read as ISO text from the first monitoring element.
    auto dataHora = [&](const char* nome) { return db::DateTime::parseIso(texto(nome)); };
    m.status_monitoramento = texto("situacao");
    m.monitoramento = texto("id");
    m.bioma = texto("biomas");
    m.latitude = texto("latitude");
    m.longitude = texto("longitude");
    m.coordenadas_alteradas = texto("coordenadas_alteradas");
    m.tipo_monitoramento = texto("tipo_monitoramento");
    m.analista = texto("analista");
    m.anotacoes = texto("anotacoes");
    m.status = texto("status");
    m.latitudeDecimal = texto("latitudeDecimal");
    m.longitudeDecimal = texto("longitudeDecimal");
    m.id_smba = texto("id_smba");
    m.nao_teve_comercializacao = texto("nao_teve_comercializacao");
    m.user_alteracao_partida = texto("user_alteracao_partida");
    m.blockChainHash = texto("blockChainHash");
    m.analise_cartografica_complemento = texto("analise_cartografica_complemento");
    m.analise_cartografica_parecer = texto("analise_cartografica_parecer");
    m.pdf = semBarrasInvertidas(texto("PDF"));
    m.parecer = texto("parecer");
    m.data_monitoramento = dataHora("data_monitoramento");
    m.data_cadastro_partida = dataHora("data_cadastro_partida");
    // When the id was parsed as a floating-point number, it is taken again from the raw answer
    // text, keeping its digits as written instead of the converted value.
    if (const auto id = e.find("id"); id != e.end() && id->is_number_float()) {
        m.monitoramento = numeroComoEscrito(r.jsonRetorno, "id", true);
    }
    // No verdict (null, missing or worded) is no answer: the request stays open.
    if (!situacaoMonitoramentoValida(m.status_monitoramento)) {
        const std::string escrito = comoEscrito(e, "situacao");
        m.status_monitoramento = "0";
        falha("Situação de monitoramento não reconhecida: " + escrito);
    }
    m.status_monitoramento_descricao =
        descricaoMonitoramento(m.status_monitoramento, m.status_monitoramento_descricao);
    // Set only after the verdict has passed validation, so a rejected verdict never reads as a
    // monitoring that was read.
    m.monitoramentoLido = true;
}

// ------------------------------------------------------------------ farms and producers

TPropriedade tNicePlanetAPI::listarPropriedadeOffline(const std::string& id_ordem_compra_gado,
                                                      const std::string& id_propriedade_rural) {
    // The farm asked about comes first; the order's farm is the fallback.
    db::Query q(FDataBase);
    // ORDER BY 3 puts the farm asked for (ORDEM 1) before the order's farm (ORDEM 2). Only the
    // first row's fields are read, so when both exist the requested farm wins.
    q.setSql({
        "SELECT TO_NUMBER(PR.CODIGO_FAZENDA_INTEGRACAO) ID_INTEGRACAO,",
        "       TO_NUMBER(PR.ID_INTEGRACAO_VINCULO) ID_INTEGRACAO_VINCULO, 1 ORDEM",
        "  FROM ZENTRO_PEC.PROPRIEDADE_RURAL PR",
        " WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL",
        "   AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL",
        "UNION ALL",
        "SELECT TO_NUMBER(PR.CODIGO_FAZENDA_INTEGRACAO) ID_INTEGRACAO,",
        "       TO_NUMBER(PR.ID_INTEGRACAO_VINCULO) ID_INTEGRACAO_VINCULO, 2 ORDEM",
        "  FROM ZENTRO_PEC.PROPRIEDADE_RURAL PR, ZENTRO_PEC.ORDEM_COMPRA_GADO OC",
        " WHERE PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL",
        "   AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        "   AND PR.CODIGO_FAZENDA_INTEGRACAO IS NOT NULL",
        " ORDER BY 3",
    });
    q.param("ID_ORDEM_COMPRA_GADO") = id_ordem_compra_gado;
    q.param("ID_PROPRIEDADE_RURAL") = id_propriedade_rural;
    q.open();
    TPropriedade p;
    if (q.isEmpty()) {
        p.status = "Propriedade Rural não encontrado para este domínio!";
    } else {
        p.idPropriedade = textoDe(q.field("ID_INTEGRACAO").value());
        p.idVinculo = textoDe(q.field("ID_INTEGRACAO_VINCULO").value());
    }
    // The producer is looked up even when no farm was found, so farm and producer each carry their
    // own status.
    p.pecuarista = listarPecuaristaOffline(id_ordem_compra_gado, id_propriedade_rural);
    return p;
}

TPecuarista tNicePlanetAPI::listarPecuaristaOffline(const std::string& id_ordem_compra_gado,
                                                    const std::string& id_propriedade_rural) {
    db::Query q(FDataBase);
    // The order's owner comes first (ORDEM 1) and the farm's entity second (ORDEM 2). The first
    // row decides, as for the farm.
    q.setSql({
        "SELECT P.ID_INTEGRACAO, 1 ORDEM",
        "  FROM ZENTRO_PEC.PECUARISTA P, ZENTRO_PEC.ORDEM_COMPRA_GADO OC",
        " WHERE P.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO",
        "   AND OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        "   AND P.ID_INTEGRACAO IS NOT NULL",
        "UNION ALL",
        "SELECT P.ID_INTEGRACAO, 2 ORDEM",
        "  FROM ZENTRO_PEC.PECUARISTA P, ZENTRO_PEC.PROPRIEDADE_RURAL PR",
        " WHERE P.ID_ENTIDADE = PR.ID_ENTIDADE",
        "   AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL",
        "   AND P.ID_INTEGRACAO IS NOT NULL",
        " ORDER BY 2",
    });
    q.param("ID_ORDEM_COMPRA_GADO") = id_ordem_compra_gado;
    q.param("ID_PROPRIEDADE_RURAL") = id_propriedade_rural;
    q.open();
    TPecuarista p;
    if (q.isEmpty()) {
        p.status = "Pecuarista não encontrado para este domínio!";
    } else {
        p.idPecuarista = textoDe(q.field("ID_INTEGRACAO").value());
    }
    return p;
}

TPecuarista tNicePlanetAPI::listarPecuarista(const std::string& cpf,
                                             const std::string& id_ordem_compra_gado) {
    TPecuarista p;
    // A blank CPF returns at once, without login, request or log.
    if (db::trimBlanks(cpf).empty()) {
        p.status = "CPF não Informado";
        return p;
    }
    const TAutenticacao token = autenticacao(id_ordem_compra_gado, "OC");
    if (token.token.empty()) {
        p.status = token.smessage;
        return p;
    }
    buscarRecurso("pecuarista");
    TResultado r;
    r.jsonEnvio = json{{"cpf", cpf}}.dump();
    r.jsonRetorno = executarRequisicao(FServicoHost, r.jsonEnvio, tMetodo::POST, token.token);
    const json resposta = json::parse(r.jsonRetorno, nullptr, false);
    // A bare 'false' (any case, blanks trimmed) means not found. An array gives the first
    // element's id and status, and an empty array gives both empty. Anything else is a refusal
    // whose status includes the CPF.
    if (maiusculas(std::string(db::trimBlanks(r.jsonRetorno))) == "FALSE") {
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = "Pecuarista não localizado!";
    } else if (resposta.is_array()) {
        const json& primeiro = primeiroElemento(resposta);
        p.idPecuarista = qualquerMembroComoTexto(primeiro, "id");
        p.status = qualquerMembroComoTexto(primeiro, "status");
        r.situacaoIntegracao = kExecutada;
    } else {
        p.status = "Listar Pecuarista - " +
                   mensagemSegura(qualquerMembroComoTexto(resposta, "message")) + " - CPF: " + cpf;
        r.situacaoIntegracao = kFalhaExecucao;
        r.mensagemRetorno = p.status;
    }
    // Every branch that reaches here is logged under the order's key.
    gravarLog("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, r,
              FServicoIdRecurso);
    return p;
}

TPropriedade tNicePlanetAPI::listarPropriedade(const std::string& car,
                                               const std::string& id_ordem_compra_gado,
                                               const std::string& tokenMonitoramento) {
    TPropriedade p;
    // A token from the caller is reused; only without one does this log in.
    std::string token = tokenMonitoramento;
    if (token.empty()) {
        const TAutenticacao a = autenticacao(id_ordem_compra_gado, "OC");
        if (a.token.empty()) {
            p.status = a.smessage;
            return p;
        }
        token = a.token;
    }
    buscarRecurso("propriedade");
    p.jsonEnvio = json{{"car", car}}.dump();
    p.jsonRetorno = executarRequisicao(FServicoHost, p.jsonEnvio, tMetodo::POST, token);
    // Unlike listarPecuarista, a bare 'false' throws instead of returning a status, and that case
    // is not logged.
    if (maiusculas(std::string(db::trimBlanks(p.jsonRetorno))) == "FALSE") {
        throw Error("Propriedade não encontrada para o car " + car + "! Por forvor verifique");
    }
    const json lista = arrayJson(p.jsonRetorno, mostra());
    const json& primeiro = primeiroElemento(lista);
    p.idPropriedade = qualquerMembroComoTexto(primeiro, "id");
    p.status = qualquerMembroComoTexto(primeiro, "status");
    TResultado r;
    r.jsonEnvio = p.jsonEnvio;
    r.jsonRetorno = p.jsonRetorno;
    r.situacaoIntegracao = kExecutada;
    gravarLog("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, r,
              FServicoIdRecurso);

    db::Query documento(FDataBase);
    // NVL prefers the producer's CPF_CNPJ over the entity's. Raw text longer than 14 characters is
    // formatted as a CNPJ, 14 or fewer as a CPF. For example, '123.456.789-09' has 14 characters
    // and goes to FORMATA_CPF.
    documento.setSql({
        "SELECT DECODE(SIGN(LENGTH(NVL(P.CPF_CNPJ, E.CPF_CNPJ)) - 14), 1,",
        "         ZENTRO.FORMATA_CNPJ(ZENTRO.SO_NUMERO(NVL(P.CPF_CNPJ, E.CPF_CNPJ))),",
        "         ZENTRO.FORMATA_CPF(ZENTRO.SO_NUMERO(NVL(P.CPF_CNPJ, E.CPF_CNPJ)))) DOCUMENTO",
        "  FROM ZENTRO_PEC.ORDEM_COMPRA_GADO OC, ZENTRO_VEN.ENTIDADE E,",
        "       ZENTRO_PEC.PROPRIEDADE_RURAL PR, ZENTRO_PEC.PECUARISTA P",
        " WHERE OC.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        "   AND E.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO",
        "   AND PR.ID_ENTIDADE = E.ID_ENTIDADE",
        "   AND P.ID_ENTIDADE = E.ID_ENTIDADE",
        "   AND PR.NUMERO_CAR = :NUMERO_CAR",
    });
    documento.param("ID_ORDEM_COMPRA_GADO") = id_ordem_compra_gado;
    documento.param("NUMERO_CAR") = car;
    documento.open();
    const std::string cpf =
        documento.isEmpty() ? std::string() : textoDe(documento.field("DOCUMENTO").value());
    // An empty document makes listarPecuarista return 'CPF não Informado' without calling the
    // service.
    p.pecuarista = listarPecuarista(cpf, id_ordem_compra_gado);
    // When no producer is found by document, the farm's links are fetched. The first link whose
    // propriedade equals the farm id gives the producer.
    if (p.pecuarista.idPecuarista.empty()) {
        buscarRecurso("vinculos");
        TResultado v;
        v.jsonEnvio = "/" + p.idPropriedade;
        v.jsonRetorno = executarRequisicao(FServicoHost + "/" + codificaSegmento(p.idPropriedade),
                                           "", tMetodo::GET, token);
        const json vinculos = json::parse(v.jsonRetorno, nullptr, false);
        if (vinculos.is_array()) {
            for (const json& vinculo : vinculos) {
                if (qualquerMembroComoTexto(vinculo, "propriedade") == p.idPropriedade) {
                    p.pecuarista.idPecuarista = qualquerMembroComoTexto(vinculo, "pecuarista");
                    break;
                }
            }
        }
        // Only an empty body is a failure here. A body with no matching link is still logged as
        // executed.
        v.situacaoIntegracao = db::trimBlanks(v.jsonRetorno).empty() ? kFalhaExecucao : kExecutada;
        gravarLog("OC " + id_ordem_compra_gado, "Ordem Compra Gado - " + id_ordem_compra_gado, v,
                  FServicoIdRecurso);
    }
    return p;
}

// ------------------------------------------------------------------ registrations

namespace {

using Cadastro = tNicePlanetAPI::Cadastro;
using Leitura = tNicePlanetAPI::Leitura;

// As cadastrar uses them, each row gives the log key prefix (for example 'PEC 15'), the resource,
// whether the body is sent as a form, the method, how the answer is read, and the log identifier
// prefix.
constexpr Cadastro kInserirPecuarista{"PEC",         "pecuarista_novo", false,
                                      tMetodo::POST, Leitura::Insercao, "Pecuarista - "};
constexpr Cadastro kInserirPropriedade{"PRO",         "propriedade_nova", false,
                                       tMetodo::POST, Leitura::Insercao,  "Propriedade - "};
constexpr Cadastro kInserirVinculo{"VCL",         "vinculo_novo",    false,
                                   tMetodo::POST, Leitura::Insercao, "Vinculo - "};
// NFe and GTA answers are cut by RecortaJSON before parsing; their editing rows do the same.
constexpr Cadastro kInserirNFe{
    "NFe", "nfe_nova", false, tMetodo::POST, Leitura::InsercaoRecortada, "NFe - "};
constexpr Cadastro kInserirGTA{
    "GTA", "gta_nova", false, tMetodo::POST, Leitura::InsercaoRecortada, "GTA - "};
constexpr Cadastro kInserirArquivoPecuarista{
    "APC", "pecuarista_files_novo", true, tMetodo::POST, Leitura::Arquivo, "Arquivo Pecuarista - "};
constexpr Cadastro kInserirArquivoPropriedade{
    "APR",         "propriedade_files_novo", true,
    tMetodo::POST, Leitura::Arquivo,         "Arquivo Propriedade - "};
constexpr Cadastro kAlterarPecuarista{"PEC",        "pecuarista_editar", false,
                                      tMetodo::PUT, Leitura::Alteracao,  "Pecuarista - "};
constexpr Cadastro kAlterarPropriedade{"PRO",        "propriedade_editar", false,
                                       tMetodo::PUT, Leitura::Alteracao,   "Propriedade - "};
constexpr Cadastro kAlterarVinculo{"VCL",        "vinculo_editar",   false,
                                   tMetodo::PUT, Leitura::Alteracao, "Vinculo - "};
constexpr Cadastro kAlterarNFe{
    "NFe", "nfe_editar", false, tMetodo::PUT, Leitura::AlteracaoRecortada, "NFe - "};
// Editing a file's record is sent as JSON with PUT, not as a form, and its answer is read like any
// other edit.
constexpr Cadastro kAlterarArquivoPecuarista{
    "APC",        "pecuarista_files_editar", false,
    tMetodo::PUT, Leitura::Alteracao,        "Arquivo Pecuarista - "};
constexpr Cadastro kAlterarArquivoPropriedade{
    "APR",        "propriedade_files_editar", false,
    tMetodo::PUT, Leitura::Alteracao,         "Arquivo Proprietario - "};

bool alteracao(Leitura leitura) {
    // An edit's id is the one the caller sent, since the answer read for edits carries none.
    return leitura == Leitura::Alteracao || leitura == Leitura::AlteracaoRecortada;
}

// A farm's registration as the caller reads it: the service's answer and both JSON texts.
template <typename Resultado>
TPropriedade propriedadeCadastrada(const Resultado& c, const std::string& envio,
                                   const std::string& retorno) {
    // Both texts are filled in, and the answer passed in is the masked one cadastrar wrote back.
    TPropriedade p;
    p.idPropriedade = c.id;
    p.status = c.status;
    p.jsonEnvio = envio;
    p.jsonRetorno = retorno;
    return p;
}

}  // namespace

tNicePlanetAPI::ResultadoCadastro tNicePlanetAPI::leCadastro(const Cadastro& cadastro,
                                                             const std::string& id,
                                                             const std::string& resposta) {
    const bool recorta = cadastro.leitura == Leitura::InsercaoRecortada ||
                         cadastro.leitura == Leitura::AlteracaoRecortada;
    // A cut answer is parsed only after RecortaJSON, so anything RecortaJSON removes is ignored.
    const std::string texto = recorta ? RecortaJSON(resposta) : resposta;
    const json objeto = objetoJson(texto, mostra());
    ResultadoCadastro c;
    const bool erro = logicoMembro(objeto, "error");
    switch (cadastro.leitura) {
        // Without 'dados', an error flag fails the call and otherwise insert_id is the id. With
        // 'dados' (an object, or an array whose first element is used), id and status come from it
        // and the error flag is not checked.
        case Leitura::Insercao: {
            const auto dados = objeto.find("dados");
            if (dados == objeto.end()) {
                if (erro) {
                    falha(textoMembro(objeto, "message"));
                }
                c.id = numeroMembro(objeto, "insert_id");
            } else {
                const json& primeiro = dados->is_array() ? primeiroElemento(*dados) : *dados;
                c.id = qualquerMembroComoTexto(primeiro, "id");
                c.status = qualquerMembroComoTexto(primeiro, "status");
            }
            break;
        }
        case Leitura::InsercaoRecortada:
            if (erro) {
                falha(textoMembro(objeto, "message"));
            }
            c.id = numeroMembro(objeto, "insert_id");
            break;
        case Leitura::Arquivo: {
            if (erro) {
                falha(textoMembro(objeto, "message"));
            }
            const auto dados = objeto.find("dados");
            // The file answer is read from 'dados' when that is an object, else from the top
            // level. Backslashes are stripped from the url.
            const json& fonte = dados != objeto.end() && dados->is_object() ? *dados : objeto;
            c.id = numeroMembro(fonte, "insert_id");
            c.url = semBarrasInvertidas(textoMembro(fonte, "url"));
            break;
        }
        case Leitura::Alteracao:
        case Leitura::AlteracaoRecortada:
            if (erro) {
                falha(textoMembro(objeto, "message"));
            }
            c.id = id;
            break;
    }
    return c;
}

tNicePlanetAPI::ResultadoCadastro tNicePlanetAPI::cadastrar(const Cadastro& cadastro,
                                                            const std::string& id,
                                                            const std::string& jsonEnvio,
                                                            std::string& jsonRetorno) {
    ResultadoCadastro c;
    TResultado r;
    r.jsonEnvio = jsonEnvio;
    if (alteracao(cadastro.leitura)) {
        c.id = id;
    }
    try {
        // An empty body fails before login, and the log still records it with the body as sent.
        if (db::trimBlanks(jsonEnvio).empty()) {
            falha("JSON de Envio está vazio.");
        }
        // The login is logged under the same prefix and id, for example 'PEC 15'.
        const TAutenticacao token = autenticacao(id, cadastro.prefixo);
        if (token.token.empty()) {
            r.jsonEnvio = token.jsonEnviado;
            r.jsonRetorno = token.jsonRetorno;
            falha(token.smessage);
        }
        // An empty id skips the lookup and the call entirely. The result is still marked executed
        // and successful, with no id.
        if (!id.empty()) {
            buscarRecurso(cadastro.recurso);
            r.jsonRetorno =
                cadastro.formulario
                    ? executarRequisicaoArquivo(FServicoHost, jsonEnvio, cadastro.metodo,
                                                token.token)
                    : executarRequisicao(FServicoHost, jsonEnvio, cadastro.metodo, token.token);
            c = leCadastro(cadastro, id, r.jsonRetorno);
        }
        r.mensagemRetorno = kSucesso;
        r.situacaoIntegracao = kExecutada;
        r.result = true;
    } catch (const http::TransferCancelled&) {
        throw;
    } catch (const std::exception& e) {
        const std::string mensagem = mensagemSegura(e.what());
        // Any partial result is discarded and the status holds the masked message. When no answer
        // was received, an error JSON is built so ret and the log are never empty.
        c = ResultadoCadastro{};
        c.status = mensagem;
        r.situacaoIntegracao = kFalha;
        r.mensagemRetorno = mensagem;
        if (r.jsonRetorno.empty()) {
            r.jsonRetorno = JSONErro(mensagem);
        }
    }
    // ret is always masked, whether the call succeeded or failed.
    jsonRetorno = oculta(r.jsonRetorno);
    if (FServicoIdRecurso != 0) {
        // For example, prefix 'PEC' and id '15' give key 'PEC 15' and identifier 'Pecuarista -
        // 15'.
        gravarLog(std::string(cadastro.prefixo) + " " + id, cadastro.identificador + id, r,
                  FServicoIdRecurso);
    }
    return c;
}

TPecuarista tNicePlanetAPI::inserirPecuarista(const std::string& id, const std::string& j,
                                              std::string& ret) {
    // Each wrapper runs cadastrar with its fixed row and copies id and status into the caller's
    // type; file wrappers also copy the url.
    const auto c = cadastrar(kInserirPecuarista, id, j, ret);
    return {c.id, c.status};
}
TPecuarista tNicePlanetAPI::alterarPecuarista(const std::string& id, const std::string& j,
                                              std::string& ret) {
    const auto c = cadastrar(kAlterarPecuarista, id, j, ret);
    return {c.id, c.status};
}
TPropriedade tNicePlanetAPI::inserirPropriedade(const std::string& id, const std::string& j,
                                                std::string& ret) {
    const auto c = cadastrar(kInserirPropriedade, id, j, ret);
    // A farm's result also carries the body sent and the masked answer, through
    // propriedadeCadastrada.
    return propriedadeCadastrada(c, j, ret);
}
TPropriedade tNicePlanetAPI::alterarPropriedade(const std::string& id, const std::string& j,
                                                std::string& ret) {
    const auto c = cadastrar(kAlterarPropriedade, id, j, ret);
    return propriedadeCadastrada(c, j, ret);
}
TVinculo tNicePlanetAPI::inserirVinculo(const std::string& id, const std::string& j,
                                        std::string& ret) {
    const auto c = cadastrar(kInserirVinculo, id, j, ret);
    return {c.id, c.status};
}
TVinculo tNicePlanetAPI::alterarVinculo(const std::string& id, const std::string& j,
                                        std::string& ret) {
    const auto c = cadastrar(kAlterarVinculo, id, j, ret);
    return {c.id, c.status};
}
TNFe tNicePlanetAPI::inserirNFe(const std::string& id, const std::string& j, std::string& ret) {
    const auto c = cadastrar(kInserirNFe, id, j, ret);
    return {c.id, c.status};
}
TNFe tNicePlanetAPI::alterarNFe(const std::string& id, const std::string& j, std::string& ret) {
    const auto c = cadastrar(kAlterarNFe, id, j, ret);
    return {c.id, c.status};
}
TGTA tNicePlanetAPI::inserirGTA(const std::string& id, const std::string& j, std::string& ret) {
    const auto c = cadastrar(kInserirGTA, id, j, ret);
    return {c.id, c.status};
}
TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const std::string& id, const std::string& j,
                                                  std::string& ret) {
    const auto c = cadastrar(kInserirArquivoPecuarista, id, j, ret);
    return {c.id, c.url, c.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const std::string& id, const std::string& j,
                                                  std::string& ret) {
    const auto c = cadastrar(kAlterarArquivoPecuarista, id, j, ret);
    return {c.id, c.url, c.status};
}
TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const std::string& id, const std::string& j,
                                                   std::string& ret) {
    const auto c = cadastrar(kInserirArquivoPropriedade, id, j, ret);
    return {c.id, c.url, c.status};
}
TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const std::string& id, const std::string& j,
                                                   std::string& ret) {
    const auto c = cadastrar(kAlterarArquivoPropriedade, id, j, ret);
    return {c.id, c.url, c.status};
}

}  // namespace zentro::integrations::niceplanet
