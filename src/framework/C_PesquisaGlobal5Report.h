#pragma once

#include <QStringList>
#include <optional>
#include <string>

#include "framework/PesquisaDialog.h"

class QCheckBox;

namespace zentro::framework {

class PesquisaReportDelegate;

// What the caller fills before TF_PesquisaGlobal5Report::Open; back to these defaults
// after every use.
struct TParametrosPesquisa {
    std::string Sql;
    int ResultField = 1;
    int DefaultField = 2;
    int DefaultOperator = 3;
    // The active-flag column (1 active, 0 inactive); empty: a column named ATIVO, if any.
    std::string nomeCampoAtivo;
    // Kept for callers; the search panel is always shown.
    pgStyle Style = pgStyle::pgWordSearch;
    // The first column is then "SEL" (0 or 1), ticked per row by the user.
    bool utilizaMultiplasSelecao = false;
};

// The search dialog of the report filters: a search that starts as soon as it shows,
// an optional filter on the rows' active flag, and an optional multiple selection.
class TF_PesquisaGlobal5Report : public PesquisaDialog {
    Q_OBJECT

  public:
    static const char* const kNenhumaSituacao;

    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    TF_PesquisaGlobal5Report(const FormServices& services, QWidget* parent);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa& parametrosPesquisa() noexcept { return parametrosPesquisa_; }

    // The chosen texts on OK (see TParametrosPesquisa), nothing on Cancel.
    std::optional<QStringList> Open();

    QCheckBox* chkAtivos() const noexcept { return chkAtivos_; }
    QCheckBox* chkInativos() const noexcept { return chkInativos_; }
    ui::SpeedButton* b_SelecionarTodos() const noexcept { return b_SelecionarTodos_; }
    ui::SpeedButton* b_DesmarcarTodos() const noexcept { return b_DesmarcarTodos_; }
    ui::SpeedButton* b_InverterSelecao() const noexcept { return b_InverterSelecao_; }
    PesquisaReportDelegate* gridDelegate() const noexcept { return delegate_; }
    // The active-flag column of the use in progress; empty when the rows have none.
    const std::string& activeColumn() const noexcept { return activeColumn_; }

  protected:
    QStringList searchColumns(const std::vector<std::string>& fieldNames,
                              int& defaultIndex) const override;
    pesquisa::SqlLines searchCondition() const override;
    void beforeShow(db::Query& query) override;
    bool readyToSearch() override;
    void FormShow() override;
    void prepareGrid() override;
    void DBGrid1DblClick() override;

  private:
    void build();
    std::optional<QStringList> chosenTexts(db::Query& query) const;
    void setSelection(const std::function<std::int64_t(std::int64_t)>& mark);
    std::string fieldNamed(db::Query& query, const std::string& name) const;

    TParametrosPesquisa parametrosPesquisa_;
    std::string activeColumn_;
    QCheckBox* chkAtivos_ = nullptr;
    QCheckBox* chkInativos_ = nullptr;
    ui::SpeedButton* b_SelecionarTodos_ = nullptr;
    ui::SpeedButton* b_DesmarcarTodos_ = nullptr;
    ui::SpeedButton* b_InverterSelecao_ = nullptr;
    PesquisaReportDelegate* delegate_ = nullptr;
};

}  // namespace zentro::framework
