#pragma once

#include "integrations/TResultado.h"

namespace zentro::integrations {

enum class tModoOperacao { tonline, toffline };

inline constexpr const char* kExecutada = "Executada";
inline constexpr const char* kResolvido = "Resolvido";
inline constexpr const char* kFalhaNaExecucao = "Falha na Execução";
inline constexpr const char* kOffline = "Offline";

// The service's answer read into a result: accepted only when its "result" is the number 1;
// the message is its "status", or the raw answer when that is no JSON object with a
// "result". `resolve`: a logged call is being run again. Offline calls count as made.
TResultado tratarRetorno(const TResultado& entrada, bool resolve, tModoOperacao modo);

}  // namespace zentro::integrations
