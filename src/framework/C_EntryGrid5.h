#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "framework/FormServices.h"
#include "framework/ListingPlacement.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/CommandGuard.h"

class QAction;
class QKeyEvent;
class QMenu;
#include <QTableView>

namespace zentro::ui {
class DatasetTableModel;
class SpeedButton;
class ToolBarStrip;
class WindowTranslator;
}  // namespace zentro::ui

namespace zentro::framework {

class KeyPreview;
class TF_FiltroGlobal2;

// The base of every browse screen: the main query MainTable in a grid the derived screen
// supplies, and the commands New, Alter, Delete, Find, Filter, Print and Exit on the
// toolbar and in the context menu. It enables the commands from the user's rights and
// from whether the list is empty, remembers the filter criteria while the window is
// open, and rewrites the main query to sort by a column or to apply the filter.
class TF_EntryGrid5 : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 619;
    static constexpr int kClientHeight = 323;
    // The statement the suite answers the current user's restrictions with.
    static const char* const kRightsSql;

    // Prints a plain listing of a grid under a title; by default the listing report in its
    // preview.
    using ListingPrinter =
        std::function<void(QTableView& grid, ListingGridKind kind, const QString& title)>;

    // Services from the module's shared data module.
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    TF_EntryGrid5(const FormServices& services, QWidget* parent);
    ~TF_EntryGrid5() override;

    db::Query& MainTable() noexcept { return MainTable_; }
    db::UpdateSql& UPD_MainTable() noexcept { return *UPD_MainTable_; }
    ui::DatasetTableModel* DS_MainTable() const noexcept { return DS_MainTable_; }
    db::Query& Q_Criterio_Filtro2() noexcept { return Q_Criterio_Filtro2_; }

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    QWidget* body() const noexcept { return body_; }
    ui::SpeedButton* B_Novo() const noexcept { return B_Novo_; }
    ui::SpeedButton* B_Altera() const noexcept { return B_Altera_; }
    ui::SpeedButton* B_Exclui() const noexcept { return B_Exclui_; }
    ui::SpeedButton* B_Localiza() const noexcept { return B_Localiza_; }
    ui::SpeedButton* B_Pesquisa_Principal() const noexcept { return B_Pesquisa_Principal_; }
    ui::SpeedButton* B_Filtro() const noexcept { return B_Filtro_; }
    ui::SpeedButton* B_Print() const noexcept { return B_Print_; }
    ui::SpeedButton* B_Sair() const noexcept { return B_Sair_; }
    QMenu* PopupMenu1() const noexcept { return PopupMenu1_; }
    ui::WindowTranslator* siLang_F_EntryGrid5() const noexcept { return siLang_; }
    // The filter dialog while Filter runs, else null.
    TF_FiltroGlobal2* F_FiltroGlobal2() const noexcept { return F_FiltroGlobal2_; }

    // The user's restrictions; withheld until they have been read at a show.
    bool NO_Insert() const noexcept { return NO_Insert_; }
    bool NO_Update() const noexcept { return NO_Update_; }
    bool NO_Delete() const noexcept { return NO_Delete_; }

    // The grid that Print lists, in this order of preference; null when unset.
    void setGrid(QTableView* grid) { Grid_ = grid; }
    void setCxGridTV(QTableView* view) { cxGridTV_ = view; }
    void setCxGridBandTV(QTableView* view) { cxGridBandTV_ = view; }
    void setListingPrinter(ListingPrinter printer) { listingPrinter_ = std::move(printer); }
    // IDS_0 in the active language followed by the window's caption.
    QString listingTitle() const;

    // When on, the window sees every key before its controls (off by default).
    void setKeyPreview(bool on);

    void Ativa_Desativa_Botoes();
    // A filter applies to the main query: the Filter button shows it pressed.
    bool filterActive() const;
    // Sorts the grid's query by the column's field; the grid's model must be a dataset
    // model over a query.
    void CliqueTitulo(QTableView* grid, int column);
    // The same for a view whose header shows a sort indicator: descending when the
    // column is sorted ascending, ascending otherwise.
    void CliqueTituloCxGrid(QTableView* view, int column);

  protected:
    virtual void FormShow();
    // At show the main query opens as it stands. A screen whose show goes on to search
    // with its own selection opens it there instead: opening it twice is wasted work.
    virtual void openMainTableOnShow();
    virtual void FormClose();
    virtual void MainTableAfterOpen(db::DataSet& dataSet);
    virtual void MainTableAfterPost(db::DataSet& dataSet);
    virtual void MainTableAfterDelete(db::DataSet& dataSet);

    // The derived screen decides what altering and deleting mean.
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    // The Enter rule; answers true when the key is consumed.
    virtual bool FormKeyPress(QKeyEvent& event, QWidget* focused);
    // After Filter and at show, so the screen can say whether it lists a filtered part.
    virtual void filterStateChanged(bool active) {}

    const FormServices& services() const noexcept { return services_; }
    const ui::CommandGuard& guard() const noexcept { return guard_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildToolBar();
    void buildMenu();
    void buildTexts();
    void bindCommands();
    void bindMainTable();
    QAction* addMenuItem(const char* name, const QKeySequence& shortcut, ui::SpeedButton* button);
    void withholdRights();
    void readRights();
    void sortBy(QTableView* grid, int column, std::string_view direction);
    void showContextMenu(const QPoint& position);
    void previewListing(QTableView& grid, ListingGridKind kind, const QString& title);
    void showFilterState();

    FormServices services_;
    ui::CommandGuard guard_;
    db::Query MainTable_;
    std::shared_ptr<db::UpdateSql> UPD_MainTable_;
    db::Query Q_Criterio_Filtro2_;
    ui::DatasetTableModel* DS_MainTable_;

    QWidget* Template_Panel1_;
    ui::ToolBarStrip* Panel_ToolBar_;
    QWidget* body_;
    ui::SpeedButton* B_Novo_ = nullptr;
    ui::SpeedButton* B_Altera_ = nullptr;
    ui::SpeedButton* B_Exclui_ = nullptr;
    ui::SpeedButton* B_Localiza_ = nullptr;
    ui::SpeedButton* B_Pesquisa_Principal_ = nullptr;
    ui::SpeedButton* B_Filtro_ = nullptr;
    ui::SpeedButton* B_Print_ = nullptr;
    ui::SpeedButton* B_Sair_ = nullptr;
    QMenu* PopupMenu1_;
    QAction* Novo1_ = nullptr;
    QAction* Altera1_ = nullptr;
    QAction* Exclui1_ = nullptr;
    QAction* Filtro1_ = nullptr;
    QAction* Imprime1_ = nullptr;
    QAction* Sair1_ = nullptr;
    ui::WindowTranslator* siLang_;
    KeyPreview* keyPreview_ = nullptr;

    TF_FiltroGlobal2* F_FiltroGlobal2_ = nullptr;
    bool rightsRead_ = false;
    bool NO_Insert_ = true;
    bool NO_Update_ = true;
    bool NO_Delete_ = true;
    QPointer<QTableView> Grid_;
    QPointer<QTableView> cxGridTV_;
    QPointer<QTableView> cxGridBandTV_;
    ListingPrinter listingPrinter_;
};

}  // namespace zentro::framework
