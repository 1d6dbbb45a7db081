/*
 * Declares the schedule screen's form on top of the entry-grid browse base. It holds a fixed
 * client size, an export button width and read-only accessors for each widget of the layout. Three
 * private build steps cover the toolbar buttons, the selection panel and the grid area. Every
 * widget pointer starts null, so an accessor called before its widget is assigned returns null.
 * The base's filterStateChanged hook is overridden so the form can respond when a filter turns on
 * or off.
 */
#pragma once

#include "framework/C_EntryGrid5.h"
#include "platform/ui/MaskedDateEdit.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QTableView;

namespace zentro::schedule {

class EscalaBandedHeader;
class EscalaCellDelegate;
class EscalaTotalsPanel;

// The schedule screen's layout and nothing else: the selection panel, the banded grid
// with the move panel on its right, the totals panel and the toolbar buttons the
// schedule adds to the browse base.
class TCF_AlteraEscalaAbate : public framework::TF_EntryGrid5 {
    Q_OBJECT

  public:
    // Fixed client area of the form, 990 wide by 563 high.
    static constexpr int kClientWidth = 990;
    static constexpr int kClientHeight = 563;
    static constexpr int kLarguraExportar = 71;

    TCF_AlteraEscalaAbate(const framework::FormServices& services, QWidget* parent);

    QWidget* Panel2() const noexcept { return Panel2_; }
    QComboBox* DBLookupComboBox1() const noexcept { return DBLookupComboBox1_; }
    QComboBox* DBLookupComboBoxLinha() const noexcept { return DBLookupComboBoxLinha_; }
    ui::MaskedDateEdit* AdrockDateTimeEdit1() const noexcept { return AdrockDateTimeEdit1_; }
    QGroupBox* grdFechamento() const noexcept { return grdFechamento_; }
    QLabel* DBText5() const noexcept { return DBText5_; }
    QLabel* DBText6() const noexcept { return DBText6_; }
    QTableView* grdEscala() const noexcept { return grdEscala_; }
    // The banded header is exposed under the grid view's own name rather than under its field's
    // name.
    EscalaBandedHeader* grdEscalaDBBandedTableView1() const noexcept { return bandedHeader_; }
    EscalaCellDelegate* cellDelegate() const noexcept { return cellDelegate_; }
    QWidget* Panel4() const noexcept { return Panel4_; }
    ui::SpeedButton* SpeedButton1() const noexcept { return SpeedButton1_; }
    ui::SpeedButton* SpeedButton3() const noexcept { return SpeedButton3_; }
    EscalaTotalsPanel* Panel5() const noexcept { return Panel5_; }
    // The status line: what the last finished command did.
    QLabel* lblSituacao() const noexcept { return lblSituacao_; }
    QTableView* DBGrid1() const noexcept { return DBGrid1_; }
    ui::SpeedButton* b_Exportar() const noexcept { return b_Exportar_; }
    ui::SpeedButton* SpeedButton4() const noexcept { return SpeedButton4_; }
    ui::SpeedButton* btnSolicitarMonitoramento() const noexcept {
        return btnSolicitarMonitoramento_;
    }

  protected:
    // Called through the browse base with the filter's new state, true while a filter is active.
    void filterStateChanged(bool active) override;

  private:
    // Build steps of the layout. Only buildGridArea returns the container it builds, so its caller
    // places it. The other two fill members in place.
    void buildToolBarButtons();
    void buildSelectionPanel();
    QWidget* buildGridArea();

    // Every pointer below stays null until set, so nothing may dereference it through an accessor
    // before the form is built.
    QWidget* Panel2_ = nullptr;
    QComboBox* DBLookupComboBox1_ = nullptr;
    QComboBox* DBLookupComboBoxLinha_ = nullptr;
    ui::MaskedDateEdit* AdrockDateTimeEdit1_ = nullptr;
    QGroupBox* grdFechamento_ = nullptr;
    QLabel* DBText5_ = nullptr;
    QLabel* DBText6_ = nullptr;
    QTableView* grdEscala_ = nullptr;
    EscalaBandedHeader* bandedHeader_ = nullptr;
    EscalaCellDelegate* cellDelegate_ = nullptr;
    QWidget* Panel4_ = nullptr;
    ui::SpeedButton* SpeedButton1_ = nullptr;
    ui::SpeedButton* SpeedButton3_ = nullptr;
    EscalaTotalsPanel* Panel5_ = nullptr;
    QLabel* lblSituacao_ = nullptr;
    QTableView* DBGrid1_ = nullptr;
    ui::SpeedButton* b_Exportar_ = nullptr;
    ui::SpeedButton* SpeedButton4_ = nullptr;
    ui::SpeedButton* btnSolicitarMonitoramento_ = nullptr;
};

}  // namespace zentro::schedule
