/*
 * Dialog that asks which schedule report to print. Its two radio buttons choose forecast or
 * received cattle, and tipo() reads them. The OK handler runs the base filter's own OK step first
 * and only then passes the chosen kind to the print callback.
 */
#include "schedule/U_SelTipoEscalaAbate.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zentro::schedule {

TF_SelTipoEscalaAbate::TF_SelTipoEscalaAbate(ui::ErrorHandler& errors, Imprime imprime,
                                             QWidget* parent)
    : TFilter5(errors, parent),
      imprime_(std::move(imprime)),
      label_(new QLabel(QStringLiteral("Selecione o tipo de relatório:"), body())),
      RBtn_Previsao_(new QRadioButton(QStringLiteral("Previsão"), body())),
      RBtn_Recebimento_(new QRadioButton(QStringLiteral("Recebimento"), body())) {
    setObjectName(QStringLiteral("F_SelTipoEscalaAbate"));
    setWindowTitle(QStringLiteral("Relatório de Escala de Abate"));
    RBtn_Previsao_->setObjectName(QStringLiteral("RBtn_Previsao"));
    RBtn_Recebimento_->setObjectName(QStringLiteral("RBtn_Recebimento"));
    // Received cattle is preselected, so tipo() has an answer even if the planner clicks nothing.
    // The two buttons share one parent, so Qt keeps them mutually exclusive.
    RBtn_Recebimento_->setChecked(true);
    auto* column = new QVBoxLayout(body());
    column->addWidget(label_);
    column->addWidget(RBtn_Previsao_);
    column->addWidget(RBtn_Recebimento_);
    column->addStretch(1);
}

TipoRelatorioEscala TF_SelTipoEscalaAbate::tipo() const {
    // Anything other than a checked forecast button counts as received cattle.
    return RBtn_Previsao_->isChecked() ? TipoRelatorioEscala::Previsao
                                       : TipoRelatorioEscala::Recebimento;
}

void TF_SelTipoEscalaAbate::SpeedButton2Click() {
    // The base class's OK handling runs before printing. An empty callback prints nothing.
    TFilter5::SpeedButton2Click();
    if (imprime_) {
        imprime_(tipo());
    }
}

}  // namespace zentro::schedule
