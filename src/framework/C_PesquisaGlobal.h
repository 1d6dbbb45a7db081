#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/FormServices.h"
#include "platform/db/Value.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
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

// The oldest search dialog: the caller writes the whole statement, whose condition
// compares with the parameter :WordSearch; the dialog binds the typed word to it (as a
// value, never as statement text) and hands back the chosen row's values.
class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT

  public:
    static constexpr const char* kParametro = "WordSearch";
    static constexpr const char* kErroNoFiltro = "Erro no filtro!";

    // Services from the module's shared data module, looked up at each Open.
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    TF_PesquisaGlobal(const FormServices& services, QWidget* parent);
    ~TF_PesquisaGlobal() override;

    // Set by the caller before Open.
    void setSql(std::vector<std::string> lines) { sql_ = std::move(lines); }
    const std::vector<std::string>& sql() const noexcept { return sql_; }
    int ResultField() const noexcept { return ResultField_; }
    void setResultField(int position) noexcept { ResultField_ = position; }
    bool WordSearch() const noexcept { return WordSearch_; }
    void setWordSearch(bool on) noexcept { WordSearch_ = on; }

    // Shows the rows modally; the value of column ResultField (1-based) of the chosen
    // row, or null when the user cancelled.
    db::Value Open();
    // Every column of the row chosen at the last Open, by 1-based position; null out of
    // range or after a cancel.
    db::Value GetResults(int index) const;
    const std::vector<db::Value>& Results() const noexcept { return Results_; }

    db::Query* Query() const noexcept;
    ui::SpeedButton* B_OK() const noexcept { return B_OK_; }
    ui::SpeedButton* B_Cancela() const noexcept { return B_Cancela_; }
    ui::SpeedButton* B_Pesquisa() const noexcept { return B_Pesquisa_; }
    QWidget* Panel1() const noexcept { return Panel1_; }
    QLineEdit* Word_Search() const noexcept { return Word_Search_; }
    QRadioButton* RadioConteudo() const noexcept { return RadioConteudo_; }
    QRadioButton* RadioIniciado() const noexcept { return RadioIniciado_; }
    QRadioButton* RadioFinalizado() const noexcept { return RadioFinalizado_; }
    QTableView* DBGrid1() const noexcept { return DBGrid1_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void buildSearchPanel(QWidget* body);
    const FormServices& services() const;
    void command(const std::function<void()>& handler) const;
    void FormShow();
    void B_PesquisaClick();
    void DBGrid1TitleClick(int column);
    // The parameter's value for the word in the chosen mode.
    std::string pattern() const;

    std::optional<FormServices> fixedServices_;
    std::optional<FormServices> current_;
    std::unique_ptr<PesquisaQuery> active_;
    std::vector<std::string> sql_;
    int ResultField_ = 1;
    bool WordSearch_ = false;
    std::vector<db::Value> Results_;

    ui::ToolBarStrip* Panel_ToolBar_ = nullptr;
    ui::SpeedButton* B_OK_ = nullptr;
    ui::SpeedButton* B_Cancela_ = nullptr;
    ui::SpeedButton* B_Pesquisa_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* Word_Search_ = nullptr;
    QRadioButton* RadioConteudo_ = nullptr;
    QRadioButton* RadioIniciado_ = nullptr;
    QRadioButton* RadioFinalizado_ = nullptr;
    QTableView* DBGrid1_ = nullptr;
};

// The statement re-sorted by a quoted column: ascending, or descending when it was
// already sorted ascending by that column with the marker comment this dialog writes.
std::string toggledSort(const std::string& sql, const std::string& fieldName);

}  // namespace zentro::framework
