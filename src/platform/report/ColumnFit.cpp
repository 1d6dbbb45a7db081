/*
 * Narrows printed column widths to fit the paper by taking the excess from the shrinking columns
 * in proportion to their slack above their minimum.
 */
#include "platform/report/ColumnFit.h"

#include <algorithm>

#include "platform/report/ReportError.h"

namespace zentro::report {

namespace {

constexpr double kEpsilon = 1e-6;

}  // namespace

std::vector<double> fitColumns(const std::vector<ColumnSpace>& columns, double availableMm,
                               double gapMm) {
    std::vector<double> widths;
    // Columns count plus the gaps between them: n columns have n-1 gaps, and an empty list has
    // none.
    double total = columns.empty() ? 0.0 : gapMm * static_cast<double>(columns.size() - 1);
    double spare = 0;
    for (const ColumnSpace& column : columns) {
        widths.push_back(column.widthMm);
        total += column.widthMm;
        if (column.shrinks) {
            spare += std::max(0.0, column.widthMm - column.minimumMm);
        }
    }
    const double excess = total - availableMm;
    // A millionth of a millimetre of tolerance keeps rounding noise from shrinking columns or
    // raising the error.
    if (excess <= kEpsilon) {
        return widths;
    }
    if (excess > spare + kEpsilon) {
        throw ReportError("As colunas do relatório não cabem na largura do papel.");
    }
    // When spare is zero and excess is positive, the check above has already thrown, so this never
    // divides by zero. For example, an excess of 6 mm with slack of 10 and 5 gives a share of 0.4,
    // and those columns give up 4 and 2 mm.
    const double share = excess / spare;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].shrinks) {
            widths[i] -= std::max(0.0, columns[i].widthMm - columns[i].minimumMm) * share;
        }
    }
    return widths;
}

}  // namespace zentro::report
