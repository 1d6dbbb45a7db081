#pragma once

#include "schedule/EscalaListingReport.h"

namespace zentro::schedule {

// The listings of layouts C, D and E, each made from the listing of layout A it follows:
// the forecast by sex from the farm-detail forecast, the layout D forecast from the plain
// forecast and the layout D received cattle from the plain received-cattle listing.
ListagemEscala previsaoPorSexo(ListagemEscala previsaoProcedencia);
ListagemEscala previsaoBubalinos(ListagemEscala previsao);
ListagemEscala recebimentoBubalinos(ListagemEscala recebimento);

}  // namespace zentro::schedule
