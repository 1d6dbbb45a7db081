#pragma once

namespace zentro::schedule {

// Received cattle (layout F): one row per lot of the day with oxen, cows, bulls and
// heifers, the lot's transit document and its farm's state, and the numbers of the lot's
// first and last animals in the day's order (SEQUENCIA_INICIAL, SEQUENCIA_MAXIMA), in
// that order. Parameters :DATA_ABATE, :CODIGO_EMPRESA and :ID_LINHA_PRODUCAO (0 for
// every line).
extern const char* const kQ_EscalaAbateLayout_F;

}  // namespace zentro::schedule
