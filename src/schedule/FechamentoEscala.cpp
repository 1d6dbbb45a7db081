#include "schedule/FechamentoEscala.h"

#include <stdexcept>

#include "framework/SaveConflicts.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "schedule/EscalaAbateSql.h"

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

FechamentoEscala::FechamentoEscala(db::Database& database, ui::DialogService& dialogs,
                                   ClientesFechamento clientes, ScheduleSelection selecao)
    : database_(database),
      dialogs_(dialogs),
      clientes_(clientes),
      selecao_(selecao),
      queries_(database) {
    if (clientes_.corvaneAPI == nullptr || clientes_.ecoTrace == nullptr) {
        throw std::invalid_argument("FechamentoEscala: an outside-service client is missing");
    }
    selecao_.date = selecao_.date.dateOnly();
}

QString FechamentoEscala::dataTexto() const {
    return QString::fromStdString(selecao_.date.toDateText());
}

// ---------------------------------------------------------------- closing

FechamentoEscala::Desfecho FechamentoEscala::Fechar() {
    if (!dialogs_.confirm(kConfirmaFechar.arg(dataTexto()))) {
        return Desfecho::NaoConfirmado;
    }
    // Another workstation's write held past the wait ends the command with its message.
    framework::withConflictMessages(
        dialogs_,
        [this] {
            if (carcacasPesadas()) {
                // Weighed carcasses carry their lot numbers: the numbers stay as they are.
                dialogs_.warning(kCarcacasPesadas);
            } else {
                verificaNumerosDeLote();
                // Committed by the block itself, before and outside the closing's transaction.
                queries_.runRefazerSequencia(selecao_);
            }
            queries_.reopenParametroOrdemCompra(selecao_.company);
            fechaEmTransacao();
        },
        framework::commandConflictTexts());
    return Desfecho::Feito;
}

bool FechamentoEscala::carcacasPesadas() {
    queries_.reopenCarcacaPesagem(selecao_);
    db::Query& pesagem = queries_.Q_CarcacaPesagem();
    if (pesagem.isEmpty()) {
        return false;
    }
    const db::Value abatidos = pesagem.field("abatidos").value();
    return !abatidos.isNull() && abatidos.asInteger() != 0;
}

// Lots that share a lot number must stand on consecutive sequences of the day.
void FechamentoEscala::verificaNumerosDeLote() {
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
    bool enviado = true;
    {
        db::TransactionGuard transacao(database_);
        executaBloco(sql::fecharEscala(), true);
        clientes_.corvaneAPI->integrarEscalaAbate(selecao_.date,
                                                  IntegracaoEscala::Operacao::tInsere);
        queries_.reopenTestaMetodo();
        if (!queries_.Q_TestaMetodo().isEmpty()) {
            enviado = IntegraEcoTrace();
        }
        if (enviado) {
            transacao.commit();
        }
    }
    if (!enviado) {
        dialogs_.messageBox(kFalhaEcoTrace, kTituloEcoTrace, ui::DialogIcon::Error);
        ui::silentAbort();
    }
}

bool FechamentoEscala::IntegraEcoTrace() {
    queries_.reopenEscalaAbateEcotrace(selecao_);
    db::Query& escala = queries_.Q_EscalaAbateEcotrace();
    const db::Value data = escala.isEmpty() ? db::Value() : escala.field("DATA_ABATE").value();
    const std::string identificador =
        "Data da Escala: " + (data.isNull() ? std::string() : data.asDateTime().toDateText());
    return clientes_.ecoTrace->EscalaAbateEcotraceMETODO(selecao_.company, identificador, escala,
                                                         queries_.Q_DetalheNF());
}

// ---------------------------------------------------------------- reopening

FechamentoEscala::Desfecho FechamentoEscala::DesfazerFechamento() {
    if (!dialogs_.confirm(kConfirmaDesfazer.arg(dataTexto()))) {
        return Desfecho::NaoConfirmado;
    }
    framework::withConflictMessages(
        dialogs_,
        [this] {
            VerificaEscalaIntegrada();
            reabreEmTransacao();
        },
        framework::commandConflictTexts());
    return Desfecho::Feito;
}

void FechamentoEscala::VerificaEscalaIntegrada() {
    db::Query integrados(database_);
    integrados.setSql(sql::escalaIntegrada());
    integrados.param("DATA") = db::Value(selecao_.date);
    integrados.param("CODIGO_EMPRESA") = selecao_.company;
    integrados.param("ID_LINHA_PRODUCAO") = selecao_.line;
    integrados.open();
    if (integrados.isEmpty()) {
        return;
    }
    dialogs_.error(kEscalaIntegrada);
    ui::silentAbort();
}

void FechamentoEscala::reabreEmTransacao() {
    db::TransactionGuard transacao(database_);
    executaBloco(sql::desfazFechamentoEscala(), false);
    clientes_.corvaneAPI->integrarEscalaAbate(selecao_.date, IntegracaoEscala::Operacao::tDelete);
    transacao.commit();
}

// ---------------------------------------------------------------- statements

void FechamentoEscala::executaBloco(const SqlLines& block, bool comPrevisao) {
    db::Query query(database_);
    query.setSql(block);
    query.param("codigo_empresa") = selecao_.company;
    query.param("data_abate") = db::Value(selecao_.date);
    query.param("id_linha_producao") = selecao_.line;
    if (comPrevisao) {
        db::Query& parametro = queries_.Q_ParametroOrdemCompra();
        query.param("UTILIZA_FECHAMENTO_PREVISAO") =
            parametro.isEmpty() ? db::Value()
                                : parametro.field("UTILIZA_FECHAMENTO_PREVISAO").value();
    }
    query.exec();
}

}  // namespace zentro::schedule
