#pragma once

#include <QColor>
#include <QDateTime>

namespace zentro::schedule {

// Text of a lot whose cattle are still resting when its slaughter is due to start.
inline const QColor kCorNaoLiberado(255, 0, 0);
// Legend colour of "Não Liberado" in the totals panel.
inline const QColor kCorLegendaNaoLiberado(191, 0, 0);
// The focused row of the schedule: white on this blue (colour value 6956042).
inline const QColor kCorFundoFocado(10, 36, 106);

// True when the lot may not start at its forecast: its release time is set and either
// there is no forecast or the release comes later than the forecast. An invalid date
// stands for a time that is not set. Compared as points in time, so day, month and year
// boundaries count.
bool inicioNaoLiberado(const QDateTime& inicioAbateLiberado, const QDateTime& previsaoInicio);

}  // namespace zentro::schedule
