#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

#include "framework/DetailReadOnly.h"
#include "framework/DetailRights.h"
#include "framework/DetailSave.h"
#include "framework/FormServices.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogTypes.h"

class QAction;
class QKeyEvent;
class QMenu;
class QTableView;

namespace zentro::db {
class Query;
}
namespace zentro::ui {
class SpeedButton;
class ToolBarStrip;
class WindowTranslator;
}  // namespace zentro::ui

namespace zentro::framework {

// The base of every record detail window: a modal window that inserts, alters, shows or
// deletes one row of a browse screen's main query, which it works on directly and never
// owns. It owns the save and delete transactions, the question about unsaved changes on
// close, the read-only presentation for users who may not alter, save-and-new, and the
// rule that the focused field's exit check runs once before every save.
class TF_DetailGrid5 : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 525;
    static constexpr int kClientHeight = 347;

    using CancelHook = std::function<void()>;

    // Services from the module's shared data module.
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    TF_DetailGrid5(const FormServices& services, QWidget* parent);
    ~TF_DetailGrid5() override;

    // Entry points of the browse screen; each shows the window modally (but the delete).
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);
    // Deletes the current row without showing the window. Asks first when `Pergunta`;
    // otherwise deletes only when `Retorno` is Yes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta,
                        ui::DialogButton Retorno = ui::DialogButton::No);

    // Row operations for derived windows.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Sorts a plain grid's query by the clicked column, as the browse screens do.
    void CliqueTitulo(QTableView* grid, int column);

    // Called inside the save and delete transactions, before the commit.
    void setOnCommit(CommitHook hook) { OnCommit_ = std::move(hook); }
    // Called inside the save's transaction, before the posted row is applied.
    void setOnApply(ApplyHook hook) { OnApply_ = std::move(hook); }
    // Kept for derived windows; the base never calls it.
    void setOnCancel(CancelHook hook) { OnCancel_ = std::move(hook); }
    const CancelHook& OnCancel() const noexcept { return OnCancel_; }

    // The control focused when the window is shown.
    void setFirstTabField(QWidget* field) { FirstTabField_ = field; }
    QWidget* FirstTabField() const noexcept { return FirstTabField_; }

    db::Query* MainTable() const noexcept { return MainTable_; }
    bool NO_Insert() const noexcept { return rights_.noInsert; }
    bool NO_Update() const noexcept { return rights_.noUpdate; }
    bool NO_Delete() const noexcept { return rights_.noDelete; }
    bool SaveObjectsNow() const noexcept { return SaveObjectsNow_; }
    // Slot 0 (the detached show handler) included; 0 when nothing is saved.
    std::size_t SavedObjectsCount() const noexcept;

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    // Where derived windows put their controls, below the strip.
    QWidget* body() const noexcept { return body_; }
    ui::SpeedButton* B_Novo() const noexcept { return B_Novo_; }
    ui::SpeedButton* B_Grava() const noexcept { return B_Grava_; }
    ui::SpeedButton* B_Sair() const noexcept { return B_Sair_; }
    QMenu* PopupMenu1() const noexcept { return PopupMenu1_; }
    QMenu* PopupMenu2() const noexcept { return PopupMenu2_; }
    QAction* Novo1() const noexcept { return Novo1_; }
    QAction* Grava1() const noexcept { return Grava1_; }
    QAction* Sair1() const noexcept { return Sair1_; }
    QAction* Adiciona1() const noexcept { return Adiciona1_; }
    QAction* Modifica1() const noexcept { return Modifica1_; }
    QAction* Exclui1() const noexcept { return Exclui1_; }
    ui::WindowTranslator* siLang_F_DetailGrid5() const noexcept { return siLang_; }

  public slots:
    // Esc and the title bar's close go through the close question as well.
    void reject() override;

  protected:
    // `sender` is null at the window's show and the clicked control after save-and-new.
    virtual void FormShow(QObject* sender);
    virtual void FormActivate();
    // The unsaved-changes question; answers whether the window may close.
    virtual bool FormClose();
    // The Enter rule; answers true when the key is consumed.
    virtual bool FormKeyPress(QKeyEvent& event, QWidget* focused);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    const FormServices& services() const noexcept { return services_; }
    const ui::CommandGuard& guard() const noexcept { return guard_; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildToolBar();
    void buildMenus();
    void buildTexts();
    QAction* addMenuItem(QMenu* menu, const char* name, const char* caption,
                         const QKeySequence& shortcut);
    void showContextMenu(const QPoint& position);

    db::Query& requireMainTable() const;
    void readRights();
    void restoreSavedObjects();
    void enableInsertCommands();
    // Shows the window modally, then drops a row left inserting or editing.
    void showForRow();
    void refuse(const char* textId);
    QString text(const char* textId) const;

    FormServices services_;
    ui::CommandGuard guard_;
    ui::ToolBarStrip* Panel_ToolBar_;
    QWidget* body_;
    ui::SpeedButton* B_Novo_ = nullptr;
    ui::SpeedButton* B_Grava_ = nullptr;
    ui::SpeedButton* B_Sair_ = nullptr;
    QMenu* PopupMenu1_;
    QMenu* PopupMenu2_;
    QAction* Novo1_ = nullptr;
    QAction* Grava1_ = nullptr;
    QAction* Sair1_ = nullptr;
    QAction* Adiciona1_ = nullptr;
    QAction* Modifica1_ = nullptr;
    QAction* Exclui1_ = nullptr;
    ui::WindowTranslator* siLang_;

    db::Query* MainTable_ = nullptr;
    DetailRights rights_;
    DetailReadOnly readOnly_;
    bool SaveObjectsNow_ = false;
    bool showHandlerAttached_ = true;
    bool shownForRow_ = false;  // shown by NovoRegistro or AlteraRegistro
    QPointer<QWidget> FirstTabField_;
    CommitHook OnCommit_;
    ApplyHook OnApply_;
    CancelHook OnCancel_;
};

}  // namespace zentro::framework
