#pragma once

namespace zentro::schedule {

// The statements of the schedule's report datasets, each with the parameters
// :DATA_ABATE, :CODIGO_EMPRESA and :ID_LINHA_PRODUCAO (0 for every line).

// Received cattle (layout A): one row per lot of the day, in slaughter order.
extern const char* const kQ_EscalaAbate_Rec;
// Forecast (layouts A, B and F): one row per purchase order with lots ready on the
// day, ordered by the first slaughter sequence of its lots.
extern const char* const kQ_EscalaAbate_Prev;

}  // namespace zentro::schedule
