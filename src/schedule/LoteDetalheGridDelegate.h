#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

#include "schedule/LoteDetalheGridColumns.h"

namespace zentro::schedule {

// The text colour of a pen grid's cell: white for a selected cell of the grid that has
// the focus, red for any other cell of a pen in situation "R", none (the grid's normal
// drawing) otherwise.
std::optional<QColor> penTextColour(bool selected, bool gridFocused, const QString& situacao);

// Draws the cells of a pen grid: the text colour above, and each shown column's
// alignment and background. The grid's model must be a DatasetTableModel.
class LoteDetalheGridDelegate : public QStyledItemDelegate {
  public:
    // `parent` is the grid: its window's language words the fixed values.
    LoteDetalheGridDelegate(std::vector<PenGridColumn> columns, QWidget* parent);

    // The cell's text as drawn.
    QString shownText(const QModelIndex& index) const;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    const PenGridColumn* columnOf(const QModelIndex& index) const;

    std::vector<PenGridColumn> columns_;
    QWidget* grid_;
};

}  // namespace zentro::schedule
