#pragma once

#include <QTableView>
#include <QVBoxLayout>

#include "framework/C_EntryGrid5.h"
#include "platform/ui/DatasetTableModel.h"

namespace zentro::framework::testing {

// A browse screen over the test table GADO, its grid bound to the main query, with the
// statement wrapped so that a filter and a sort can be appended.
class BrowseWindow : public TF_EntryGrid5 {
  public:
    static inline const std::vector<std::string> kSql{
        "select * from (",
        "  select ID, NOME, CODIGO, DATA_ABATE from ZENTRO_PEC.GADO where ID >= :MINIMO", ") X"};

    explicit BrowseWindow(const FormServices& services) : TF_EntryGrid5(services, nullptr) {
        MainTable().setSql(kSql);
        MainTable().param("MINIMO") = 0;
        grid = new QTableView(body());
        grid->setModel(DS_MainTable());
        auto* layout = new QVBoxLayout(body());
        layout->addWidget(grid);
    }

    QTableView* grid;
    int alters = 0;
    std::vector<bool> filterStates;  // as the screen heard of them

  protected:
    void B_AlteraClick() override { ++alters; }
    void filterStateChanged(bool active) override { filterStates.push_back(active); }
};

}  // namespace zentro::framework::testing
