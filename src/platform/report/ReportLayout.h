#pragma once

#include "platform/report/PageModel.h"

namespace zentro::report {

class Report;

// Lays a report out into pages once: runs the report's and the bands' before-print hooks,
// prints the page header on every page, the title on the first, the column header under
// the page header, the group headers and footers where their field changes, one detail
// band per row (stretching texts grow the band and continue on the next page), the
// summary after the last row and the page footer at the foot of every page; then fills
// in the page counts. A report without rows prints one page unless it says otherwise.
PageModel layoutReport(Report& report);

}  // namespace zentro::report
