#pragma once

#include <memory>

#include "framework/ListingPlacement.h"
#include "framework/U_Relatorio_Default5.h"

class QTableView;

namespace zentro::report {
class RowSource;
}

namespace zentro::framework {

// A listing built at run time from a browse form's grid: one printed column per grid
// column with the grid's titles and widths, in landscape when the columns need it.
//   ColumnHeaderBand1  the column titles, on silver
//   DetailBand1        one row of the grid's dataset per printing
class TF_Listagem5 : public TF_Relatorio_Default5 {
  public:
    explicit TF_Listagem5(std::function<QImage()> logo);
    ~TF_Listagem5() override;

    report::Band& ColumnHeaderBand1() {
        return *QuickRep().band(QStringLiteral("ColumnHeaderBand1"));
    }
    report::Band& DetailBand1() { return *QuickRep().band(QStringLiteral("DetailBand1")); }

    // The grid's columns and dataset become the listing's; a grid without a dataset adds
    // nothing.
    void CriaRelatorio(QTableView& grid, ListingGridKind kind);
    // The same from columns already read, over the given rows.
    void CriaRelatorio(const std::vector<ListingColumn>& columns,
                       std::unique_ptr<report::RowSource> rows);

    const ListingPlacement& placement() const noexcept { return placement_; }

  private:
    void adjustInheritedBands();
    void addColumn(const PlacedColumn& placed, int index);
    void turnToLandscape();

    std::unique_ptr<report::RowSource> rows_;
    ListingPlacement placement_;
};

// The columns a grid hands to the listing, in column order: every column, or only the
// visible ones of a banded view; right-aligned by the field's type as the kind says.
std::vector<ListingColumn> listingColumns(QTableView& grid, ListingGridKind kind);

}  // namespace zentro::framework
