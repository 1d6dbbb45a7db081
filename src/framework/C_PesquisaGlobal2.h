#pragma once

#include <string>

#include "framework/PesquisaDialog.h"

namespace zentro::framework {

// The older search dialog: as TF_PesquisaGlobal5 without the initial sort, with its
// search button in the search panel, row identifiers offered as search columns, and no
// closing on a single found row.
class TF_PesquisaGlobal2 : public PesquisaDialog {
    Q_OBJECT

  public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    TF_PesquisaGlobal2(const FormServices& services, QWidget* parent);

    // The value of column `resultField` (1-based) of the chosen row; null on cancel.
    db::Value Open(const std::string& sql, int resultField, int defaultField, int defaultOperator,
                   pgStyle style);

    ui::SpeedButton* B_Pesquisa() const noexcept { return searchButton(); }

    static const QStringList& operators();

  protected:
    void FormShow() override;
};

}  // namespace zentro::framework
