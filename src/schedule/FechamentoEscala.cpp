/*
 * Closes a day's slaughter schedule for one company and line, or undoes that closing, and keeps
 * two outside services in step: the maker's API and, when registered, the traceability service.
 * Each command first checks the day's state and asks for confirmation. It then runs its registry
 * checks, and finally runs its database block and the sends inside one transaction, which
 * emTransacao commits only when the work reports success. The day's state is read again inside
 * that transaction. Every refusal shows its message and ends the command through ui::silentAbort.
 */
#include "schedule/FechamentoEscala.h"

#include <stdexcept>

#include <QStringList>

#include "framework/SaveConflicts.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "schedule/EscalaAbateSql.h"
#include "session/ModuleSettings.h"

namespace zentro::schedule {

const QString FechamentoEscala::kConfirmaFechar =
    QStringLiteral("Deseja fechar a escala de abate de %1 ?");
const QString FechamentoEscala::kConfirmaDesfazer =
    QStringLiteral("Deseja desfazer o fechamento da escala de abate de %1 ?");
const QString FechamentoEscala::kCarcacasPesadas = QStringLiteral(
    "ATENÇAO: A Escala será fechada, mas a sequencia de número de lotes não será refeita porque "
    "já possui cabeças abatidas!");
const QString FechamentoEscala::kLotesForaDeSequencia =
    QStringLiteral("ATENÇÃO: É necessário que os lotes de mesmo número fiquem na sequência! ");
const QString FechamentoEscala::kEscalaIntegrada = QStringLiteral(
    "Atenção! Não é possível reabrir a Escala de Abate pois a mesma foi originada da API de "
    "Integração.");
const QString FechamentoEscala::kFalhaEcoTrace = QStringLiteral(
    "Não foi possível fechar a Escala de Abate porque houve falha na comunicação! Por favor, "
    "contacte o Setor de TI!");
const QString FechamentoEscala::kTituloEcoTrace = QStringLiteral("Ecotrace");
const QString FechamentoEscala::kSemLotes = QStringLiteral(
    "A escala de abate de %1 não tem lotes nesta empresa e linha; nada foi enviado nem gravado.");
const QString FechamentoEscala::kJaFechada =
    QStringLiteral("A escala de abate de %1 já está fechada; nada foi enviado nem gravado.");
const QString FechamentoEscala::kNaoFechada =
    QStringLiteral("A escala de abate de %1 não está fechada; não há fechamento a desfazer.");
const QString FechamentoEscala::kRetiradaDoDia =
    QStringLiteral("A escala de %1 de todas as linhas será retirada da API de Integração.");
const QString FechamentoEscala::kRenumeracaoGravada = QStringLiteral(
    "A escala está sendo alterada em outra estação de trabalho. A renumeração dos lotes foi "
    "gravada, mas a escala não foi fechada; feche-a novamente em instantes.");
const QString FechamentoEscala::kLinhasFechadas =
    QStringLiteral("Continuam fechadas aqui as linhas: %1.");

FechamentoEscala::FechamentoEscala(db::Database& database, ui::DialogService& dialogs,
                                   ClientesFechamento clientes, ScheduleSelection selecao,
                                   Opcoes opcoes)
    : database_(database),
      dialogs_(dialogs),
      clientes_(clientes),
      selecao_(selecao),
      opcoes_(std::move(opcoes)),
      queries_(database) {
    // Both outside-service clients are required at construction. The date is cut to its day so
    // every query and send uses the same day. A missing send limit is taken from the module
    // settings.
    if (clientes_.corvaneAPI == nullptr || clientes_.ecoTrace == nullptr) {
        throw std::invalid_argument("FechamentoEscala: an outside-service client is missing");
    }
    selecao_.date = selecao_.date.dateOnly();
    if (!opcoes_.limiteEnvios) {
        opcoes_.limiteEnvios = session::ModuleSettings::load().closingTimeout();
    }
}

QString FechamentoEscala::dataTexto() const {
    return QString::fromStdString(selecao_.date.toDateText());
}

EnvioEscala FechamentoEscala::envio(const http::Deadline* prazo) const {
    return {selecao_.date, selecao_.company, selecao_.line, prazo};
}

// Each transaction gets one fresh deadline, shared by every send inside it, so the limit covers
// those sends together rather than each one.
http::Deadline FechamentoEscala::novoPrazo() const {
    return http::Deadline(*opcoes_.limiteEnvios, opcoes_.relogio);
}

// ---------------------------------------------------------------- the day's state

std::optional<QString> FechamentoEscala::recusaPelaSituacao(Comando comando) {
    db::Query situacao(database_);
    abreDoDia(situacao, sql::situacaoEscala());
    // LOTES counts the day's lots and FECHADOS the closed ones. Example: 5 lots with 5 closed
    // refuse a closing. With 2 of 5 closed, both commands go on, so a partly closed day can be
    // either closed or undone.
    const long long lotes = situacao.field("LOTES").asInteger();
    const long long fechados = situacao.field("FECHADOS").asInteger();
    if (lotes == 0) {
        return kSemLotes.arg(dataTexto());
    }
    if (comando == Comando::Fechar && fechados == lotes) {
        return kJaFechada.arg(dataTexto());
    }
    if (comando == Comando::Desfazer && fechados == 0) {
        return kNaoFechada.arg(dataTexto());
    }
    return std::nullopt;
}

void FechamentoEscala::recusaSeNaoCabe(Comando comando) {
    // Runs before the confirmation, so the planner is never asked about a day that cannot take the
    // command.
    if (const auto recusa = recusaPelaSituacao(comando)) {
        dialogs_.warning(*recusa);
        ui::silentAbort();
    }
}

bool FechamentoEscala::ecoTraceCadastrado() {
    // Any row of the test query means the traceability send applies.
    queries_.reopenTestaMetodo();
    return !queries_.Q_TestaMetodo().isEmpty();
}

// ---------------------------------------------------------------- closing

FechamentoEscala::Desfecho FechamentoEscala::Fechar() {
    recusaSeNaoCabe(Comando::Fechar);
    if (!dialogs_.confirm(kConfirmaFechar.arg(dataTexto()))) {
        return Desfecho::NaoConfirmado;
    }
    // Another workstation's write held past the wait ends the command with its message;
    // after the renumbering (committed by its own block) the message says it was kept.
    framework::ConflictTexts textos = framework::commandConflictTexts();
    textos.busyAfterCommit = kRenumeracaoGravada;
    framework::withConflictMessages(
        dialogs_, database_,
        [this] {
            // A bad registry row stops the closing before anything is renumbered or sent.
            clientes_.corvaneAPI->verificaCadastro(envio());
            if (ecoTraceCadastrado()) {
                clientes_.ecoTrace->verificaCadastro(selecao_.company);
            }
            if (carcacasPesadas()) {
                // Weighed carcasses carry their lot numbers: the numbers stay as they are.
                dialogs_.warning(kCarcacasPesadas);
            } else {
                verificaNumerosDeLote();
                // Committed by the block itself, before and outside the closing's transaction.
                queries_.runRefazerSequencia(selecao_);
            }
            // Must run before fechaEmTransacao, because executaBloco reads
            // UTILIZA_FECHAMENTO_PREVISAO from this query without reopening it.
            queries_.reopenParametroOrdemCompra(selecao_.company);
            fechaEmTransacao();
        },
        textos);
    return Desfecho::Feito;
}

bool FechamentoEscala::carcacasPesadas() {
    queries_.reopenCarcacaPesagem(selecao_);
    db::Query& pesagem = queries_.Q_CarcacaPesagem();
    // No weighing row, a null count or a count of 0 all mean that no carcass has been weighed yet.
    if (pesagem.isEmpty()) {
        return false;
    }
    const db::Value abatidos = pesagem.field("abatidos").value();
    return !abatidos.isNull() && abatidos.asInteger() != 0;
}

// Lots that share a lot number must stand on consecutive sequences of the day.
void FechamentoEscala::verificaNumerosDeLote() {
    // Q_Lotes lists the lot numbers used more than once; when there are none, there is nothing to
    // check.
    queries_.reopenLotes(selecao_);
    db::Query& repetidos = queries_.Q_Lotes();
    if (repetidos.isEmpty()) {
        return;
    }
    queries_.reopenMainTable(selecao_);
    db::Query& lotes = queries_.MainTable();
    const std::size_t numeroLote = lotes.field("NUMERO_LOTE").index();
    const std::size_t sequencia = lotes.field("SEQUENCIA").index();
    const std::size_t numeroRepetido = repetidos.field("numero_lote").index();
    for (int grupo = 0; grupo < repetidos.recordCount(); ++grupo) {
        const db::Value numero = repetidos.valueAt(grupo, numeroRepetido);
        long long anterior = 0;
        // Rows are compared in the main table's order, one pair of neighbours with this number at
        // a time. Example: number 7 on sequences 3, 4 and 5 passes. On sequences 3 and 6 the gap 6
        // - 3 = 3 is over 1, so the command stops with the warning. The first match always passes
        // because anterior starts at 0.
        for (int row = 0; row < lotes.recordCount(); ++row) {
            if (lotes.valueAt(row, numeroLote) != numero) {
                continue;
            }
            const long long atual = lotes.valueAt(row, sequencia).asInteger();
            if (atual - anterior <= 1 || anterior <= 0) {
                anterior = atual;
                continue;
            }
            dialogs_.warning(kLotesForaDeSequencia);
            ui::silentAbort();
        }
    }
}

// The closing, the forecast, the maker's API and the traceability send are one piece of
// work: any failure rolls all of it back. The traceability failure is told after the
// rollback, so that no other workstation waits on the transaction while the box is open.
void FechamentoEscala::fechaEmTransacao() {
    const bool enviado = emTransacao(Comando::Fechar, [this](const http::Deadline& prazo) {
        executaBloco(sql::fecharEscala(), true);
        clientes_.corvaneAPI->integrarEscalaAbate(envio(&prazo),
                                                  IntegracaoEscala::Operacao::tInsere);
        // Returns false only when the traceability service is registered and its send fails. The
        // block and the API send have already run by then; they are undone because emTransacao
        // skips the commit.
        return !ecoTraceCadastrado() || IntegraEcoTrace(&prazo);
    });
    if (!enviado) {
        dialogs_.messageBox(kFalhaEcoTrace, kTituloEcoTrace, ui::DialogIcon::Error);
        ui::silentAbort();
    }
}

bool FechamentoEscala::emTransacao(Comando comando,
                                   const std::function<bool(const http::Deadline&)>& trabalho) {
    std::optional<QString> recusa;
    bool feito = false;
    {
        // The guard's scope closes before any message is shown, so the transaction has ended by
        // the time a box opens.
        db::TransactionGuard transacao(database_);
        // Read again under the write lock: another workstation may have changed the day.
        recusa = recusaPelaSituacao(comando);
        if (!recusa) {
            // The deadline starts only after the state has been read again, so the check does not
            // use up the send limit.
            const http::Deadline prazo = novoPrazo();
            feito = trabalho(prazo);
            if (feito) {
                transacao.commit();
            }
        }
    }
    if (recusa) {
        dialogs_.warning(*recusa);
        ui::silentAbort();
    }
    return feito;
}

bool FechamentoEscala::IntegraEcoTrace(const http::Deadline* prazo) {
    queries_.reopenEscalaAbateEcotrace(selecao_);
    db::Query& escala = queries_.Q_EscalaAbateEcotrace();
    // With no row or a null date, the identifier is "Data da Escala: " with nothing after it.
    const db::Value data = escala.isEmpty() ? db::Value() : escala.field("DATA_ABATE").value();
    const std::string identificador =
        "Data da Escala: " + (data.isNull() ? std::string() : data.asDateTime().toDateText());
    return clientes_.ecoTrace->EscalaAbateEcotraceMETODO(selecao_.company, identificador, escala,
                                                         queries_.Q_DetalheNF(), prazo);
}

// ---------------------------------------------------------------- reopening

FechamentoEscala::Desfecho FechamentoEscala::DesfazerFechamento() {
    recusaSeNaoCabe(Comando::Desfazer);
    if (!dialogs_.confirm(perguntaDesfazer())) {
        return Desfecho::NaoConfirmado;
    }
    framework::withConflictMessages(
        dialogs_,
        [this] {
            // A day that came from the integration API cannot be reopened; this is checked before
            // the registry check and before any write.
            VerificaEscalaIntegrada();
            clientes_.corvaneAPI->verificaCadastro(envio());
            reabreEmTransacao();
        },
        framework::commandConflictTexts());
    return Desfecho::Feito;
}

// The maker's API knows schedules by date only: withdrawing this line's withdraws the
// whole day's there, while the other lines of the day stay closed here. The planner is
// told so before answering.
QString FechamentoEscala::perguntaDesfazer() {
    QString pergunta = kConfirmaDesfazer.arg(dataTexto());
    // When this selection does not go to the maker's API, the plain question is asked. Otherwise
    // the planner is also told that the whole day is withdrawn there, and which other lines stay
    // closed here, read from the first column of outrasLinhasFechadas.
    if (!clientes_.corvaneAPI->integra(envio())) {
        return pergunta;
    }
    pergunta += QLatin1Char('\n') + kRetiradaDoDia.arg(dataTexto());
    db::Query linhas(database_);
    abreDoDia(linhas, sql::outrasLinhasFechadas());
    QStringList nomes;
    for (int row = 0; row < linhas.recordCount(); ++row) {
        nomes << QString::fromStdString(linhas.valueAt(row, 0).asText());
    }
    if (!nomes.isEmpty()) {
        pergunta += QLatin1Char('\n') + kLinhasFechadas.arg(nomes.join(QStringLiteral(", ")));
    }
    return pergunta;
}

void FechamentoEscala::VerificaEscalaIntegrada() {
    db::Query integrados(database_);
    abreDoDia(integrados, sql::escalaIntegrada());
    // Any row means part of the day came from the integration API, and the reopening is refused.
    if (integrados.isEmpty()) {
        return;
    }
    dialogs_.error(kEscalaIntegrada);
    ui::silentAbort();
}

void FechamentoEscala::reabreEmTransacao() {
    // The work always reports success, so only a raised failure keeps the undo from reaching the
    // commit. The result of emTransacao is not used here.
    emTransacao(Comando::Desfazer, [this](const http::Deadline& prazo) {
        executaBloco(sql::desfazFechamentoEscala(), false);
        clientes_.corvaneAPI->integrarEscalaAbate(envio(&prazo),
                                                  IntegracaoEscala::Operacao::tDelete);
        return true;
    });
}

// ---------------------------------------------------------------- statements

void FechamentoEscala::abreDoDia(db::Query& query, const SqlLines& text) const {
    // Binds the selection's date, company and line as DATA, CODIGO_EMPRESA and ID_LINHA_PRODUCAO
    // and opens the query. Callers can therefore read its first row at once, as recusaPelaSituacao
    // does.
    query.setSql(text);
    query.param("DATA") = db::Value(selecao_.date);
    query.param("CODIGO_EMPRESA") = selecao_.company;
    query.param("ID_LINHA_PRODUCAO") = selecao_.line;
    query.open();
}

void FechamentoEscala::executaBloco(const SqlLines& block, bool comPrevisao) {
    db::Query query(database_);
    query.setSql(block);
    query.param("codigo_empresa") = selecao_.company;
    query.param("data_abate") = db::Value(selecao_.date);
    query.param("id_linha_producao") = selecao_.line;
    // Only the closing block takes UTILIZA_FECHAMENTO_PREVISAO, bound as null when there is no
    // parameter row. The value comes from the query Fechar reopened for the company, not from a
    // fresh read.
    if (comPrevisao) {
        db::Query& parametro = queries_.Q_ParametroOrdemCompra();
        query.param("UTILIZA_FECHAMENTO_PREVISAO") =
            parametro.isEmpty() ? db::Value()
                                : parametro.field("UTILIZA_FECHAMENTO_PREVISAO").value();
    }
    query.exec();
}

}  // namespace zentro::schedule
