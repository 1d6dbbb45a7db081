#pragma once

#include <optional>

#include "schedule/EscalaLayoutChoice.h"
#include "schedule/EscalaListingReport.h"

namespace zentro::schedule {

// The listing of a report, or none when the report is not a built listing.
std::optional<ListagemEscala> listagemDo(RelatorioEscala relatorio);

}  // namespace zentro::schedule
