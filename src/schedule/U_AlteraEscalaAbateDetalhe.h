#pragma once

#include <QString>
#include <memory>

#include "platform/db/Value.h"
#include "schedule/C_AlteraEscalaAbateDetalhe.h"
#include "schedule/LoteDetalhePens.h"
#include "schedule/LoteDetalheTela.h"
#include "schedule/VerificacoesGravacaoLote.h"

namespace zentro::ui {
class DatasetTableModel;
}

namespace zentro::schedule {

// The lot detail window: binds a lot of the schedule to a purchase order, sets its
// number, date, destination, flags and observations, and moves the order's pens into and
// out of it. It edits the schedule screen's current row in place.
class TF_AlteraEscalaAbateDetalhe : public TCF_AlteraEscalaAbateDetalhe, public LotDetailFocus {
    Q_OBJECT

  public:
    // `tela` is the opener; it must outlive the window.
    TF_AlteraEscalaAbateDetalhe(const framework::FormServices& services, LoteDetalheTela& tela,
                                QWidget* parent = nullptr);
    ~TF_AlteraEscalaAbateDetalhe() override;

    // The pens of the lot; null before the window is first shown for a row.
    LoteDetalhePens* pens() const noexcept { return pens_.get(); }
    const QString& old_data() const noexcept { return old_data_; }

    void AtivaQuery();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void edtDataAbateExit();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton2Click();
    void b_destino_abateClick();

    // Where a refused save sends the planner back to.
    void focusDestino() override;
    void focusNumeroLote() override;

  protected:
    void FormShow(QObject* sender) override;
    void B_NovoClick() override;

  private:
    void bindRow(db::Query& lote);
    void refreshRowControls();
    void writeFlag(QCheckBox* box, const char* field);
    void writeObservations();
    void fixOrder();
    void freezeByLotState();
    void freezeSettled();
    void freezeByWeighing();
    bool settled();
    bool weighingBegun();
    void showPenButtons(bool disponiveis, bool alocados);
    void showTotals();
    void takeOrderData();
    void proposeNumber();
    void cancelNewLot();
    void gravaEAltera();
    bool inserting() const;
    // The typed slaughter date as a date; refuses anything else.
    db::Value dataAbate(const QString& typed);

    LoteDetalheTela& tela_;
    std::unique_ptr<LoteDetalhePens> pens_;
    ui::DatasetTableModel* disponiveisModel_ = nullptr;
    ui::DatasetTableModel* alocadosModel_ = nullptr;
    db::DataSet::Subscription rowSubscription_;
    db::Query* boundRow_ = nullptr;
    QString old_data_;
    bool frozen_ = false;
};

}  // namespace zentro::schedule
