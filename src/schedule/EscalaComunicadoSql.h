#pragma once

namespace zentro::schedule {

// The statements of the notices to the inspection service, with the parameters
// :DATA_ABATE, :CODIGO_EMPRESA and :ID_LINHA_PRODUCAO (0 for every line). One row per
// lot of the day, in slaughter order, with the company's identification, the lot's head
// counts, its traceability mark OBS_RASTREADO and the day totals.

// Layout B: counts by species group (cattle and buffalo) and category.
extern const char* const kQ_EscAbate_LB;
// Layouts C and E: counts by sex, the order's net scale weight, its transit permits and
// the production line.
extern const char* const kQ_EscAbate_LC;

}  // namespace zentro::schedule
