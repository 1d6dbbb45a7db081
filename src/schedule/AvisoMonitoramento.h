#pragma once

#include <QString>
#include <vector>

#include "schedule/SolicitacaoMonitoramento.h"

namespace zentro::schedule {

// How many farms the warning names one by one; the rest are counted.
inline constexpr int kFazendasNoAviso = 12;
// How much of a farm's message its line quotes.
inline constexpr std::size_t kMensagemNoAviso = 100;

// The warning after a monitoring run: the farms whose answer was not stored, one short line
// each, at most kFazendasNoAviso of them and then how many more, so that the box stays
// within the screen whatever the service answered. Empty when every answer was stored.
QString avisoMonitoramento(const std::vector<FazendaMonitorada>& fazendas);

}  // namespace zentro::schedule
