#pragma once

#include "framework/C_DetailGrid5.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace zentro::framework {
class DetailDataEdit;
}
namespace zentro::ui {
class SpeedButton;
}

namespace zentro::schedule {

// The lot detail window's layout: the upper panel with the sequence, purchase order,
// lot number, dates, destination, flags and observations, the two pen grids with the
// buttons between them, and the totals panel. No behaviour of its own.
class TCF_AlteraEscalaAbateDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT

  public:
    TCF_AlteraEscalaAbateDetalhe(const framework::FormServices& services, QWidget* parent);

    QLabel* DBText4;
    framework::DetailDataEdit* DBEdit1;
    ui::SpeedButton* SpeedButton2;
    framework::DetailDataEdit* edtNumeroLote;
    framework::DetailDataEdit* edtDataAbate;
    framework::DetailDataEdit* AdrockDBDateTimeEdit1;
    framework::DetailDataEdit* AdrockDBDateTimeEdit2;
    QPlainTextEdit* DBMemo1;
    QCheckBox* DBCheckBox1;
    QCheckBox* DBCheckBox2;
    framework::DetailDataEdit* DBEdit2;
    ui::SpeedButton* b_destino_abate;
    QLabel* DBText6;
    QTableView* DBGrid1;
    QTableView* DBGrid2;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton3;
    QLabel* TotalMachos;
    QLabel* TotalFemeas;
    QLabel* TotalGeral;
};

}  // namespace zentro::schedule
