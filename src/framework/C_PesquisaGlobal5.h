#pragma once

#include <string>

#include "framework/PesquisaDialog.h"

namespace zentro::framework {

// The module's search dialog: the caller's statement listed in a grid, narrowed by a
// word, re-sorted by a column title, and the chosen row's value handed back.
class TF_PesquisaGlobal5 : public PesquisaDialog {
    Q_OBJECT

  public:
    // Services from the module's shared data module, looked up at each Open.
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    TF_PesquisaGlobal5(const FormServices& services, QWidget* parent);

    // Shows the rows of `sql` (a select without a final semicolon) modally and answers
    // the value of column `resultField` (1-based) of the row the user chose, or null
    // when the user cancelled. `defaultField` and `defaultOperator` (1-based) preselect
    // the search column and operator; `orderField` names a column to sort by at first.
    db::Value Open(const std::string& sql, int resultField, int defaultField, int defaultOperator,
                   pgStyle style, const std::string& orderField = {});

    // The operators offered, in list order.
    static const QStringList& operators();
};

}  // namespace zentro::framework
