/*
 * Draws the cells of a pen grid. situacaoOf reads the row's SITUACAO column through the
 * DatasetTableModel, and penTextColour picks a colour from selection, grid focus and that
 * situation. initStyleOption first applies the matching PenGridColumn's alignment, tinted
 * background and reworded fixed values, then overrides the text colour in the palette. columnOf
 * matches a cell to its column by field name, ignoring case, and finds nothing for any other
 * model.
 */
#include "schedule/LoteDetalheGridDelegate.h"

#include <QWidget>

#include "platform/ui/Catalogue.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::schedule {
namespace {

QString situacaoOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const ui::DatasetTableModel*>(index.model());
    // Another model type, or a list without SITUACAO, gives an empty situation, so such cells keep
    // the normal colour unless they are selected in the focused grid.
    const int column = model ? model->column(QStringLiteral("SITUACAO")) : -1;
    return column < 0 ? QString() : model->index(index.row(), column).data().toString();
}

void paintTextWith(QPalette& palette, const QColor& colour) {
    // Both roles are set in every colour group, so the colour holds whether the cell is selected
    // or not and whether the window is active.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText}) {
        palette.setColor(QPalette::All, role, colour);
    }
}

}  // namespace

std::optional<QColor> penTextColour(bool selected, bool gridFocused, const QString& situacao) {
    // Selection in the focused grid takes precedence: a selected pen in situation R is drawn white
    // there, and red again once the grid loses focus.
    if (selected && gridFocused) {
        return QColor(Qt::white);
    }
    if (situacao == QStringLiteral("R")) {
        return QColor(Qt::red);
    }
    return std::nullopt;
}

LoteDetalheGridDelegate::LoteDetalheGridDelegate(std::vector<PenGridColumn> columns,
                                                 QWidget* parent)
    : QStyledItemDelegate(parent), columns_(std::move(columns)), grid_(parent) {}

QString LoteDetalheGridDelegate::shownText(const QModelIndex& index) const {
    // The value is formatted with the grid's locale, or the default locale when there is no grid.
    const QString text = displayText(index.data(), grid_ ? grid_->locale() : QLocale());
    const PenGridColumn* column = columnOf(index);
    // Without a grid there is no window language, so fixed words are shown as stored.
    return column != nullptr && column->wordedValues && grid_ != nullptr
               ? ui::translated(ui::languageOf(*grid_), text)
               : text;
}

void LoteDetalheGridDelegate::initStyleOption(QStyleOptionViewItem* option,
                                              const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (const PenGridColumn* column = columnOf(index)) {
        // Only a column with its own alignment replaces the default; vertical centring is added
        // because the column gives only the horizontal part.
        if (column->alignment) {
            option->displayAlignment = column->alignment | Qt::AlignVCenter;
        }
        if (column->tinted) {
            option->backgroundBrush = option->palette.brush(QPalette::ToolTipBase);
        }
        if (column->wordedValues) {
            option->text = shownText(index);
        }
    }
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    // Focus is read from the widget being painted; when there is none, the cell counts as
    // unfocused, so a selected R pen stays red.
    const bool focused = option->widget != nullptr && option->widget->hasFocus();
    if (const auto colour = penTextColour(selected, focused, situacaoOf(index))) {
        paintTextWith(option->palette, *colour);
    }
}

const PenGridColumn* LoteDetalheGridDelegate::columnOf(const QModelIndex& index) const {
    const auto* model = qobject_cast<const ui::DatasetTableModel*>(index.model());
    if (model == nullptr) {
        return nullptr;
    }
    const QString field = model->fieldName(index.column());
    for (const PenGridColumn& column : columns_) {
        // The first column whose field matches, ignoring case, wins.
        if (column.field.compare(field, Qt::CaseInsensitive) == 0) {
            return &column;
        }
    }
    return nullptr;
}

}  // namespace zentro::schedule
