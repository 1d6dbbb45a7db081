/*
 * Checks a schedule lot row before it is saved and does the writes that belong inside the save.
 * MainTableBeforePost runs the checks in a fixed order. Each refusal shows a message and leaves
 * through silentAbort, so the post does not go on. When every check passes, a hand-entered lot
 * number is kept for GravaNumeroLoteManual, which stamps it on all of the order's lots.
 * GravaSequencia reads the day's sequence again during the save. Company parameters come from the
 * shared Q_Parametros query, and the screen's company, line and date are asked from a callback
 * each time.
 */
#include "schedule/VerificacoesGravacaoLote.h"

#include <QString>
#include <string>
#include <utility>

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EAbort.h"
#include "session/ServerLookups.h"

namespace zentro::schedule {
namespace {

const std::vector<std::string> kOrdemDaEmpresa{
    "SELECT /*PRG#3281*/ 1 FROM ZENTRO_PEC.ORDEM_COMPRA_GADO C",
    " WHERE C.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    "   AND C.CODIGO_EMPRESA       = :CODIGO_EMPRESA",
    "   AND C.ID_LINHA_PRODUCAO    = "
    "DECODE(:ID_LINHA_PRODUCAO,0,C.ID_LINHA_PRODUCAO,:ID_LINHA_PRODUCAO)"};

// Filters by order, not by lot, so every lot of the order gets the number.
const std::vector<std::string> kNumeroLoteDaOrdem{
    " update /*PRG# 3413*/ zentro_pec.lote_abate               ",
    "    set numero_lote  = :numero_lote                      ",
    "  where id_ordem_compra_gado = :id_ordem_compra_gado     "};

const std::vector<std::string> kSequenciaDoLote{"update /*PRG#3281*/ ZENTRO_PEC.LOTE_ABATE",
                                                "   set SEQUENCIA = :SEQUENCIA",
                                                " where ID_LOTE_ABATE = :ID_LOTE_ABATE"};

// Only destinations with TIPO_DESTINO 'P' and an active flag (null counted as active) are found by
// their code.
const std::vector<std::string> kDestino{"SELECT /*PRG#3281*/ SIGLA, DESCRICAO,ID_DESTINO_ABATE ",
                                        "  FROM ZENTRO_PEC.DESTINO_ABATE                        ",
                                        " WHERE TIPO_DESTINO = 'P'                           ",
                                        "   AND NVL(ATIVO,1) = 1                               ",
                                        "   AND SIGLA        = :SIGLA                          "};

// Yields rows only when a reception of the order carries that producer lot number.
const std::vector<std::string> kLotePecuarista{
    " SELECT R.NR_LOTE_PECUARISTA",
    "   FROM ZENTRO_PEC.ITEM_RECEBIMENTO_GADO I,",
    "        ZENTRO_PEC.RECEBIMENTO_GADO R",
    "  WHERE I.ID_RECEBIMENTO_GADO  = R.ID_RECEBIMENTO_GADO",
    "    AND R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    "    AND R.NR_LOTE_PECUARISTA  = :LOTE"};

const std::vector<std::string> kLotesPecuarista{
    "SELECT ZENTRO_PEC.PKG_RECEBIMENTO_GADO.CONCAT_LOTE_PECUARISTA(:ID_ORDEM_COMPRA_GADO) LOTES "
    "FROM DUAL"};

// One row per order that has receptions. A reception without a signature record counts as 0, and
// the maximum over receptions is taken. For example, receptions marked 0 and 1 give 1.
const std::vector<std::string> kAssinaturaRecebimento{
    "select r.id_ordem_compra_gado,",
    "       max(nvl(ras.documentacao_aceita,0)) documentacao_aceita",
    "  from ZENTRO_PEC.RECEBIMENTO_GADO r",
    "  left join ZENTRO_PEC.RECEBIMENTO_GADO_ASSINATURA ras",
    "    on ras.ID_RECEBIMENTO_GADO_ASSINATURA = r.ID_RECEBIMENTO_GADO_ASSINATURA",
    " where r.id_ordem_compra_gado = :id_ordem_compra_gado",
    " group by r.id_ordem_compra_gado"};

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Oracle keeps no empty texts: an empty code is no code.
bool blank(const db::Value& value) {
    return value.isNull() || (value.textIf() != nullptr && value.textIf()->empty());
}

db::Value fieldValue(db::DataSet& row, const char* name) {
    return row.field(name).value();
}

// A short-lived statement of the command, freed when the check ends.
struct Statement {
    Statement(db::Database& database, const std::vector<std::string>& lines) : query(database) {
        query.setSql(lines);
    }
    // Returns itself so that parameters can be chained.
    Statement& with(const char* name, const db::Value& value) {
        query.param(name) = value;
        return *this;
    }
    db::Query query;
};

// A company without a parameter row has no hand-entered numbers and no export rule.
db::Value parameter(db::Query& parametros, const char* name) {
    if (parametros.isEmpty()) {
        return {};
    }
    return parametros.field(name).value();
}

}  // namespace

VerificacoesGravacaoLote::VerificacoesGravacaoLote(db::Database& database,
                                                   EscalaAbateQueries& queries,
                                                   ui::DialogService& dialogs,
                                                   SelectionSource screenSelection)
    : database_(database),
      queries_(queries),
      dialogs_(dialogs),
      screenSelection_(std::move(screenSelection)) {}

// The kept number is cleared first, so a number kept by an earlier, refused attempt can never be
// stamped by this one.
void VerificacoesGravacaoLote::MainTableBeforePost(db::DataSet& row) {
    numeroLoteManual_.reset();
    requireOrder(row);
    // Read once, so every check in this pass sees the same company, line and date.
    const ScheduleSelection screen = screenSelection_();
    requireOrderOfScreen(row, screen);
    // Must come before the checks that read Q_Parametros: the European Union rule, the producer
    // lot check and keeping the manual number.
    parametros(screen);
    completeDestination(row);
    requireDestinationForEuropeanUnion(row);
    requireProducerLotNumber(row);
    // Only new lots get a sequence here. An edited lot gets one in GravaSequencia, and only if its
    // date moved.
    if (row.state() == db::DataSet::State::Insert) {
        takeSequenceOfDay(row, screen);
    }
    // This check shows its own warning and returns false, so the abort adds no second message.
    if (!ValidaProcedenciaAssinatura(database_, dialogs_, row)) {
        ui::silentAbort();
    }
    // Last, so a number is kept only from a row every check accepted.
    keepManualLotNumber(row);
}

db::Query& VerificacoesGravacaoLote::parametros(const ScheduleSelection& screen) {
    // Opened only when inactive. Once open, the query keeps the company it was first opened for.
    if (!queries_.Q_Parametros().active()) {
        queries_.reopenParametros(screen.company);
    }
    return queries_.Q_Parametros();
}

bool VerificacoesGravacaoLote::manualLotNumbers() {
    // Numbers count as hand-entered only when TIPO_LOTE_ABATE is exactly "M". Without a parameter
    // row the value is null.
    return parameter(queries_.Q_Parametros(), "TIPO_LOTE_ABATE").asText() == "M";
}

void VerificacoesGravacaoLote::requireOrder(db::DataSet& row) {
    if (fieldValue(row, "ID_ORDEM_COMPRA_GADO").isNull()) {
        dialogs_.error(QStringLiteral("É necessário selecionar a Ordem de Compra!"));
        ui::silentAbort();
    }
}

void VerificacoesGravacaoLote::requireOrderOfScreen(db::DataSet& row,
                                                    const ScheduleSelection& screen) {
    const db::Value order = fieldValue(row, "ID_ORDEM_COMPRA_GADO");
    // The statement is freed when this check returns, whether it passes or aborts.
    Statement check(database_, kOrdemDaEmpresa);
    check.with("ID_ORDEM_COMPRA_GADO", order)
        .with("CODIGO_EMPRESA", screen.company)
        .with("ID_LINHA_PRODUCAO", screen.line);
    check.query.open();
    if (check.query.isEmpty()) {
        // Shown as information, then the post stops.
        dialogs_.information(
            dialogs_.wording(QStringLiteral("Ordem de Compra %1 não encontrada na empresa %2!"))
                .arg(utf8(order.asText()))
                .arg(screen.company));
        ui::silentAbort();
    }
}

// Only a lot every check accepted gives its number to the order's other lots; no number
// (blank or 0) is not a number to give the order: it would blank every lot of it.
void VerificacoesGravacaoLote::keepManualLotNumber(db::DataSet& row) {
    const db::Value numero = fieldValue(row, "NUMERO_LOTE");
    if (manualLotNumbers() && !blank(numero) && numero.asInteger() != 0) {
        numeroLoteManual_ = NumeroLoteManual{numero, fieldValue(row, "ID_ORDEM_COMPRA_GADO")};
    }
}

// Taken before it runs: a save that fails after it runs checks the lot again.
void VerificacoesGravacaoLote::GravaNumeroLoteManual() {
    const auto kept = std::exchange(numeroLoteManual_, std::nullopt);
    if (!kept) {
        return;
    }
    // Stamps the kept number on every lot of the order, the saved one included.
    Statement stamp(database_, kNumeroLoteDaOrdem);
    stamp.with("numero_lote", kept->numero).with("id_ordem_compra_gado", kept->ordem);
    stamp.query.exec();
}

// Two planners may add a lot to one day at the same moment: only now, under the save's
// write lock, is the day's highest sequence final, so the sequence shown by the checks is
// taken again here.
void VerificacoesGravacaoLote::GravaSequencia(db::DataSet& row, bool inserted) {
    const ScheduleSelection screen = screenSelection_();
    // A new lot takes the day's sequence again. An edited lot changes sequence only when its date
    // changed.
    if (inserted) {
        takeSequenceOfDay(row, screen);
    } else {
        storeSequenceOfNewDay(row, screen);
    }
}

void VerificacoesGravacaoLote::completeDestination(db::DataSet& row) {
    const db::Value sigla = fieldValue(row, "SIGLA");
    // With no code, ID_DESTINO_ABATE keeps whatever it holds.
    if (blank(sigla)) {
        return;
    }
    Statement destino(database_, kDestino);
    destino.with("SIGLA", sigla);
    destino.query.open();
    // An unknown code clears the description, and the cursor goes back to the destination before
    // the post stops.
    if (destino.query.isEmpty()) {
        row.field("DESCRICAO_DESTINO_ABATE").clear();
        dialogs_.warning(QStringLiteral("Sigla Inválida!!"));
        if (focus_ != nullptr) {
            focus_->focusDestino();
        }
        ui::silentAbort();
    }
    // Filling the id here lets the European Union check below accept a lot whose valid code was
    // just typed.
    row.field("DESCRICAO_DESTINO_ABATE").setValue(destino.query.field("DESCRICAO").value());
    row.field("ID_DESTINO_ABATE").setValue(destino.query.field("ID_DESTINO_ABATE").value());
}

// The company's own parameter decides: the row's copy of it is empty for every new lot.
void VerificacoesGravacaoLote::requireDestinationForEuropeanUnion(db::DataSet& row) {
    const db::Value habilitadoUe = parameter(queries_.Q_Parametros(), "HABILITADO_UE");
    // Example: HABILITADO_UE = 1 and ID_DESTINO_ABATE blank → refused. HABILITADO_UE null, 0 or 2
    // → no demand.
    if (habilitadoUe.isNull() || habilitadoUe.asInteger() != 1 ||
        !blank(fieldValue(row, "ID_DESTINO_ABATE"))) {
        return;
    }
    dialogs_.messageBox(
        QStringLiteral("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação "
                       "para União Européia\" marcado.\nÉ obrigatório informar a PROCEDÊNCIA "
                       "neste caso."),
        QStringLiteral(".:: Advertência ::."), ui::DialogIcon::Warning);
    ui::silentAbort();
}

void VerificacoesGravacaoLote::requireProducerLotNumber(db::DataSet& row) {
    if (!manualLotNumbers()) {
        return;
    }
    const db::Value reservados =
        session::ValorConfiguracao(database_, "LOTES_ABATE_MANUAL_RESERVADOS");
    const db::Value reserva = parameter(queries_.Q_Parametros(), "LOTE_ABATE_RESERVA_PECUARISTA");
    // Both the configuration value and the company parameter must equal 1. Otherwise any number is
    // accepted.
    if (reservados.isNull() || reservados.asInteger() != 1 || reserva.isNull() ||
        reserva.asInteger() != 1) {
        return;
    }
    const db::Value order = fieldValue(row, "ID_ORDEM_COMPRA_GADO");
    Statement reception(database_, kLotePecuarista);
    reception.with("ID_ORDEM_COMPRA_GADO", order).with("LOTE", fieldValue(row, "NUMERO_LOTE"));
    reception.query.open();
    // A reception with this producer lot number means the typed number is accepted.
    if (!reception.query.isEmpty()) {
        return;
    }
    Statement lots(database_, kLotesPecuarista);
    lots.with("ID_ORDEM_COMPRA_GADO", order);
    lots.query.open();
    dialogs_.warning(
        dialogs_
            .wording(QStringLiteral(
                "Atenção! O Número de Lote informado não corresponde ao número de lote informado "
                "no Recebimento de Gado! Os lotes informados no recebimento são: %1!"))
            .arg(utf8(lots.query.field("LOTES").asText())));
    // The number is cleared and focus returns to it, so the planner types one of the listed lots.
    row.field("NUMERO_LOTE").clear();
    if (focus_ != nullptr) {
        focus_->focusNumeroLote();
    }
    ui::silentAbort();
}

// The sequence is read again now, for the lot's own day: another planner may have added
// a lot since the window opened, and the lot may be for another day than the screen's.
void VerificacoesGravacaoLote::takeSequenceOfDay(db::DataSet& row, ScheduleSelection screen) {
    // The lot's own date replaces the screen's. `screen` is a copy, so the caller's selection is
    // unchanged.
    const db::Value day = fieldValue(row, "DATA");
    if (!day.isNull()) {
        screen.date = day.asDateTime();
    }
    queries_.reopenSequencia(screen);
    const long long ultimaSequencia = queries_.ultimaSequencia();
    // Reports the day's highest sequence to whoever registered for it.
    if (onUltimaSequencia_) {
        onUltimaSequencia_(ultimaSequencia);
    }
    // Example: a day whose last sequence is 7 gives this lot 8.
    row.field("SEQUENCIA").setValue(db::Value(ultimaSequencia + 1));
}

// The modify statement leaves SEQUENCIA alone: a lot moved to another day takes that day's
// next sequence and stores it with its date. Read before the lot is applied, the day's
// sequences are still those of its other lots.
void VerificacoesGravacaoLote::storeSequenceOfNewDay(db::DataSet& row, ScheduleSelection screen) {
    const db::Field day = row.field("DATA");
    // A null date, or one equal to its value before the edit, leaves the sequence alone.
    if (day.isNull() || day.oldValue() == day.value()) {
        return;
    }
    screen.date = day.asDateTime();
    queries_.reopenSequencia(screen);
    // Read before the moved lot is applied, so its old sequence on the former day is not counted.
    const db::Value sequencia(queries_.ultimaSequencia() + 1);
    row.field("SEQUENCIA").setValue(sequencia);
    // The row value alone would not reach the table, because the modify statement skips SEQUENCIA.
    // So it is written here by lot id.
    Statement store(database_, kSequenciaDoLote);
    store.with("SEQUENCIA", sequencia).with("ID_LOTE_ABATE", fieldValue(row, "ID_LOTE_ABATE"));
    store.query.exec();
}

// Refuses only when all of these hold: the destination demands a signature check, the lot is new
// or its destination changed, and the order has receptions none of which has accepted
// documentation. In every other case it returns true.
bool ValidaProcedenciaAssinatura(db::Database& database, ui::DialogService& dialogs,
                                 db::DataSet& dataset) {
    const db::Field destino = dataset.field("ID_DESTINO_ABATE");
    const db::Value exige =
        session::BuscaCampo(database, "zentro_pec.destino_abate", "exige_conferencia_assinatura",
                            "id_destino_abate", destino.value(), "");
    if (exige.isNull() || exige.asInteger() != 1) {
        return true;
    }
    const bool inserting = dataset.state() == db::DataSet::State::Insert;
    // An edit that keeps the same destination passes without the signature query.
    const bool destinoChanged =
        dataset.state() == db::DataSet::State::Edit && !(destino.oldValue() == destino.value());
    if (!inserting && !destinoChanged) {
        return true;
    }
    const db::Value order = dataset.field("ID_ORDEM_COMPRA_GADO").value();
    Statement signatures(database, kAssinaturaRecebimento);
    signatures.with("id_ordem_compra_gado", order);
    signatures.query.open();
    // An order with no reception yet passes. So does one where any reception has a nonzero
    // documentacao_aceita.
    if (signatures.query.isEmpty() ||
        signatures.query.field("documentacao_aceita").asInteger() != 0) {
        return true;
    }
    dialogs.warning(dialogs
                        .wording(QStringLiteral(
                            "Atenção! Não é permitido informar a Procedência %1 pois a Ordem de "
                            "Compra %2 possui Recebimento sem Conferência de Assinatura ou com a "
                            "Documentação Recusada."))
                        .arg(utf8(dataset.field("SIGLA").asText()), utf8(order.asText())));
    return false;
}

}  // namespace zentro::schedule
