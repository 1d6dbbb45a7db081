/*
 * Asks an outside monitoring service about the farms of the purchase orders on a slaughter
 * schedule, and keeps each request and its answer in a monitoring request row per order and farm.
 * executar walks the schedule rows and, for each new order, handles the order's farm and, when
 * different, the reception's farm. processaFazenda reopens the stored request for that order and
 * farm. When it is still open (state 0 or 1), it refreshes it by its request id; otherwise it
 * files a new one. A row is written and committed only when the service answered. The optional
 * antes_ and depois_ listeners hear each farm before the call and after it.
 */
#include "schedule/SolicitacaoMonitoramento.h"

#include "integrations/U_NicePlanetAPI.h"
#include "session/ServerLookups.h"

namespace zentro::schedule {
namespace {

using integrations::niceplanet::TMonitoramento;
using integrations::niceplanet::tNicePlanetAPI;

// A null field reads as an empty string.
std::string texto(db::DataSet& dataSet, const char* field) {
    const db::Value value = dataSet.field(field).value();
    return value.isNull() ? std::string() : value.asText();
}

// A null field reads as 0.
long long inteiro(db::DataSet& dataSet, const char* field) {
    const db::Value value = dataSet.field(field).value();
    return value.isNull() ? 0 : value.asInteger();
}

// The verdict is a short whole number (the client reads no other as a verdict).
db::Value estado(const std::string& status) {
    // std::stoll reads the leading number, so "2" gives 2. A text without a leading number makes
    // it throw, and the exception leaves executar.
    return db::Value(std::stoll(status));
}

// These four are the states the code tells apart: 0 and 1 count as open, 2 carries a verdict and 3
// prefers the service's message.
bool situacaoConhecida(const std::string& status) {
    return status == "0" || status == "1" || status == "2" || status == "3";
}

// A request the service accepted is kept whatever state it named: an unknown state is kept
// as open, so that the next run reads it back instead of filing another request.
db::Value estadoNovaSolicitacao(const std::string& status) {
    // An unknown state such as "7" is stored as 0, which aberta then reads as open.
    return db::Value(situacaoConhecida(status) ? std::stoll(status) : 0LL);
}

db::Value dataHora(const std::optional<db::DateTime>& when) {
    return when ? db::Value(*when) : db::Value();
}

// No stored row, or a null state, counts as not open, so the next step files a new request.
bool aberta(db::DataSet& requisicao) {
    if (requisicao.isEmpty()) {
        return false;
    }
    const db::Value situacao = requisicao.field("situacao_solicitacao").value();
    return !situacao.isNull() && (situacao.asInteger() == 0 || situacao.asInteger() == 1);
}

// Rows are written at once: each answer is committed on its own.
void grava(db::Query& requisicao) {
    // post ends the edit or insert before applyUpdates sends the row, so the row is committed in
    // that order.
    requisicao.post();
    requisicao.applyUpdates();
}

void escreveResposta(db::DataSet& r, const TMonitoramento& m) {
    r.field("situacao_solicitacao").setValue(estadoNovaSolicitacao(m.status_solicitacao));
    r.field("descricao_solicitacao").setValue(m.status_solicitacao_descricao);
    r.field("id_solicitacao").setValue(m.idSolicitacao);
    r.field("mensagem").setValue(m.smessage);
}

// A refresh is written only from what the service answered: its request's state, and, for an
// answered request, its verdict too. Anything less leaves the stored request open as it was.
bool atualizacaoRespondida(const TMonitoramento& m) {
    // With the request read and state "1", the answer is written. With state "2" but no verdict
    // read, it returns false and the row stays as stored.
    return m.solicitacaoLida && (m.status_solicitacao != "2" || m.monitoramentoLido);
}

// What the planner reads about a farm whose answer was stored.
std::string resumo(const TMonitoramento& m) {
    // The checks run in order. State "2" with an empty verdict text falls through, and being a
    // known state that is not "3", it returns the request's description.
    if (m.status_solicitacao == "2" && !m.status_monitoramento_descricao.empty()) {
        return m.status_monitoramento_descricao;
    }
    if (!situacaoConhecida(m.status_solicitacao)) {
        return "Situação de solicitação não reconhecida: \"" + m.status_solicitacao + "\"";
    }
    if (m.status_solicitacao == "3" && !m.smessage.empty()) {
        return m.smessage;
    }
    return m.status_solicitacao_descricao;
}

}  // namespace

SolicitacaoMonitoramento::SolicitacaoMonitoramento(db::Database& database,
                                                   EscalaAbateQueries& queries,
                                                   http::TransferRunner& runner)
    : database_(database), queries_(queries), runner_(runner) {}

void SolicitacaoMonitoramento::Q_OrdemCompraMonitoramentoAfterInsert(db::DataSet& requisicao,
                                                                     long long ordem) {
    requisicao.field("id_ordem_compra_monitoramento")
        .setValue(
            session::ProximoSequencial(database_, "zentro_pec.sq_ordem_compra_monitoramento"));
    requisicao.field("id_ordem_compra_gado").setValue(ordem);
    requisicao.field("usuario_solicitacao").setValue(session::UsuarioBanco(database_));
    requisicao.field("situacao_monitoramento").setValue(0);
}

std::vector<FazendaMonitorada> SolicitacaoMonitoramento::executar(db::DataSet& escala,
                                                                  long long empresa) {
    // The parameter row is reopened for the company before reading the unit code; with no row, the
    // unit is empty.
    queries_.reopenParametroOrdemCompra(empresa);
    db::Query& parametros = queries_.Q_ParametroOrdemCompra();
    const std::string unidade =
        parametros.isEmpty() ? std::string() : texto(parametros, "NICEPLANET_CODIGO_UNIDADE");

    tNicePlanetAPI cliente(database_, runner_);
    std::vector<FazendaMonitorada> fazendas;
    // Whatever happens, the request rows are read again afresh.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.close(); }
    } fecha{queries_.Q_OrdemCompraMonitoramento()};

