#pragma once

#include <vector>

namespace zentro::report {

// A printed column's width as designed, the least it can take (its heading's width, say)
// and whether it may give up width to let the row fit the paper (texts that wrap may;
// numbers keep theirs).
struct ColumnSpace {
    double widthMm = 0;
    double minimumMm = 0;
    bool shrinks = false;
};

// The widths that make columns set `gapMm` apart fit `availableMm`: unchanged when they
// already fit; else the shrinking columns give up width in proportion to what each can
// spare above its minimum. Raises ReportError when even their minimums do not fit.
std::vector<double> fitColumns(const std::vector<ColumnSpace>& columns, double availableMm,
                               double gapMm);

}  // namespace zentro::report
