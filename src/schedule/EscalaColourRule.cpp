/*
 * Holds the one test that decides whether a schedule row is drawn in the not-released colour.
 */
#include "schedule/EscalaColourRule.h"

namespace zentro::schedule {

bool inicioNaoLiberado(const QDateTime& inicioAbateLiberado, const QDateTime& previsaoInicio) {
    if (!inicioAbateLiberado.isValid()) {
        return false;
    }
    return !previsaoInicio.isValid() || inicioAbateLiberado > previsaoInicio;
}

}  // namespace zentro::schedule
