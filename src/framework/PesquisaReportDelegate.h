#pragma once

#include <QStyledItemDelegate>

namespace zentro::framework {

// Draws the report search's grid: the selection column as a check box, and rows whose
// active flag is not "1" in red while the active filter is offered.
class PesquisaReportDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // -1 for none.
    void setSelectionColumn(int column) noexcept { selectionColumn_ = column; }
    void setActiveColumn(int column) noexcept { activeColumn_ = column; }
    int selectionColumn() const noexcept { return selectionColumn_; }
    int activeColumn() const noexcept { return activeColumn_; }

    // Whether a row is drawn as inactive.
    bool inactive(const QModelIndex& index) const;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    int selectionColumn_ = -1;
    int activeColumn_ = -1;
};

}  // namespace zentro::framework
