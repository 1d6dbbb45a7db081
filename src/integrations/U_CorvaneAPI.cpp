/*
 * Implements the Corvane integration client: the constructor reads host, port, path and basic
 * credentials once, and each public entry reopens a production-line query to decide whether to
 * integrate and in which mode. The entry then runs one of six operations through executar.
 * executar looks up the resource, which sets the target address, procedure and resource id that
 * the request and the log row both use. It then builds the JSON from data-module queries, sends it
 * only when online, evaluates the answer with tratarRetorno and writes one log row.
 * resolverIntegracao replays a logged call from its identifier and key, with FResolve set for that
 * replay only.
 */
#include "integrations/U_CorvaneAPI.h"

#include "integrations/CorvaneEndereco.h"
#include "integrations/DataSetParaJSON.h"
#include "integrations/SegredosDoCliente.h"
#include "integrations/U_DataModuleCorvaneAPI.h"
#include "platform/db/Database.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/TransferRunner.h"
#include "platform/ui/Error.h"
#include "session/LineIntegration.h"

namespace zentro::integrations {

namespace {

// Compared against the log row's API name after that name is upper-cased, so any casing of the
// registry name matches.
constexpr const char* kApi = "CORVANEAPI";

// Default timeouts from the Opcoes declaration: 120000 ms to read, 30000 ms to connect.
const tCorvaneApi::Opcoes kOpcoesPadrao{};

// Accepts a key only when stoll consumes every character: "12a" parses 12 with usado 2 against
// size 3 and is rejected. Empty, non-numeric or out-of-range text makes stoll throw, which lands
// on the same Error.
long long lerNumero(const std::string& chave) {
    try {
        std::size_t usado = 0;
        const long long numero = std::stoll(chave, &usado);
        if (usado == chave.size()) {
            return numero;
        }
    } catch (const std::exception&) {
    }
    throw Error("'" + chave + "' não é um valor inteiro válido");
}

// Only the date part of a parsed key is kept; text that does not parse raises instead of replaying
// with a default date.
db::DateTime lerData(const std::string& chave) {
    if (const auto data = db::DateTime::parseDateText(chave)) {
        return data->dateOnly();
    }
    throw Error("'" + chave + "' não é uma data válida");
}

// The textual form of a numeric key written to the log, which lerNumero later reads back during a
// replay.
std::string chaveNumero(long long id) {
    return std::to_string(id);
}

}  // namespace

// Delegates with the default timeouts.
tCorvaneApi::tCorvaneApi(db::Database& dataBase, http::TransferRunner& transferencias)
    : tCorvaneApi(dataBase, transferencias, kOpcoesPadrao) {}

tCorvaneApi::tCorvaneApi(db::Database& dataBase, http::TransferRunner& transferencias,
                         Opcoes opcoes)
    : FDataBase(dataBase),
      FTransferencias(transferencias),
      FOpcoes(opcoes),
      DMCorvaneAPI_(std::make_unique<TDMCorvaneAPI>(dataBase)),
      QBuscaRecurso(dataBase) {
    // Runs before the resource statement is prepared, so a bad port aborts construction; an
    // unregistered API leaves host and credentials empty.
    carregarConfiguracao();
    SQLBuscaRecurso =
        "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, "
        "R.STORED_PROCEDURE\n"
        "  FROM ZENTRO_MAT.INTEGRACAO_RECURSO R\n"
        " INNER JOIN ZENTRO_MAT.INTEGRACAO_API A ON A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API\n"
        " WHERE Upper(A.NOME) = 'CORVANEAPI'\n"
        "   AND R.NOME_RECURSO = :NOME_RECURSO";
    QBuscaRecurso.setText(SQLBuscaRecurso);
    // Only resolverIntegracao raises this flag, and only for the duration of one replay.
    FResolve = false;
}

tCorvaneApi::~tCorvaneApi() = default;

// ------------------------------------------------------------------ configuration

void tCorvaneApi::carregarConfiguracao() {
    db::Query configuracao(FDataBase);
    configuracao.setText(
        "SELECT SUBSTR(i.url, 1, INSTR(i.url, ':', 1, 2) - 1) host,\n"
        "       SUBSTR(i.url, INSTR(i.url, ':', 1, 2) + 1) porta,\n"
        "       i.usuario, i.senha\n"
        "  FROM ZENTRO_MAT.INTEGRACAO_API i\n"
        " WHERE i.NOME = 'CORVANEAPI'");
    configuracao.declareField("HOST", db::FieldType::Text);
    configuracao.declareField("PORTA", db::FieldType::Text);
    configuracao.open();
    if (configuracao.isEmpty()) {
        return;  // not registered: every call does nothing
    }
    // An empty result from lerPorta means the text after the second colon yields no port, and that
    // is fatal.
    const auto porta = lerPorta(configuracao.field("porta").asText());
    if (!porta) {
        throw Error("Porta de comunicação não detectada na url CorvaneAPI\" Por favor verifique");
    }
    FHost = configuracao.field("host").asText();
    FPorta = porta->porta;
    FCaminho = porta->caminho;
    FUsuario = configuracao.field("usuario").asText();
    FSenha = configuracao.field("senha").asText();
}

// Returns true and fills FServicoIdRecurso, FServico and FServicoHost when the resource exists. It
// returns false when the API itself is not registered, and raises when the API is registered but
// lacks this resource.
bool tCorvaneApi::buscarRecurso(const std::string& nome_recurso) {
    QBuscaRecurso.close();
    // The text must be restored because a previous miss left the API-only statement in this same
    // query.
    QBuscaRecurso.setText(SQLBuscaRecurso);
    QBuscaRecurso.param("NOME_RECURSO") = nome_recurso;
    QBuscaRecurso.open();
    if (!QBuscaRecurso.isEmpty()) {
        FServicoIdRecurso =
            static_cast<std::int32_t>(QBuscaRecurso.field("ID_INTEGRACAO_RECURSO").asInteger());
        FServico = QBuscaRecurso.field("STORED_PROCEDURE").asText();
        // The port goes into the address itself; any path after it comes before the
        // resource's own path.
        FServicoHost = FHost + ":" + std::to_string(FPorta) + FCaminho + FServico;
        return true;
    }
    // On a miss the procedure name is cleared, but the previous address and resource id are left
    // as they were.
    FServico.clear();
    QBuscaRecurso.close();
    QBuscaRecurso.setText(
        "SELECT A.ID_INTEGRACAO_API\n"
        "  FROM ZENTRO_MAT.INTEGRACAO_API A\n"
        " WHERE Upper(A.NOME) = 'CORVANEAPI'");
    QBuscaRecurso.open();
    // No CORVANEAPI row at all: the caller treats the call as not applicable and returns an empty
    // result.
    if (QBuscaRecurso.isEmpty()) {
        return false;
    }
    throw Error("Recurso " + nome_recurso +
                " não parametrizado na CorvaneAPI! Por forvor verifique");
}

void tCorvaneApi::definirModoOperacao(int modo) {
    // Any nonzero mode from the line means offline; only 0 means online.
    FModoOperacao = modo != 0 ? tModoOperacao::toffline : tModoOperacao::tonline;
}

// Looks up the contingency row by the line's id. No row, or a null id, leaves the member empty,
// which gravarLog turns into 0.
void tCorvaneApi::carregarContingencia(db::Query& query) {
    auto& contingencia = DMCorvaneAPI_->Q_CorvaneApi_Contingencia;
    reabrir(contingencia, "id_linha_producao", query.field("id_linha_producao").value());
    const db::Value id = contingencia.isEmpty()
                             ? db::Value()
                             : contingencia.field("id_corvaneapi_contingencia").value();
    FidCorvaneAPIContingencia =
        id.isNull() ? std::nullopt : std::optional<long long>(id.asInteger());
}

// An empty line query short-circuits, so the session check only ever sees a positioned row.
bool tCorvaneApi::linhaIntegra(db::Query& linha) {
    return !linha.isEmpty() && session::UtilizaIntegracaoCorvane(linha);
}

// ------------------------------------------------------------------ one call

std::string tCorvaneApi::gerarJson(const nlohmann::ordered_json& objeto) const {
    // Accented letters go as themselves; bytes that are not UTF-8 cannot stop a closing.
    return objeto.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// HTTP statuses of 400 and above, and transport errors, come back as text starting "Erro na
// requisição" followed directly by the procedure name with no separator. These texts are not
// exceptions, so they are stored as the returned JSON and judged by tratarRetorno.
std::string tCorvaneApi::executarRequisicao(http::Verb verbo, const std::string& corpo) {
    http::HttpRequest pedido;
    pedido.verb = verbo;
    pedido.url = FServicoHost;
    // A GET carries no body; the built JSON is only logged.
    if (verbo != http::Verb::Get) {
        pedido.body = corpo;
    }
    pedido.contentType("application/json");
    pedido.basicAuth = http::BasicCredentials{FUsuario, FSenha};
    pedido.connectTimeout = FOpcoes.tempoConexao;
    pedido.transferTimeout = FOpcoes.tempoLeitura;
    try {
        const http::HttpResponse resposta = FTransferencias.run(kServico, pedido);
        if (resposta.status >= 400) {
            return "Erro na requisição" + FServico + resposta.body;
        }
        return resposta.body;
    } catch (const http::TransportError& falha) {
        std::string texto = "Erro na requisição" + FServico + falha.what();
        if (falha.requestSent()) {
            // No answer to a request that went out: the service may hold it already.
            texto +=
                "\nA CorvaneAPI não respondeu e pode ter recebido os dados enviados; "
                "confira com o suporte antes de repetir a operação.";
        }
        return texto;
    }
}

// Writes one log row from the result. The pending-resolution flag is always written as 0.
void tCorvaneApi::gravarLog(const std::string& chave, const std::string& identificador,
                            const TResultado& resultado, std::int32_t id_recurso) {
    // A missing contingency becomes 0 and stays 0 in the member until carregarContingencia or
    // resolverIntegracao sets it again.
    if (!FidCorvaneAPIContingencia) {
        FidCorvaneAPIContingencia = 0;
    }
    auto& log = DMCorvaneAPI_->Q_InsereLog;
    log.param("p_id_integracao_recurso") = db::Value(static_cast<long long>(id_recurso));
    log.param("p_identificador") = identificador;
    log.param("p_chave") = chave;
    log.param("p_situacao") = resultado.situacaoIntegracao;
    log.param("p_jsonEnvio") = resultado.jsonEnvio;
    log.param("p_jsonRetorno") = resultado.jsonRetorno;
    log.param("p_mensagemRetorno") = resultado.mensagemRetorno;
    log.param("p_resolve_pendencia") = db::Value(0);
    log.param("p_id_corvaneapi_contingencia") = db::Value(*FidCorvaneAPIContingencia);
    log.exec();
}

// A fresh secret set is built from the current user and password on each call, so only these
// credentials are hidden.
std::string tCorvaneApi::semSenha(std::string texto) const {
    SegredosDoCliente segredos;
    segredos.lembraCredenciais(FUsuario, FSenha);
    return segredos.oculta(texto);
}

// When the resource lookup fails, nothing is built, sent or logged. Otherwise the body is built
// even offline, where jsonRetorno stays empty and tratarRetorno decides the outcome from the mode.
TResultado tCorvaneApi::executar(const Operacao& operacao, const std::string& chave,
                                 const std::function<nlohmann::ordered_json()>& montarCorpo) {
    if (!buscarRecurso(operacao.recurso)) {
        return {};
    }
    TResultado resultado;
    // The callback runs only after the lookup succeeds, so the data queries are not reopened for
    // an unregistered API.
    resultado.jsonEnvio = gerarJson(montarCorpo());
    if (FModoOperacao == tModoOperacao::tonline) {
        try {
            // The answer is stripped of credentials before it is stored, logged or raised.
            resultado.jsonRetorno =
                semSenha(executarRequisicao(operacao.verbo, resultado.jsonEnvio));
        } catch (const http::TransferCancelled&) {
            // The user gave up waiting: the row says so, and the command ends quietly.
            resultado.mensagemRetorno = "Comunicação com a CorvaneAPI cancelada pelo usuário";
            resultado.situacaoIntegracao = kFalhaNaExecucao;
            gravarLog(chave, operacao.identificador, resultado, FServicoIdRecurso);
            // The log row is written first, so a cancelled transfer still leaves a trace before
            // the exception propagates.
            throw;
        }
    }
    // FResolve tells tratarRetorno whether this is a replay of a logged call.
    resultado = tratarRetorno(resultado, FResolve, FModoOperacao);
    gravarLog(chave, operacao.identificador, resultado, FServicoIdRecurso);
    if (!resultado.result) {
        // A refusal never passes for success, even when the service says nothing.
        throw Error(!resultado.mensagemRetorno.empty()
                        ? resultado.mensagemRetorno
                        : "A CorvaneAPI não confirmou o recebimento (" + FServico +
                              ") e não informou o motivo.");
    }
    return resultado;
}

// ------------------------------------------------------------------ the six operations

TResultado tCorvaneApi::enviarEscalaAbate(const db::DateTime& data, const EscopoEscala& escopo) {
    // The identifier strings here and in the other five operations must match resolverIntegracao's
    // comparisons exactly, or a logged call can never be replayed. The date text becomes the key
    // that lerData parses back.
    return executar({"EscalaAbate", http::Verb::Put, "enviarEscalaAbate (Data Abate)"},
                    data.toDateText(), [&] {
                        auto& dm = *DMCorvaneAPI_;
                        // Both queries are reopened with the same date and scope, so the lots and
                        // their pens describe the same schedule.
                        reabrirEscala(dm.q_lote_abate, data, escopo);
                        reabrirEscala(dm.q_lote_abate_curral, data, escopo);
                        nlohmann::ordered_json corpo;
                        corpo["lote_abate"] = DataSetParaJSONArray(dm.q_lote_abate);
                        corpo["lote_abate_curral"] = DataSetParaJSONArray(dm.q_lote_abate_curral);
                        return corpo;
                    });
}

TResultado tCorvaneApi::excluirEscalaAbate(const db::DateTime& data) {
    // A withdrawal sends only the date, with its time part dropped.
    return executar({"EscalaAbate", http::Verb::Post, "excluirEscalaAbate (Data Abate)"},
                    data.toDateText(), [&] {
                        nlohmann::ordered_json corpo;
                        corpo["data_abate"] = dataJson(data.dateOnly());
                        return corpo;
                    });
}

TResultado tCorvaneApi::enviarPesagensAbate(long long id_lote_abate) {
    return executar({"PesagemAbate", http::Verb::Put, "enviarPesagensAbate (id_lote_abate)"},
                    chaveNumero(id_lote_abate), [&] {
                        auto& dm = *DMCorvaneAPI_;
                        // The same lot id filters all three queries, and each query becomes one
                        // array in the body.
                        const db::Value id(id_lote_abate);
                        reabrir(dm.q_lote_abate_cnpj, "id_lote_abate", id);
                        reabrir(dm.q_carcaca_pesagem_lote, "id_lote_abate", id);
                        reabrir(dm.q_carcaca_pesagem, "id_lote_abate", id);
                        nlohmann::ordered_json corpo;
                        corpo["cnpj"] = DataSetParaJSONArray(dm.q_lote_abate_cnpj);
                        corpo["lote_abate"] = DataSetParaJSONArray(dm.q_carcaca_pesagem_lote);
                        corpo["carcaca_pesagem"] = DataSetParaJSONArray(dm.q_carcaca_pesagem);
                        return corpo;
                    });
}

TResultado tCorvaneApi::excluirPesagensAbate(long long id_lote_abate) {
    return executar({"PesagemAbate", http::Verb::Post, "excluirPesagensAbate (id_lote_abate)"},
                    chaveNumero(id_lote_abate), [&] {
                        nlohmann::ordered_json corpo;
                        // A withdrawal of weighings sends only the lot id.
                        corpo["id_lote_abate"] = id_lote_abate;
                        return corpo;
                    });
}

TResultado tCorvaneApi::enviarRecebimento(long long id_ordem_compra_gado) {
    return executar({"Recebimento", http::Verb::Put, "enviarRecebimento (Ordem Compra Gado)"},
                    chaveNumero(id_ordem_compra_gado), [&] {
                        auto& dm = *DMCorvaneAPI_;
                        const db::Value id(id_ordem_compra_gado);
                        // The member names paired with their queries; ordered_json keeps this
                        // order in the body. Each query is reopened by the same order id.
                        const std::pair<const char*, db::Query*> membros[] = {
                            {"cnpj", &dm.Q_recebimento_cnpj},
                            {"recebimento", &dm.q_recebimento_gado},
                            {"recebimento_item", &dm.q_recebimento_gado_item},
                            {"recebimento_curral", &dm.q_recebimento_curral},
                            {"recebimento_pesagens", &dm.q_recebimento_balancao},
                            {"recebimento_npr", &dm.q_recebimento_nota_produtor},
                            {"recebimento_npr_item", &dm.q_recebimento_nota_produtor_item},
                        };
                        nlohmann::ordered_json corpo;
                        for (const auto& [membro, query] : membros) {
                            reabrir(*query, "id_ordem_compra_gado", id);
                            corpo[membro] = DataSetParaJSONArray(*query);
                        }
                        return corpo;
                    });
}

TResultado tCorvaneApi::excluirRecebimento(long long id_ordem_compra_gado) {
    return executar({"Recebimento", http::Verb::Post, "excluirRecebimento (Ordem Compra Gado)"},
                    chaveNumero(id_ordem_compra_gado), [&] {
                        auto& ordem = DMCorvaneAPI_->Q_OrdemCompraGado;
                        reabrir(ordem, "id_ordem_compra_gado", db::Value(id_ordem_compra_gado));
                        // The service's own id of the order; 0 when it has none.
                        const long long integracao =
                            ordem.isEmpty() ? 0
                                            : ordem.field("id_ordem_compra_integracao").asInteger();
                        nlohmann::ordered_json corpo;
                        corpo["id_ordem_compra_gado"] = integracao;
                        return corpo;
                    });
}

// ------------------------------------------------------------------ public entries

bool tCorvaneApi::integraEscalaAbate(const db::DateTime& data_abate, const EscopoEscala& escopo) {
    // Leaves Q_LinhaProducao positioned for the date and scope; the callers then read the mode and
    // the contingency from this same row.
    auto& linha = DMCorvaneAPI_->Q_LinhaProducao;
    reabrirEscala(linha, data_abate.dateOnly(), escopo);
    return linhaIntegra(linha);
}

void tCorvaneApi::verificarEscalaAbate(const db::DateTime& data_abate, const EscopoEscala& escopo) {
    // Only the lookup's raise matters here: it reports a registered API that lacks the schedule
    // resource. Nothing is sent or logged.
    if (integraEscalaAbate(data_abate, escopo)) {
        buscarRecurso("EscalaAbate");
    }
}

TResultado tCorvaneApi::integrarEscalaAbate(const db::DateTime& data_abate, tOperacao operacao,
                                            const EscopoEscala& escopo) {
    // The date is normalized once, so the integration check and the operation both use the same
    // day.
    const db::DateTime data = data_abate.dateOnly();
    if (!integraEscalaAbate(data, escopo)) {
        return {};
    }
    auto& linha = DMCorvaneAPI_->Q_LinhaProducao;
    // The mode and the contingency must come from the line reopened just above, before any
    // operation runs.
    definirModoOperacao(session::ModoOperacaoIntegracao(linha));
    carregarContingencia(linha);
    return operacao == tOperacao::tInsere ? enviarEscalaAbate(data, escopo)
                                          : excluirEscalaAbate(data);
}

TResultado tCorvaneApi::integrarPesagensAbate(long long id_lote_abate,
                                              const db::DateTime& data_abate, tOperacao operacao) {
    // The empty scope checks every line of the date, not one company or line.
    if (!integraEscalaAbate(data_abate, {})) {
        return {};
    }
    auto& linha = DMCorvaneAPI_->Q_LinhaProducao;
    definirModoOperacao(session::ModoOperacaoIntegracao(linha));
    carregarContingencia(linha);
    return operacao == tOperacao::tInsere ? enviarPesagensAbate(id_lote_abate)
                                          : excluirPesagensAbate(id_lote_abate);
}

TResultado tCorvaneApi::integrarRecebimentoGado(long long id_ordem_compra_gado,
                                                tOperacao operacao) {
    // The line comes from the purchase order, not from a date.
    auto& linha = DMCorvaneAPI_->Q_LinhaProducaoOrdemCompra;
    reabrir(linha, "id_ordem_compra_gado", db::Value(id_ordem_compra_gado));
    if (!linhaIntegra(linha)) {
        return {};
    }
    // Both sending and withdrawing require the order's integration id.
    if (linha.field("id_ordem_compra_integracao").isNull()) {
        throw Error("Ordem de Compra Integração não Informada!");
    }
    definirModoOperacao(session::ModoOperacaoIntegracao(linha));
    carregarContingencia(linha);
    return operacao == tOperacao::tInsere ? enviarRecebimento(id_ordem_compra_gado)
                                          : excluirRecebimento(id_ordem_compra_gado);
}

// Replays the logged call with the stored contingency, forced online. An empty log row, another
// API or an unknown identifier leave the result empty.
TResultado tCorvaneApi::resolverIntegracao(long long id_log) {
    auto& log = DMCorvaneAPI_->q_log_integracao;
    reabrir(log, "id_integracao_log", db::Value(id_log));
    // Runs on success and on any exception: it reopens the log query to refresh its rows and
    // clears FResolve.
    const auto fim = [&] {
        log.close();
        log.open();
        FResolve = false;
    };
    TResultado resultado;
    try {
        const db::Value contingencia =
            log.isEmpty() ? db::Value() : log.field("id_corvaneapi_contingencia").value();
        FidCorvaneAPIContingencia = contingencia.isNull()
                                        ? std::nullopt
                                        : std::optional<long long>(contingencia.asInteger());
        FModoOperacao = tModoOperacao::tonline;
        FResolve = true;
        // Empty when no log row was found, so the identifier and key fields are only read from a
        // row that exists.
        std::string nomeApi = log.isEmpty() ? std::string() : log.field("nomeAPI").asText();
        for (char& c : nomeApi) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (nomeApi == kApi) {
            const std::string identificador = log.field("identificador").asText();
            const std::string chave = log.field("chave").asText();
            if (identificador == "enviarRecebimento (Ordem Compra Gado)") {
                resultado = enviarRecebimento(lerNumero(chave));
            } else if (identificador == "excluirRecebimento (Ordem Compra Gado)") {
                resultado = excluirRecebimento(lerNumero(chave));
            } else if (identificador == "enviarEscalaAbate (Data Abate)") {
                // The log keeps the date only: the date's whole schedule goes again.
                resultado = enviarEscalaAbate(lerData(chave), {});
            } else if (identificador == "excluirEscalaAbate (Data Abate)") {
                resultado = excluirEscalaAbate(lerData(chave));
            } else if (identificador == "enviarPesagensAbate (id_lote_abate)") {
                resultado = enviarPesagensAbate(lerNumero(chave));
            } else if (identificador == "excluirPesagensAbate (id_lote_abate)") {
                resultado = excluirPesagensAbate(lerNumero(chave));
            }
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
    return resultado;
}

}  // namespace zentro::integrations
