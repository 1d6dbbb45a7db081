#pragma once

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/FormServices.h"
#include "framework/PesquisaSql.h"
#include "framework/PesquisaStyle.h"
#include "platform/db/Value.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;

namespace zentro::db {
class Query;
}
namespace zentro::ui {
class DatasetTableModel;
class SpeedButton;
class ToolBarStrip;
}  // namespace zentro::ui

namespace zentro::framework {

class PesquisaQuery;

// What sets one word-search dialog apart from its siblings.
struct PesquisaVariant {
    pesquisa::Wrapping wrapping = pesquisa::kPlainWrapping;
    QStringList operators;
    // ROWID columns are neither shown nor offered as search columns.
    bool hidesRowId = true;
    // A search that finds exactly one row closes the dialog with that row.
    bool acceptsSingleResult = true;
    // The search button sits in the search panel (B_Pesquisa) instead of on the
    // toolbar (B_Localiza).
    bool searchButtonInPanel = false;
    // Column titles re-sort the rows.
    bool sortsByTitle = true;
    QSize clientSize{540, 438};
};

// The pick list shared by the word-search dialogs: the caller's statement wrapped so a
// condition and a sort can follow it, a grid of its rows, and the panel that narrows
// them by a word against a chosen column. One instance serves the module for its whole
// life; each use rebuilds the statement, so only the typed word and the letter-case mode
// carry over from one use to the next. The connection is looked up at each use, since
// the module creates these dialogs before its data module.
class PesquisaDialog : public QDialog {
    Q_OBJECT

  public:
    ~PesquisaDialog() override;

    ui::ToolBarStrip* Panel_ToolBar() const noexcept { return Panel_ToolBar_; }
    ui::SpeedButton* B_OK() const noexcept { return B_OK_; }
    ui::SpeedButton* B_Cancela() const noexcept { return B_Cancela_; }
    // The search button: B_Localiza on the toolbar or B_Pesquisa in the panel.
    ui::SpeedButton* searchButton() const noexcept { return searchButton_; }
    QWidget* Panel1() const noexcept { return Panel1_; }
    QComboBox* ComboBox1() const noexcept { return ComboBox1_; }
    QComboBox* ComboBox2() const noexcept { return ComboBox2_; }
    QLineEdit* Word_Search() const noexcept { return Word_Search_; }
    QRadioButton* RadioMaiuscula() const noexcept { return RadioMaiuscula_; }
    QRadioButton* RadioMinuscula() const noexcept { return RadioMinuscula_; }
    QRadioButton* RadioIdentico() const noexcept { return RadioIdentico_; }
    QTableView* DBGrid1() const noexcept { return DBGrid1_; }
    QMenu* PopupMenu1() const noexcept { return PopupMenu1_; }
    QMenu* PopupMenu2() const noexcept { return PopupMenu2_; }
    QAction* Pesquisar1() const noexcept { return Pesquisar1_; }
    QAction* OK1() const noexcept { return OK1_; }
    QAction* Cancela1() const noexcept { return Cancela1_; }
    QAction* Localizar1() const noexcept { return Localizar1_; }

    // The dialog's query while it is shown, else null.
    db::Query* Query() const noexcept;
    ui::DatasetTableModel* DataSource1() const noexcept;
    // 1 while shown with the search panel, 0 otherwise.
    int Tag() const noexcept { return Tag_; }

  protected:
    struct OpenRequest {
        std::string sql;
        int defaultField = 1;
        int defaultOperator = 1;
        pgStyle style = pgStyle::pgWordSearch;
        std::string orderField;
    };
    using AcceptedReader = std::function<void(db::Query& query)>;

    // `services` unset: the module's shared data module, looked up at each use.
    PesquisaDialog(PesquisaVariant variant, std::optional<FormServices> services, QWidget* parent);

    // Opens the query over the wrapped statement, shows the dialog modally and, when
    // it closes with OK, lets `accepted` read the chosen row before the query closes.
    // Answers whether the user accepted. The query is closed on every way out.
    bool runDialog(const OpenRequest& request, const AcceptedReader& accepted);

    // The services of the use in progress.
    const FormServices& services() const;
    // Runs a handler so that no error escapes into the event loop.
    void command(const std::function<void()>& handler) const;

    // The columns the user may search, in column order.
    virtual QStringList searchColumns(const std::vector<std::string>& fieldNames,
                                      int& defaultIndex) const;
    // The lines of the search section after its marker.
    virtual pesquisa::SqlLines searchCondition() const;
    virtual void FormShow();
    virtual void QueryAfterOpen();
    // The query of a new use has opened; the dialog is about to be shown.
    virtual void beforeShow(db::Query& query) {}
    // Whether the search may run now; a refusal has told the user why.
    virtual bool readyToSearch() { return true; }
    // Prepares the grid for a freshly opened query (columns, widths).
    virtual void prepareGrid();

    void B_LocalizaClick();
    void B_OKClick();
    virtual void DBGrid1DblClick();
    // Runs the search and answers normally also when it accepted a single row.
    void search();
    // The value of a field of the current row by 0-based position; null when empty.
    static db::Value valueAt(db::Query& query, int position);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* searchPanelRow() const noexcept { return panelRow_; }
    QWidget* body() const noexcept { return body_; }

  private:
    void buildToolBar();
    void buildSearchPanel();
    void buildGrid();
    void buildMenus();
    void bindCommands();
    void fillSearchColumns(const OpenRequest& request);
    void applyStyle(const OpenRequest& request);
    void acceptSingleResult();
    void DBGrid1TitleClick(int column);
    void Word_SearchChange(const QString& text);
    void LocalizarEFocaGrade();

    PesquisaVariant variant_;
    std::optional<FormServices> fixedServices_;
    std::optional<FormServices> current_;
    std::unique_ptr<PesquisaQuery> active_;
    int Tag_ = 0;

    ui::ToolBarStrip* Panel_ToolBar_ = nullptr;
    ui::SpeedButton* B_OK_ = nullptr;
    ui::SpeedButton* B_Cancela_ = nullptr;
    ui::SpeedButton* searchButton_ = nullptr;
    ui::SpeedButton* B_Tabela_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QWidget* panelRow_ = nullptr;
    QComboBox* ComboBox1_ = nullptr;
    QComboBox* ComboBox2_ = nullptr;
    QLineEdit* Word_Search_ = nullptr;
    QRadioButton* RadioMaiuscula_ = nullptr;
    QRadioButton* RadioMinuscula_ = nullptr;
    QRadioButton* RadioIdentico_ = nullptr;
    QTableView* DBGrid1_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    QAction* Pesquisar1_ = nullptr;
    QAction* OK1_ = nullptr;
    QAction* Cancela1_ = nullptr;
    QAction* Localizar1_ = nullptr;
};

// The search dialogs' letter-case modes, read from their radio buttons.
pesquisa::LetterCase letterCaseOf(const QRadioButton* maiuscula, const QRadioButton* minuscula);

}  // namespace zentro::framework
