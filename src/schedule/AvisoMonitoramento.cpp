/*
 * Turns the list of farms from a monitoring run into one warning text, leaving out the farms whose
 * answer was stored.
 */
#include "schedule/AvisoMonitoramento.h"

#include <QStringList>

#include "integrations/TrechoResposta.h"

namespace zentro::schedule {

QString avisoMonitoramento(const std::vector<FazendaMonitorada>& fazendas) {
    QStringList linhas;
    int faltantes = 0;
    for (const FazendaMonitorada& f : fazendas) {
        if (f.gravada) {
            continue;
        }
        // Once kFazendasNoAviso lines are written, further farms are only counted: with 15
        // unstored farms, 12 get a line and the closing line says 3 more.
        if (linhas.size() == kFazendasNoAviso) {
            ++faltantes;
            continue;
        }
        // One line per farm, so that each is worded in the language on its own.
        linhas << QStringLiteral("Ordem %1, propriedade %2: %3")
                      .arg(f.ordem)
                      .arg(f.fazenda)
                      .arg(QString::fromStdString(
                          integrations::trechoResposta(f.mensagem, kMensagemNoAviso)));
    }
    // An empty list, or one where every answer was stored, gives an empty text, so the caller can
    // skip the box.
    if (linhas.isEmpty()) {
        return {};
    }
    if (faltantes > 0) {
        linhas << QStringLiteral("E mais %1 propriedades sem monitoramento registrado.")
                      .arg(faltantes);
    }
    return QStringLiteral("Monitoramento não registrado:\n") + linhas.join(QLatin1Char('\n'));
}

}  // namespace zentro::schedule
