/*
 * Lays listing columns out left to right across a portrait band, turns the page to landscape once
 * when a column does not fit, and leaves out any column that passes even that.
 */
#include "framework/ListingPlacement.h"

#include <algorithm>

namespace zentro::framework {

namespace {

// The placement rule of a band: 1 when empty, else 10 after the furthest right edge met.
int nextLeft(const std::vector<PlacedColumn>& placed) {
    // A zero-width column leaves the candidate where it was, so the next column starts at the same
    // left.
    int candidate = 1;
    for (const PlacedColumn& each : placed) {
        const int right = each.left + each.column.width;
        if (right > candidate) {
            candidate = right + kListingColumnGap;
        }
    }
    return candidate;
}

}  // namespace

ListingPlacement placeListingColumns(const std::vector<ListingColumn>& columns) {
    ListingPlacement result;
    int bandWidth = kListingPortraitWidth;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int left = nextLeft(result.placed);
        const int right = left + columns[i].width;
        // Example: widths 300, 300 and 200 land at 1, 311 and 621; 821 passes 718, so the band
        // grows to 1046 and the third column stays.
        if (right > bandWidth && !result.landscape) {
            result.landscape = true;
            bandWidth += kListingLandscapeShift;
        }
        if (right > bandWidth) {
            result.dropped.push_back(static_cast<int>(i));
            continue;
        }
        result.placed.push_back({columns[i], left});
    }
    return result;
}

}  // namespace zentro::framework
