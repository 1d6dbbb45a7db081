#include "schedule/EscalaGridColumns.h"

#include <QTableView>

#include "platform/ui/DatasetTableModel.h"
#include "schedule/EscalaBandedHeader.h"

namespace zentro::schedule {

const std::vector<EscalaColumn>& escalaColumns() {
    static const std::vector<EscalaColumn> columns = {
        {kBandaPrincipal, "Linha Produção", "ID_LINHA_PRODUCAO", true},
        {kBandaPrincipal, "Sequência", "SEQUENCIA", true},
        {kBandaPrincipal, "Lote", "NUMERO_LOTE", true},
        {kBandaPrincipal, "Local", "CURRAL", true},
        {kBandaPrincipal, "O.C", "ID_ORDEM_COMPRA_GADO", true},
        {kBandaPrincipal, "Pecuarista", "PECUARISTA", true},
        {kBandaPrincipal, "Observação", "OBSERVACAO_RECEBIMENTO", true},
        {kBandaPrincipal, "Propriodade Rural", "PROCEDENCIA", true},
        {kBandaPrincipal, "Espécie", "ESPECIE", true},
        {kBandaPrincipal, "Quantidade", "QUANTIDADE_PREVISTA", false},
        {kBandaPrincipal, "Quantidade", "QUANTIDADE", true},
        {kBandaPrincipal, "Status", "Status", true},
        {kBandaPrincipal, "Rastreado", "LOTE_RASTREAO", true},
        {kBandaPrincipal, "Procedência", "SIGLA", true},
        {kBandaPrincipal, "Previsão Início", "PREVISAO_INICIO", true},
        // Read by the colour rule only.
        {kBandaPrincipal, "", "INICIO_ABATE_LIBERADO", false},
        {kBandaMonitoramento, "Solicitação", "id_solicitacao", true},
        {kBandaMonitoramento, "Status Solicitação", "descricao_solicitacao", true},
        {kBandaMonitoramento, "Data Solicitação", "data_solicitacao", true},
        {kBandaMonitoramento, "Número TAC", "ID_MONITORAMENTO", true},
        {kBandaMonitoramento, "Status TAC", "DESCRICAO_MONITORAMENTO", true},
        {kBandaMonitoramento, "Mensagem Retorno", "MENSAGEM", true},
    };
    return columns;
}

void EscalaGridLayout::setShown(const QString& field, bool shown) {
    const QString key = field.toUpper();
    (shown ? shownOverride_ : hiddenOverride_).insert(key);
    (shown ? hiddenOverride_ : shownOverride_).remove(key);
}

bool EscalaGridLayout::isShown(const QString& field) const {
    const QString key = field.toUpper();
    if (shownOverride_.contains(key)) {
        return true;
    }
    if (hiddenOverride_.contains(key)) {
        return false;
    }
    for (const EscalaColumn& column : escalaColumns()) {
        if (key == QString::fromUtf8(column.field).toUpper()) {
            return column.shown && (column.band != kBandaMonitoramento || monitoringBand_);
        }
    }
    return false;
}

void EscalaGridLayout::apply(QTableView& view, ui::DatasetTableModel& model,
                             EscalaBandedHeader& header) const {
    for (int section = 0; section < model.columnCount(); ++section) {
        view.setColumnHidden(section, true);
    }
    QMap<int, int> bands;
    int visual = 0;
    for (const EscalaColumn& column : escalaColumns()) {
        const QString field = QString::fromUtf8(column.field);
        const int logical = model.column(field);
        if (logical < 0) {
            continue;
        }
        const QString caption = field.compare(QStringLiteral("CURRAL"), Qt::CaseInsensitive) == 0
                                    ? pensCaption_
                                    : QString::fromUtf8(column.caption);
        model.setTitle(field, caption);
        bands.insert(logical, column.band);
        header.moveSection(header.visualIndex(logical), visual++);
        view.setColumnHidden(logical, !isShown(field));
    }
    header.setColumnBands(bands);
}

}  // namespace zentro::schedule
