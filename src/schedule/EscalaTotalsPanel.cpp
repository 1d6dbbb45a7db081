/*
 * Builds the strip under the schedule: a start-colour legend, a hidden note shown while a filter
 * applies, and head totals read from the schedule dataset. Each value label is named after the
 * dataset field it shows, and mostra looks the field up by that name, so label names and column
 * names must match.
 */
#include "schedule/EscalaTotalsPanel.h"

#include <QHBoxLayout>
#include <QLabel>

#include "platform/db/DataSet.h"
#include "platform/ui/WindowTexts.h"
#include "schedule/EscalaCellDelegate.h"
#include "schedule/EscalaColourRule.h"

namespace zentro::schedule {
namespace {

const QColor kNavy(0, 0, 128);

void makeBold(QLabel* label, const QColor& colour) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A missing field or a null value gives empty text rather than an error, so a dataset lacking a
// total column leaves its label blank.
QString totalOf(db::DataSet& escala, const QString& field) {
    const auto found = escala.findField(field.toStdString());
    if (!found || found->isNull()) {
        return {};
    }
    return formatHeads(found->asFloat());
}

}  // namespace

EscalaTotalsPanel::EscalaTotalsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel5"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* inicio = new QLabel(QStringLiteral("Início:"), this);
    inicio->setObjectName(QStringLiteral("lblInicio"));
    layout->addWidget(inicio);
    layout->addWidget(
        addCaption(QStringLiteral("lblLiberado"), QStringLiteral("Liberado"), Qt::black));
    layout->addWidget(addCaption(QStringLiteral("lblNaoLiberado"), QStringLiteral("Não Liberado"),
                                 kCorLegendaNaoLiberado));
    layout->addStretch(1);
    filtroAtivo_ = addCaption(QStringLiteral("lblFiltroAtivo"),
                              QStringLiteral("Filtro ativo: os totais contam o dia todo"),
                              kCorLegendaNaoLiberado);
    // Hidden until mostraFiltro(true); it is added before the totals, so it sits between the
    // stretch and them.
    filtroAtivo_->hide();
    layout->addWidget(filtroAtivo_);
    machos_ = addTotal(QStringLiteral("Machos"), QStringLiteral("QUANTIDADE_BOI_TOTAL"));
    femeas_ = addTotal(QStringLiteral("Fêmeas"), QStringLiteral("QUANTIDADE_VACA_TOTAL"));
    total_ = addTotal(QStringLiteral("Total"), QStringLiteral("QUANTIDADE_TOTAL"));
    totalPrevisto_ =
        addTotal(QStringLiteral("Total Previsto"), QStringLiteral("QUANTIDADE_PREVISTA_TOTAL"));
    // The expected total is still filled in by mostra but never shown. Its caption is hidden too;
    // addTotal named it "lbl" plus the field, which is why findChild can find it.
    totalPrevisto_->hide();
    findChild<QLabel*>(QStringLiteral("lblQUANTIDADE_PREVISTA_TOTAL"))->hide();
}

QLabel* EscalaTotalsPanel::addCaption(const QString& name, const QString& text,
                                      const QColor& colour) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    makeBold(label, colour);
    return label;
}

// A caption and its value, both navy and bold; the value label is named after its field.
QLabel* EscalaTotalsPanel::addTotal(const QString& caption, const QString& field) {
    // Relies on the constructor having installed a QHBoxLayout before the first addTotal call.
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    QLabel* title = addCaption(QStringLiteral("lbl") + field, caption, kNavy);
    QLabel* value = addCaption(field, QString(), kNavy);
    ui::markAsData(*value);
    value->setMinimumWidth(60);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(title);
    layout->addWidget(value);
    return value;
}

void EscalaTotalsPanel::mostraFiltro(bool active) {
    filtroAtivo_->setVisible(active);
}

void EscalaTotalsPanel::mostra(db::DataSet& escala) {
    // A closed or empty dataset clears every value instead of reading a current row.
    const bool hasRow = escala.active() && !escala.isEmpty();
    const auto show = [&](QLabel* label) {
        label->setText(hasRow ? totalOf(escala, label->objectName()) : QString());
    };
    show(machos_);
    show(femeas_);
    show(total_);
    show(totalPrevisto_);
}

}  // namespace zentro::schedule
