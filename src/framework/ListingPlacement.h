#pragma once

#include <QString>
#include <vector>

namespace zentro::framework {

// The listing's sizes, in screen units at 96 dots per inch.
inline constexpr int kListingPortraitWidth = 718;
inline constexpr int kListingLandscapeShift = 328;
inline constexpr int kListingColumnGap = 10;
inline constexpr double kMmPerListingUnit = 25.4 / 96.0;

// How a browse form shows its rows; decides which columns print and which are
// right-aligned.
enum class ListingGridKind { DataGrid, TableView, BandedTableView };

// One column handed to the listing: title, bound field (empty when bound to none), width
// and alignment.
struct ListingColumn {
    QString title;
    QString field;
    int width = 0;
    bool rightAligned = false;
};

struct PlacedColumn {
    ListingColumn column;
    int left = 0;
};

struct ListingPlacement {
    bool landscape = false;
    std::vector<PlacedColumn> placed;
    std::vector<int> dropped;  // indexes of the columns left out
};

// Places columns left to right, the first at 1 and each 10 units after the right edge of
// the one before; the first column that passes the portrait band turns the page to
// landscape, and a column that passes even the landscape band is left out (later,
// narrower columns are still tried).
ListingPlacement placeListingColumns(const std::vector<ListingColumn>& columns);

}  // namespace zentro::framework
