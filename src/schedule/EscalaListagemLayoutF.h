#pragma once

#include "schedule/EscalaListingReport.h"

namespace zentro::schedule {

// The received-cattle listing of layout F ("Escala de Faena - Recibidas"): Spanish
// headings in every session language, no observation line, and for each lot the numbers
// of its first and last animals in the day's order.
ListagemEscala listagemLayoutF();

}  // namespace zentro::schedule
