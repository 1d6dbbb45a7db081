#pragma once

#include <functional>

#include "framework/C_Filter5.h"
#include "schedule/EscalaLayoutChoice.h"

class QLabel;
class QRadioButton;

namespace zentro::schedule {

// Asks which schedule report to print.
//   RBtn_Previsao     the forecast
//   RBtn_Recebimento  the received cattle (chosen when the dialog opens)
//   SpeedButton2      OK: prints the chosen kind once the dialog has closed
//   SpeedButton1      Cancel: nothing is printed
class TF_SelTipoEscalaAbate : public framework::TFilter5 {
    Q_OBJECT

  public:
    using Imprime = std::function<void(TipoRelatorioEscala)>;

    TF_SelTipoEscalaAbate(ui::ErrorHandler& errors, Imprime imprime, QWidget* parent = nullptr);

    QRadioButton* RBtn_Previsao() const noexcept { return RBtn_Previsao_; }
    QRadioButton* RBtn_Recebimento() const noexcept { return RBtn_Recebimento_; }
    TipoRelatorioEscala tipo() const;

  protected:
    void SpeedButton2Click() override;

  private:
    Imprime imprime_;
    QLabel* label_;
    QRadioButton* RBtn_Previsao_;
    QRadioButton* RBtn_Recebimento_;
};

}  // namespace zentro::schedule