    // A null order id reads as 0 and equals this starting value, so such rows are skipped.
    long long anterior = 0;
    for (escala.first(); !escala.eof(); escala.next()) {
        const long long ordem = inteiro(escala, "ID_ORDEM_COMPRA_GADO");
        // Only adjacent repeats are skipped: an order that comes back after another order is
        // handled again.
        if (ordem == anterior) {
            continue;
        }
        anterior = ordem;
        const std::string prioridade = texto(escala, "PRIORIDADE_SOLICITACAO");
        const long long fazenda = inteiro(escala, "ID_PROPRIEDADE_RURAL");
        // The observation (a single space here, empty for the reception's farm) reaches the
        // service only when refreshing; a new request always passes an empty one.
        fazendas.push_back(processaFazenda(cliente, unidade, ordem, fazenda,
                                           texto(escala, "NUMERO_CAR"), " ", prioridade));
        const long long recebimento = inteiro(escala, "ID_PROPRIEDADE_RURAL_RECEB");
        // The reception's farm only when it is another farm: the same farm is asked once.
        if (recebimento != 0 && recebimento != fazenda) {
            fazendas.push_back(processaFazenda(cliente, unidade, ordem, recebimento,
                                               texto(escala, "NUMERO_CAR_RECEB"), "", prioridade));
        }
    }
    return fazendas;
}

FazendaMonitorada SolicitacaoMonitoramento::processaFazenda(
    tNicePlanetAPI& cliente, const std::string& unidade, long long ordem, long long fazenda,
    const std::string& car, const std::string& observacao, const std::string& prioridade) {
    queries_.reopenOrdemCompraMonitoramento(ordem, fazenda);
    db::Query& requisicao = queries_.Q_OrdemCompraMonitoramento();
    // atualizacao holds whether the stored request is open; gravada stays false until a row is
    // written.
    FazendaMonitorada f{ordem, fazenda, car, aberta(requisicao), false, {}, {}};
    cliente.setRotulo("NicePlanet - fazenda " + std::to_string(fazenda) +
                      (car.empty() ? std::string() : " (CAR " + car + ")"));
    if (antes_) {
        antes_(f);
    }
    const std::string idOrdem = std::to_string(ordem);
    const std::string idFazenda = std::to_string(fazenda);
    // A refresh sends the stored request id so the service answers for that request.
    if (f.atualizacao) {
        f.idSolicitacao = texto(requisicao, "id_solicitacao");
        const TMonitoramento m = cliente.obterMonitoramento(
            car, unidade, idOrdem, f.idSolicitacao, false, prioridade, observacao, idFazenda);
        // Until a stored answer replaces it, the message is the service's text, or else its state
        // description.
        f.mensagem = m.smessage.empty() ? m.status_solicitacao_descricao : m.smessage;
        if (atualizacaoRespondida(m)) {
            requisicao.edit();
            escreveResposta(requisicao, m);
            // Only an answered request ("2") stores the conclusion date, the monitoring id and its
            // verdict.
            if (m.status_solicitacao == "2") {
                requisicao.field("data_conclusao").setValue(dataHora(m.data_conclusao));
                requisicao.field("id_monitoramento").setValue(m.monitoramento);
                requisicao.field("situacao_monitoramento").setValue(estado(m.status_monitoramento));
                requisicao.field("descricao_monitoramento")
                    .setValue(m.status_monitoramento_descricao);
            }
            grava(requisicao);
            f.gravada = true;
            f.mensagem = resumo(m);
        }
    } else {
        // Files a new request by sending an empty request id.
        const TMonitoramento m =
            cliente.obterMonitoramento(car, unidade, idOrdem, "", false, prioridade, "", idFazenda);
        f.idSolicitacao = m.idSolicitacao;
        f.mensagem = m.smessage.empty() ? m.status_solicitacao_descricao : m.smessage;
        // Only a request the service accepted (it gave it a number) is kept.
        if (m.solicitacaoLida && !m.idSolicitacao.empty()) {
            requisicao.insert();
            Q_OrdemCompraMonitoramentoAfterInsert(requisicao, ordem);
            escreveResposta(requisicao, m);
            requisicao.field("data_solicitacao").setValue(session::DataHoraServidor(database_));
            requisicao.field("id_propriedade_rural").setValue(fazenda);
            grava(requisicao);
            f.gravada = true;
            f.mensagem = resumo(m);
        }
    }
    // depois_ is called whether or not a row was written.
    if (depois_) {
        depois_(f);
    }
    return f;
}

}  // namespace zentro::schedule
