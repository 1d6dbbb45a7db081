/*
 * Restyles each schedule cell before the base delegate paints it. The QUANTIDADE column is
 * reformatted by formatHeads, fixed-word columns are translated into the language of the view that
 * parents the delegate, and the style's selection and focus states are dropped. Colours come from
 * the row, not the cell: the model's current row gets kCorFundoFocado with white text, and any
 * other row gets red or black text from inicioNaoLiberado over its two dates. textoExibido runs
 * the same initStyleOption, so it returns what the cell paints.
 */
#include "schedule/EscalaCellDelegate.h"

#include <cmath>

#include <QDateTime>
#include <QLocale>

#include "platform/ui/Catalogue.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/WindowTexts.h"
#include "schedule/EscalaColourRule.h"

namespace zentro::schedule {

namespace {

// Columns whose values are the schedule statement's own fixed words, not the plant's data.
bool colunaDePalavrasFixas(const QString& field) {
    static const QStringList fields{QStringLiteral("STATUS"), QStringLiteral("LOTE_RASTREAO"),
                                    QStringLiteral("DESCRICAO_SOLICITACAO"),
                                    QStringLiteral("DESCRICAO_MONITORAMENTO")};
    // Matched upper-cased, so the field name's case does not matter.
    return fields.contains(field.toUpper());
}

}  // namespace

QString formatHeads(const QVariant& value) {
    // A null or invalid value gives an empty cell rather than 0.
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return value.toString();
    }
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    // Rounded to whole heads, then grouped in Brazilian style: 2300.4 gives 2.300.
    return brazil.toString(static_cast<qlonglong>(std::llround(number)));
}

EscalaCellDelegate::EscalaCellDelegate(ui::DatasetTableModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(&model) {}

QDateTime EscalaCellDelegate::dateAt(int row, const char* field) const {
    const int column = model_->column(QString::fromUtf8(field));
    // A missing column yields an invalid date, which inicioNaoLiberado reads as not set, so the
    // row stays black.
    if (column < 0) {
        return {};
    }
    return model_->index(row, column).data(Qt::EditRole).toDateTime();
}

QColor EscalaCellDelegate::textColour(int row) const {
    const bool late =
        inicioNaoLiberado(dateAt(row, "INICIO_ABATE_LIBERADO"), dateAt(row, "PREVISAO_INICIO"));
    return late ? kCorNaoLiberado : QColor(Qt::black);
}

bool EscalaCellDelegate::isFocusedRow(int row) const {
    return row == model_->currentRow();
}

QString EscalaCellDelegate::textoExibido(const QModelIndex& index) const {
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option.text;
}

void EscalaCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (model_->fieldName(index.column())
            .compare(QStringLiteral("QUANTIDADE"), Qt::CaseInsensitive) == 0) {
        option->text = formatHeads(index.data(Qt::EditRole));
    } else if (auto* view = qobject_cast<const QWidget*>(parent());
               view != nullptr && colunaDePalavrasFixas(model_->fieldName(index.column()))) {
        option->text = ui::translated(ui::languageOf(*view), option->text);
    }
    // The row's own colours win over the style's selection colours.
    option->state &= ~QStyle::State_Selected;
    option->state &= ~QStyle::State_HasFocus;
    if (isFocusedRow(index.row())) {
        option->backgroundBrush = QBrush(kCorFundoFocado);
        option->palette.setColor(QPalette::Text, Qt::white);
    } else {
        option->palette.setColor(QPalette::Text, textColour(index.row()));
    }
}

}  // namespace zentro::schedule
