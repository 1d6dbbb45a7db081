#pragma once

#include <QStyledItemDelegate>

namespace zentro::ui {
class DatasetTableModel;
}

namespace zentro::schedule {

// Draws the schedule's cells: the whole row in red while its cattle are not yet
// released for slaughter, the focused row white on blue, head counts grouped by
// thousands, and the statuses the schedule's statement words in Portuguese in the
// grid window's language (the model keeps the stored wording for searches and filters).
class EscalaCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    EscalaCellDelegate(ui::DatasetTableModel& model, QObject* parent = nullptr);

    // The text colour and background a cell of that row gets.
    QColor textColour(int row) const;
    bool isFocusedRow(int row) const;
    // The text the cell shows.
    QString textoExibido(const QModelIndex& index) const;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    QDateTime dateAt(int row, const char* field) const;

    ui::DatasetTableModel* model_;
};

// Head counts as the schedule shows them ("##,###,##0": 2.300).
QString formatHeads(const QVariant& value);

}  // namespace zentro::schedule
