#pragma once

#include <QString>
#include <Qt>
#include <optional>
#include <vector>

class QTableView;

namespace zentro::ui {
class DatasetTableModel;
}

namespace zentro::schedule {

// One shown column of a pen grid: the list's field, its title, how its text sits,
// whether it stands on the tooltip background (the reception key, to set it apart) and
// whether its values are fixed words ("Sim", "Não") shown in the window's language.
struct PenGridColumn {
    QString field;
    QString title;
    Qt::Alignment alignment = {};
    bool tinted = false;
    bool wordedValues = false;
};

enum class PenGrid { Disponiveis, Alocados };

// The list field that holds the pen number; its title may be renamed by the company.
inline const QString kPenNumberField = QStringLiteral("Número Curral");

// The shown columns of a pen grid, in order.
std::vector<PenGridColumn> penGridColumns(PenGrid grid);

// The pen-number column's title: the company's own name for its receiving places when
// it has one, "Local" otherwise.
QString penNumberTitle(const std::optional<QString>& localRecebimento);

// Gives the model the columns' titles, and shows only those columns of the grid, in their
// order. The view loses its column arrangement whenever the model resets (the list
// reopens), so the arrangement is applied again after every reset.
void arrangePenGrid(QTableView& grid, ui::DatasetTableModel& model,
                    const std::vector<PenGridColumn>& columns);

}  // namespace zentro::schedule
