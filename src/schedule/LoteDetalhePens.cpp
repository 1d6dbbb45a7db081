/*
 * Allocates pens to a slaughter lot and releases them. Three queries list the pens free for the
 * lot's purchase order, the pens already in the lot and a total, and the two button commands move
 * a pen between the first two lists. An allocation checks the billing release, saves pending
 * edits, checks the reception closing, fixes the lot's number and origin, checks its destination,
 * saves the lot through grava_ and only then binds the pen; a release checks only the billing
 * release. Each move runs in one transaction with the price recalculation and ends by rereading
 * the lists. Refusals show their message, if any, and end with the silent abort.
 */
#include "schedule/LoteDetalhePens.h"

#include <QString>
#include <QStringList>
#include <exception>

#include "framework/SaveConflicts.h"
#include "platform/db/Database.h"
#include "platform/db/RowConflictError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "schedule/LoteDetalheSql.h"
#include "session/ServerLookups.h"

namespace zentro::schedule {
namespace {

const QString kAtencao = QStringLiteral("Atenção");

// A null number read from a row counts as 0 and a null text as empty.
long long number(db::DataSet& row, const char* field) {
    return row.field(field).asInteger();
}

std::string text(db::DataSet& row, const char* field) {
    return row.field(field).asText();
}

long long parametro(db::DataSet& parametros, const char* field) {
    // A closed or empty parameters set, or a missing field, reads as 0, so each switch is off
    // unless it is stored.
    if (!parametros.active() || parametros.isEmpty()) {
        return 0;
    }
    const auto found = parametros.findField(field);
    return found ? found->asInteger() : 0;
}

// An allocation saves the lot before it binds the pen: a pen another workstation took
// leaves the lot saved without it.
const framework::ConflictTexts& alocacaoConflictTexts() {
    // The texts are built once and shared by every allocation.
    static const framework::ConflictTexts texts{
        QStringLiteral("A escala está sendo alterada em outra estação de trabalho. O lote foi "
                       "gravado, mas o curral não foi alocado; tente novamente em instantes."),
        QStringLiteral("O lote foi gravado, mas o curral não foi alocado: ele foi alocado ou "
                       "liberado em outra estação de trabalho. Escolha outro curral."),
        QStringLiteral("O lote foi gravado, mas o curral não foi alocado: ele não existe mais. "
                       "Escolha outro curral.")};
    return texts;
}

bool editing(const db::DataSet& row) {
    return row.state() == db::DataSet::State::Edit || row.state() == db::DataSet::State::Insert;
}

}  // namespace

LoteDetalhePens::LoteDetalhePens(db::Database& database, ui::DialogService& dialogs,
                                 LoteDetalheContexto contexto, Grava grava)
    : database_(database),
      dialogs_(dialogs),
      contexto_(std::move(contexto)),
      grava_(std::move(grava)),
      disponivel_(database),
      alocado_(database),
      total_(database) {
    // The statements are set once here; AtivaQuery only rebinds and reopens them.
    disponivel_.setSql(loteDetalheSql::curralDisponivel());
    alocado_.setSql(loteDetalheSql::curralAlocado());
    total_.setSql(loteDetalheSql::total());
}

void LoteDetalhePens::AtivaQuery() {
    db::Query& lote = contexto_.lote;
    disponivel_.close();
    // Free pens are keyed by the company and the lot's purchase order; the allocated list and the
    // total are keyed by the lot itself, 0 while it has no key.
    disponivel_.param("codigo_empresa") = db::Value(contexto_.empresa());
    disponivel_.param("id_ordem_compra_gado") = db::Value(number(lote, "ID_ORDEM_COMPRA_GADO"));
    disponivel_.open();
    const db::Value loteAbate(number(lote, "ID_LOTE_ABATE"));
    alocado_.close();
    alocado_.param("LOTE_ABATE") = loteAbate;
    alocado_.open();
    total_.close();
    total_.param("LOTE_ABATE") = loteAbate;
    total_.open();
    // The screen is told only after all three lists are open, so the two flags it receives agree
    // with each other.
    if (onListasAtualizadas_) {
        onListasAtualizadas_(temDisponiveis(), temAlocados());
    }
}

void LoteDetalhePens::SpeedButton1Click() {
    // With no free pen selected, the command ends without a message.
    if (!temDisponiveis()) {
        ui::silentAbort();
    }
    // A lot released for billing is refused before any pending edit is saved.
    requireNotReleased();
    saveIfEditing();
    requireReceptionClosed();
    db::Query& lote = contexto_.lote;
    // A lot that already has a number keeps it; a lot whose number is 0 or null gets the one
    // NumeroLote computes for the selected free pen.
    const db::Value numero = number(lote, "NUMERO_LOTE") != 0
                                 ? db::Value(number(lote, "NUMERO_LOTE"))
                                 : NumeroLote(disponivel_);
    // The lot's first pen sets its traced flag (1 only when the pen's value is 1) and its number;
    // each later pen must instead match the selected allocated pen.
    if (!temAlocados()) {
        editLot();
        lote.field("RASTREADO").setValue(db::Value(number(disponivel_, "RASTREADO") == 1 ? 1 : 0));
        acceptNumber(numero);
    } else {
        requireSameOrigin(numero);
    }
    // Destination is checked after the first pen may have set RASTREADO, so a traced first pen
    // already demands SIGLA.
    requireDestination();
    grava_();
    movePen(loteDetalheSql::alocaCurral(), disponivel_,
            {{"lote_abate", db::Value(number(contexto_.lote, "ID_LOTE_ABATE"))},
             {"lote_abate_curral", db::Value(number(disponivel_, "ID_LOTE_ABATE_CURRAL"))}},
            alocacaoConflictTexts());
    // The situation is taken from the refreshed allocated list, after the move has been committed.
    takeSituation();
}

void LoteDetalhePens::SpeedButton3Click() {
    if (!temAlocados()) {
        ui::silentAbort();
    }
    requireNotReleased();
    movePen(loteDetalheSql::liberaCurral(), alocado_,
            {{"lote_abate_curral", db::Value(number(alocado_, "ID_LOTE_ABATE_CURRAL"))}},
            framework::commandConflictTexts());
}

bool LoteDetalhePens::LoteLiberadoFaturamento(const db::Value& lote) {
    db::Query query(database_);
    query.setSql(loteDetalheSql::loteLiberadoFaturamento());
    query.param("ID_LOTE_ABATE") = db::Value(lote.asInteger());
    query.open();
    // A count of 0 or less means not released, and nothing is shown.
    if (query.field("Liberado").asInteger() <= 0) {
        return false;
    }
    dialogs_.messageBox(
        QStringList{QStringLiteral("ATENÇÃO!"), QString(),
                    QStringLiteral("Este lote já foi liberado para o Faturamento."),
                    QStringLiteral("Para alterar a Alocação de Currais, desfaça a Liberação no "
                                   "programa de Ordem de Compra"),
                    QStringLiteral("Detalhes da Ordem de Compra, Aba Lote Abate, Grupo Preços "
                                   "do Lote")}
            .join('\n'),
        kAtencao, ui::DialogIcon::Warning);
    return true;
}

db::Value LoteDetalhePens::NumeroLote(db::DataSet& curral) {
    db::Query& lote = contexto_.lote;
    db::Query query(database_);
    query.setSql(loteDetalheSql::numeroLote());
    query.param("id_ordem_compra") = db::Value(number(lote, "ID_ORDEM_COMPRA_GADO"));
    query.param("pecuarista") = db::Value(number(curral, "PECUARISTA_RECEBIMENTO"));
    query.param("id_propriedade_rural") = db::Value(number(curral, "ID_PROPRIEDADE_RURAL"));
    query.param("situacao_lote") = db::Value(text(curral, "SITUACAO"));
    query.param("numero_lote") = db::Value(number(lote, "NUMERO_LOTE"));
    // When traced and untraced cattle may share a lot, the traced flag is passed as null.
    query.param("rastreado") =
        misturaRastreado() ? db::Value() : db::Value(number(curral, "RASTREADO"));
    query.param("id_lote_abate") = db::Value(number(lote, "ID_LOTE_ABATE"));
    // The lot's date is passed as stored, null included.
    query.param("data_abate") = lote.field("DATA").value();
    query.open();
    return query.field("numero_lote").value();
}

void LoteDetalhePens::AtualizaPreco() {
    db::Query& lote = contexto_.lote;
    db::Query block(database_);
    block.setSql(loteDetalheSql::atualizaPreco());
    block.param("p_id_lote_abate") = db::Value(number(lote, "ID_LOTE_ABATE"));
    block.param("peso_morto") = db::Value(lote.field("PESO_MORTO").asFloat());
    block.param("id_linha_producao") = db::Value(number(lote, "ID_LINHA_PRODUCAO"));
    block.exec();
}

// An empty answer adds nothing, so the text never ends in a dangling separator.
std::string LoteDetalhePens::ObservacoesCurrais(const db::Value& ordem) {
    db::Query query(database_);
    query.setSql(loteDetalheSql::observacoesCurrais());
    query.param("id_ordem_compra_gado") = db::Value(ordem.asInteger());
    query.open();
    std::string joined;
    for (query.first(); !query.eof(); query.next()) {
        const std::string answer = query.field("observacao").asText();
        if (answer.empty()) {
            continue;
        }
        // Answers "a", "" and "b" give "a, b".
        joined += joined.empty() ? answer : ", " + answer;
    }
    return joined;
}

void LoteDetalhePens::PreencheObservacoes() {
    db::Query& lote = contexto_.lote;
    // Observations are filled only while the lot is being edited and its field is still null; any
    // stored text, even after the user cleared it, is kept.
    if (!editing(lote) || !lote.field("OBSERVACOES").isNull()) {
        return;
    }
    const QString observacoes =
        QString::fromStdString(ObservacoesCurrais(lote.field("ID_ORDEM_COMPRA_GADO").value()))
            .trimmed();
    // The trimmed text is stored even when it is empty, which leaves the field no longer null.
    lote.field("OBSERVACOES").setValue(db::Value(observacoes.toStdString()));
}

void LoteDetalhePens::requireNotReleased() {
    if (LoteLiberadoFaturamento(contexto_.lote.field("ID_LOTE_ABATE").value())) {
        ui::silentAbort();
    }
}

void LoteDetalhePens::requireReceptionClosed() {
    // Refused only when the parameter is exactly 1 and the selected free pen's reception has no
    // closing date.
    if (parametro(contexto_.parametros, "OBRIGATORIO_FECHAR_REC_GADO") == 1 &&
        disponivel_.field("DATA_FECHAMENTO").isNull()) {
        dialogs_.messageBox(QStringLiteral("ATENÇÃO!\n\nO Recebimento Gado deste Lote ainda não "
                                           "foi fechado. Por favor feche-o antes de alocá-lo para "
                                           "o abate."),
                            kAtencao, ui::DialogIcon::Warning);
        ui::silentAbort();
    }
}

// The pen is compared with the selected allocated pen only.
void LoteDetalhePens::requireSameOrigin(const db::Value& numero) {
    const bool mistura = misturaRastreado();
    // Only the current rows of the two lists are compared: owner, farm, situation and, unless
    // mixing is allowed, the traced flag.
    const bool same =
        number(disponivel_, "PECUARISTA_RECEBIMENTO") ==
            number(alocado_, "PECUARISTA_RECEBIMENTO") &&
        number(disponivel_, "ID_PROPRIEDADE_RURAL") == number(alocado_, "ID_PROPRIEDADE_RURAL") &&
        text(disponivel_, "SITUACAO") == text(alocado_, "SITUACAO") &&
        (mistura || number(disponivel_, "RASTREADO") == number(alocado_, "RASTREADO"));
    if (!same) {
        dialogs_.information(
            mistura ? QStringLiteral("Operação não permitida! Verifique se o proprietário e "
                                     "Propriedade Rural são os mesmos!")
                    : QStringLiteral("Operação não permitida! Verifique se o proprietário e "
                                     "Propriedade Rural são os mesmos, ou se está tentando "
                                     "alocar Gado Rastreado e não Rastreado no mesmo lote!"));
        ui::silentAbort();
    }
    editLot();
    acceptNumber(numero);
}

void LoteDetalhePens::requireDestination() {
    db::Query& lote = contexto_.lote;
    // The destination is required for a traced lot, or for every lot when the traceability setting
    // is 1.
    const bool required =
        number(lote, "RASTREADO") == 1 ||
        session::ValorConfiguracao(database_, "UTILIZA_RASTREABILIDADE").asInteger() == 1;
    if (required && text(lote, "SIGLA").empty()) {
        dialogs_.warning(
            QStringLiteral("Atenção! Operação não permitida, para lotes rastreados "
                           "é obrigatório informar a procedência."));
        ui::silentAbort();
    }
}

void LoteDetalhePens::acceptNumber(const db::Value& numero) {
    contexto_.lote.field("NUMERO_LOTE").setValue(numero);
    // The screen is told after each number is set, including a number the lot already had.
    if (onOrdemFixada_) {
        onOrdemFixada_();
    }
}

// The pen statement and the price recalculation are one transaction: the price block's
// own commit ends it, and a failure of either leaves the pens and the prices as they
// were. A pen that another workstation moved or deleted since the lists were read, or a
// lot it deleted, is refused there; a busy database met after the block's commit says
// that the move was kept. The lists are refreshed in every case, so they show the
// database; after a failure the command's own message is the one told.
void LoteDetalhePens::movePen(const std::vector<std::string>& statement, db::DataSet& list,
                              const db::Bindings& values,
                              const framework::ConflictTexts& conflicts) {
    // The failure path rereads the lists and rethrows; the success path rereads them after the
    // commit, outside the try.
    try {
        framework::withConflictMessages(
            dialogs_, database_,
            [&] {
                db::TransactionGuard transaction(database_);
                // The pen and the lot are rechecked inside the transaction, just before the
                // update.
                requirePenAsListed(list);
                db::Query update(database_);
                update.setSql(statement);
                for (const auto& [name, value] : values) {
                    update.param(name) = value;
                }
                // An update that touches no row means the pen row is gone, and it is reported as
                // deleted.
                if (update.exec() == 0) {
                    throw db::RowConflictError(db::RowConflictError::Kind::Deleted, update.text());
                }
                AtualizaPreco();
                transaction.commit();
            },
            conflicts);
    } catch (...) {
        // releAposFalha swallows its own errors, so the command's original exception is the one
        // rethrown.
        releAposFalha();
        throw;
    }
    AtivaQuery();
}

void LoteDetalhePens::releAposFalha() noexcept {
    try {
        AtivaQuery();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the command's failure is reported
    }
}

// The pen is still in the lot the list showed it in (none for a free pen), and the lot
// being edited still exists.
void LoteDetalhePens::requirePenAsListed(db::DataSet& list) {
    db::Query pen(database_);
    pen.setSql(loteDetalheSql::loteDoCurral());
    pen.param("lote_abate_curral") = db::Value(number(list, "ID_LOTE_ABATE_CURRAL"));
    pen.open();
    if (pen.isEmpty()) {
        throw db::RowConflictError(db::RowConflictError::Kind::Deleted, pen.text());
    }
    // A pen whose lot differs from the one its list row showed was allocated or released elsewhere
    // since the lists were read.
    if (!(pen.field("ID_LOTE_ABATE").value() == list.field("ID_LOTE_ABATE").value())) {
        throw db::RowConflictError(db::RowConflictError::Kind::Changed, pen.text());
    }
    db::Query lote(database_);
    lote.setSql(loteDetalheSql::loteExiste());
    lote.param("id_lote_abate") = db::Value(number(contexto_.lote, "ID_LOTE_ABATE"));
    lote.open();
    // The lot being edited is checked last, after the pen.
    if (lote.isEmpty()) {
        throw db::RowConflictError(db::RowConflictError::Kind::Deleted, lote.text());
    }
}

void LoteDetalhePens::takeSituation() {
    // With no allocated pen the lot's situation is left alone.
    if (!temAlocados()) {
        return;
    }
    // Only the first allocated pen's situation counts; a null one leaves the lot unchanged, and
    // any other value is set on the lot and saved again.
    alocado_.first();
    const db::Value situacao = alocado_.field("SITUACAO").value();
    if (situacao.isNull()) {
        return;
    }
    editLot();
    contexto_.lote.field("SITUACAO_LOTE").setValue(situacao);
    grava_();
}

void LoteDetalhePens::editLot() {
    if (!editing(contexto_.lote)) {
        contexto_.lote.edit();
    }
}

void LoteDetalhePens::saveIfEditing() {
    if (editing(contexto_.lote)) {
        grava_();
    }
}

bool LoteDetalhePens::misturaRastreado() {
    // Any nonzero value allows traced and untraced pens in one lot.
    return parametro(contexto_.parametros, "incluir_rastreado_mesmo_lote") != 0;
}

}  // namespace zentro::schedule
