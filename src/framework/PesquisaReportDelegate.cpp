/*
 * Decides how each cell of the report grid is drawn. In the selection column the text "1" becomes
 * a checked box and anything else an unchecked one. Every cell of a row whose flag column does not
 * read "1" gets red text, and all cells get fixed highlight colours.
 */
#include "framework/PesquisaReportDelegate.h"

#include <QColor>
#include <QPalette>

namespace zentro::framework {

bool PesquisaReportDelegate::inactive(const QModelIndex& index) const {
    // With no flag column set (-1), every row counts as active and keeps black text.
    if (activeColumn_ < 0) {
        return false;
    }
    const QModelIndex flag = index.sibling(index.row(), activeColumn_);
    return flag.data(Qt::DisplayRole).toString() != QStringLiteral("1");
}

void PesquisaReportDelegate::initStyleOption(QStyleOptionViewItem* option,
                                             const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() == selectionColumn_) {
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->checkState = index.data(Qt::DisplayRole).toString() == QStringLiteral("1")
                                 ? Qt::Checked
                                 : Qt::Unchecked;
        // The "1"/"0" text is cleared so only the check indicator shows in that column.
        option->text.clear();
    }
    const QColor text = inactive(index) ? QColor(Qt::red) : QColor(Qt::black);
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, QColor(Qt::white));
    option->palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
}

}  // namespace zentro::framework
