/*
 * Turns one service answer into a TResultado. lerResposta reads "result" and "status" from the
 * JSON text. tratarRetorno keeps the sent and received text, uses the raw answer as the message
 * when the answer cannot be read, and then picks the integration state from the outcome, the rerun
 * flag and the operation mode.
 */
#include "integrations/CorvaneRetorno.h"

#include <nlohmann/json.hpp>

namespace zentro::integrations {

namespace {

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string asText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Reads "result" and "status"; false when the answer is no JSON object with a non-null
// "result".
bool lerResposta(const std::string& texto, TResultado& saida) {
    if (blank(texto)) {
        return false;
    }
    // The non-throwing parse turns malformed text into a discarded value, so bad JSON fails here
    // instead of raising.
    const auto json = nlohmann::json::parse(texto, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    const auto result = json.find("result");
    if (result == json.end() || result->is_null()) {
        return false;
    }
    // Only a JSON number equal to 1 accepts; the string "1" or the boolean true counts as not
    // accepted, yet the answer still reads as valid.
    saida.result = result->is_number() && *result == 1;
    if (const auto status = json.find("status"); status != json.end() && !status->is_null()) {
        saida.mensagemRetorno = asText(*status);
    }
    return true;
}

}  // namespace

TResultado tratarRetorno(const TResultado& entrada, bool resolve, tModoOperacao modo) {
    TResultado saida;
    saida.jsonEnvio = entrada.jsonEnvio;
    saida.jsonRetorno = entrada.jsonRetorno;
    if (!lerResposta(entrada.jsonRetorno, saida)) {
        saida.result = false;
        // The message falls back to the whole raw answer, so a plain-text error page is kept as it
        // came.
        saida.mensagemRetorno = entrada.jsonRetorno;
    }
    if (saida.result) {
        saida.situacaoIntegracao = resolve ? kResolvido : kExecutada;
    } else {
        saida.situacaoIntegracao = kFalhaNaExecucao;
    }
    // Offline mode overrides any outcome, even an unreadable answer, and reports the call as made.
    if (modo == tModoOperacao::toffline) {
        saida.result = true;
        saida.situacaoIntegracao = kOffline;
    }
    return saida;
}

}  // namespace zentro::integrations
