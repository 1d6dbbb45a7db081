#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "platform/db/Query.h"

class QAction;
class QLabel;
class QMenu;
class QTableView;

namespace zentro::ui {
class DatasetTableModel;
class SpeedButton;
class ToolBarStrip;
}  // namespace zentro::ui

namespace zentro::session {

// One column of the inconsistency grid; a width of 0 takes the rest of the row.
struct InconsistencyColumn {
    const char* name;
    const char* caption;
    const char* field;
    int width;
};

inline constexpr std::array<InconsistencyColumn, 6> kInconsistencyColumns{{
    {"cxGrid1DBTableView1CODIGO_EMPRESA", "Empresa", "CODIGO_EMPRESA", 76},
    {"cxGrid1DBTableView1DATA", "Data", "DATA", 74},
    {"cxGrid1DBTableView1CHAVE", "Chave", "CHAVE", 69},
    {"cxGrid1DBTableView1ESPECIE", "Espécie", "ESPECIE", 126},
    {"cxGrid1DBTableView1DOCUMENTO", "Documento", "DOCUMENTO", 146},
    {"cxGrid1DBTableView1DESCRICAO", "Descrição", "DESCRICAO", 0},
}};

// Layout of the accounting-inconsistency list: the toolbar with Sair and Imprime, the
// inconsistency query on the module's connection and its grid with a row count under the
// company column. The window's behaviour lives in TF_ProcessarContabilizacaoInconsistencia.
class TCF_ProcessarContabilizacaoInconsistencia : public QDialog {
  public:
    static constexpr int kWidth = 885;
    static constexpr int kHeight = 560;

    TCF_ProcessarContabilizacaoInconsistencia(db::Database& database, QWidget* parent = nullptr);
    ~TCF_ProcessarContabilizacaoInconsistencia() override;

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    ui::SpeedButton* B_Sair() const noexcept { return B_Sair_; }
    ui::SpeedButton* B_Imprime() const noexcept { return B_Imprime_; }
    QMenu* PopupMenu3() const noexcept { return PopupMenu3_; }
    QAction* Sair1() const noexcept { return Sair1_; }
    db::Query& Q_Inconsistencia() noexcept { return Q_Inconsistencia_; }
    ui::DatasetTableModel* DS_Inconsistencia() const noexcept { return DS_Inconsistencia_; }
    QTableView* cxGrid1DBTableView1() const noexcept { return cxGrid1DBTableView1_; }
    // The footer's count under the company column ("Total:" and the number of rows).
    QLabel* cxGrid1DBTableView1Total() const noexcept { return Total_; }

  private:
    void buildToolBar();
    void buildMenu();
    void buildQuery();
    void buildGrid();
    QWidget* buildFooter(QWidget* parent);
    void arrangeColumns();
    void updateTotal();
    void placeTotal();

    ui::ToolBarStrip* Panel_ToolBar_ = nullptr;
    ui::SpeedButton* B_Sair_ = nullptr;
    ui::SpeedButton* B_Imprime_ = nullptr;
    QMenu* PopupMenu3_ = nullptr;
    QAction* Sair1_ = nullptr;
    db::Query Q_Inconsistencia_;
    ui::DatasetTableModel* DS_Inconsistencia_ = nullptr;
    QTableView* cxGrid1DBTableView1_ = nullptr;
    QLabel* Total_ = nullptr;
};

// The footer's count as the grid formats it ("Total:,0"): "Total:" and the number with
// thousands separated by dots.
QString inconsistencyTotalText(int rows);

}  // namespace zentro::session
