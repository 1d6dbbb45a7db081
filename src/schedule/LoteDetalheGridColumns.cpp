/*
 * Describes the shown columns of the two pen grids and applies them to a QTableView over a
 * DatasetTableModel. penGridColumns gives a fixed list per grid; the two lists differ only in the
 * purchase-order owner field and the farm column's title and alignment. arrangePenGrid sets the
 * titles on the model, then moves and hides header sections, and repeats that after every model
 * reset while the grid still shows the same model.
 */
#include "schedule/LoteDetalheGridColumns.h"

#include <QHeaderView>
#include <QSet>
#include <QTableView>

#include "platform/ui/DatasetTableModel.h"

namespace zentro::schedule {
namespace {

// Moves the named columns to the front in their order and hides every other column.
void showOnly(QTableView& grid, const ui::DatasetTableModel& model,
              const std::vector<PenGridColumn>& columns) {
    QHeaderView& header = *grid.horizontalHeader();
    QSet<int> shown;
    int position = 0;
    for (const PenGridColumn& column : columns) {
        const int logical = model.column(column.field);
        // A field the model lacks is skipped without taking a position, so the next found column
        // moves into that place.
        if (logical < 0) {
            continue;
        }
        // Each section is found by its current visual place, since earlier moves shift the others:
        // a column at visual 5 moved to 0 pushes visual 0 to 4 along to 1 to 5.
        header.moveSection(header.visualIndex(logical), position++);
        shown.insert(logical);
    }
    // Every model column is visited, so a column not in the list stays hidden even when the model
    // gains columns.
    for (int logical = 0; logical < model.columnCount(); ++logical) {
        grid.setColumnHidden(logical, !shown.contains(logical));
    }
}

}  // namespace

std::vector<PenGridColumn> penGridColumns(PenGrid grid) {
    // Only two columns' data depends on the grid: the owner field and the farm column's title and
    // alignment.
    const bool alocados = grid == PenGrid::Alocados;
    return {
        {QStringLiteral("ID_RECEBIMENTO_GADO"), QStringLiteral("Recebimento"), {}, true},
        {kPenNumberField, penNumberTitle(std::nullopt)},
        {QStringLiteral("Quantidade"), QStringLiteral("Quantidade")},
        {QStringLiteral("Espécie"), QStringLiteral("Espécie")},
        {alocados ? QStringLiteral("Pecuarista OC") : QStringLiteral("Pecuarista Ordem Compra"),
         QStringLiteral("Pecuarista OC")},
        {QStringLiteral("Pecuarista Recebimento"), QStringLiteral("Pecuarista Recebimento")},
        {QStringLiteral("PROPRIEDADE_RURAL"),
         alocados ? QStringLiteral("Propriedade Rural") : QStringLiteral("Propriedade Rual"),
         alocados ? Qt::Alignment(Qt::AlignHCenter) : Qt::Alignment()},
        {QStringLiteral("Observação"), QStringLiteral("Observação")},
        {QStringLiteral("CURRAL_RASTREADO"), QStringLiteral("Rastreado"), {}, false, true},
    };
}

QString penNumberTitle(const std::optional<QString>& localRecebimento) {
    // An empty but present company name is used as it is; only an absent one falls back to
    // "Local".
    return localRecebimento.value_or(QStringLiteral("Local"));
}

void arrangePenGrid(QTableView& grid, ui::DatasetTableModel& model,
                    const std::vector<PenGridColumn>& columns) {
    for (const PenGridColumn& column : columns) {
        model.setTitle(column.field, column.title);
    }
    showOnly(grid, model, columns);
    // The lambda copies the columns, so the caller's vector may go away; with the grid as context
    // object, the connection ends when the grid or the model is destroyed.
    QObject::connect(&model, &QAbstractItemModel::modelReset, &grid, [&grid, &model, columns] {
        // A reset that happens after the grid has switched to another model leaves that grid's
        // arrangement alone.
        if (grid.model() == &model) {
            showOnly(grid, model, columns);
        }
    });
}

}  // namespace zentro::schedule
