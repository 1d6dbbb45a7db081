/*
 * Describes the schedule grid's columns once and keeps the screen's per-column decisions on top of
 * them. escalaColumns is the default list in display order. EscalaGridLayout stores visibility and
 * width overrides keyed by upper-cased field name and falls back to that list when no override
 * exists. apply walks the list against a dataset model, setting titles, visual order, visibility,
 * widths and bands on the view and its banded header.
 */
#include "schedule/EscalaGridColumns.h"

#include <QTableView>

#include "platform/ui/DatasetTableModel.h"
#include "schedule/EscalaBandedHeader.h"

namespace zentro::schedule {

const std::vector<EscalaColumn>& escalaColumns() {
    // Built once on first call and shared by reference; its order is the visual order apply
    // produces.
    static const std::vector<EscalaColumn> columns = {
        {kBandaPrincipal, "Linha Produção", "ID_LINHA_PRODUCAO", true, 95},
        {kBandaPrincipal, "Sequência", "SEQUENCIA", true, 70},
        {kBandaPrincipal, "Lote", "NUMERO_LOTE", true, 50},
        {kBandaPrincipal, "Local", "CURRAL", true, 70},
        {kBandaPrincipal, "O.C", "ID_ORDEM_COMPRA_GADO", true, 55},
        {kBandaPrincipal, "Pecuarista", "PECUARISTA", true, 170},
        {kBandaPrincipal, "Observação", "OBSERVACAO_RECEBIMENTO", true, 120},
        {kBandaPrincipal, "Propriodade Rural", "PROCEDENCIA", true, 150},
        {kBandaPrincipal, "Espécie", "ESPECIE", true, 70},
        {kBandaPrincipal, "Quantidade", "QUANTIDADE_PREVISTA", false, 80},
        {kBandaPrincipal, "Quantidade", "QUANTIDADE", true, 80},
        {kBandaPrincipal, "Status", "Status", true, 80},
        {kBandaPrincipal, "Rastreado", "LOTE_RASTREAO", true, 75},
        {kBandaPrincipal, "Procedência", "SIGLA", true, 85},
        {kBandaPrincipal, "Previsão Início", "PREVISAO_INICIO", true, 110},
        // Read by the colour rule only.
        {kBandaPrincipal, "", "INICIO_ABATE_LIBERADO", false, 80},
        {kBandaMonitoramento, "Solicitação", "id_solicitacao", true, 80},
        {kBandaMonitoramento, "Status Solicitação", "descricao_solicitacao", true, 130},
        {kBandaMonitoramento, "Data Solicitação", "data_solicitacao", true, 110},
        {kBandaMonitoramento, "Número TAC", "ID_MONITORAMENTO", true, 90},
        {kBandaMonitoramento, "Status TAC", "DESCRICAO_MONITORAMENTO", true, 130},
        {kBandaMonitoramento, "Mensagem Retorno", "MENSAGEM", true, 200},
    };
    return columns;
}

void EscalaGridLayout::setShown(const QString& field, bool shown) {
    // Keys are upper-cased, so "status" and "Status" name the same column. The key goes into one
    // set and out of the other, so the two sets never both hold it and the last call wins.
    const QString key = field.toUpper();
    (shown ? shownOverride_ : hiddenOverride_).insert(key);
    (shown ? hiddenOverride_ : shownOverride_).remove(key);
}

bool EscalaGridLayout::isShown(const QString& field) const {
    const QString key = field.toUpper();
    // An explicit override beats both the default and the band, so a monitoring column shown with
    // setShown appears even while the monitoring band is off.
    if (shownOverride_.contains(key)) {
        return true;
    }
    if (hiddenOverride_.contains(key)) {
        return false;
    }
    for (const EscalaColumn& column : escalaColumns()) {
        if (key == QString::fromUtf8(column.field).toUpper()) {
            // Without an override, a monitoring-band column needs both its own default and the
            // band switched on; fields not in the list stay hidden.
            return column.shown && (column.band != kBandaMonitoramento || monitoringBand_);
        }
    }
    return false;
}

int EscalaGridLayout::width(const QString& field) const {
    const QString key = field.toUpper();
    if (const auto set = widths_.find(key); set != widths_.end()) {
        return *set;
    }
    for (const EscalaColumn& column : escalaColumns()) {
        if (key == QString::fromUtf8(column.field).toUpper()) {
            return column.width;
        }
    }
    // Fields not in the list get the struct's default width, 80.
    return EscalaColumn{}.width;
}

void EscalaGridLayout::setWidth(const QString& field, int width) {
    // Zero or negative widths are ignored and leave any earlier width in place.
    if (width > 0) {
        widths_.insert(field.toUpper(), width);
    }
}

void EscalaGridLayout::apply(QTableView& view, ui::DatasetTableModel& model,
                             EscalaBandedHeader& header) const {
    // Every model column starts hidden, so fields the list does not name stay out of sight.
    for (int section = 0; section < model.columnCount(); ++section) {
        view.setColumnHidden(section, true);
    }
    QMap<int, int> bands;
    int visual = 0;
    for (const EscalaColumn& column : escalaColumns()) {
        const QString field = QString::fromUtf8(column.field);
        const int logical = model.column(field);
        // Fields missing from the model are skipped without taking a visual slot. For example,
        // without ID_LINHA_PRODUCAO, SEQUENCIA moves to position 0.
        if (logical < 0) {
            continue;
        }
        // CURRAL takes the screen's pens caption instead of its list caption.
        const QString caption = field.compare(QStringLiteral("CURRAL"), Qt::CaseInsensitive) == 0
                                    ? pensCaption_
                                    : QString::fromUtf8(column.caption);
        model.setTitle(field, caption);
        bands.insert(logical, column.band);
        // Moves each listed column to the next visual position in list order; sections already
        // placed at lower positions stay where they are.
        header.moveSection(header.visualIndex(logical), visual++);
        view.setColumnHidden(logical, !isShown(field));
        if (isShown(field)) {
            view.setColumnWidth(logical, width(field));
        }
    }
    // The header receives the band of every listed logical column in one map, after all the moves.
    header.setColumnBands(bands);
}

}  // namespace zentro::schedule
