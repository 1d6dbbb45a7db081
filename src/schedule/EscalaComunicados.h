#pragma once

#include <optional>

#include "schedule/EscalaComunicadoReport.h"
#include "schedule/EscalaLayoutChoice.h"

namespace zentro::schedule {

// The notice to the inspection service a report prints, or none when the report is not
// a notice.
std::optional<ComunicadoEscala> comunicadoDo(RelatorioEscala relatorio);

}  // namespace zentro::schedule
