#pragma once

#include <string>

namespace zentro::integrations {

// The outcome of one call to the maker's integration API.
struct TResultado {
    bool result = false;             // accepted, or made offline
    std::string jsonEnvio;           // the JSON text built for the call
    std::string jsonRetorno;         // the answer's text
    std::string mensagemRetorno;     // the service's status text, or the raw answer
    std::string situacaoIntegracao;  // "Executada", "Resolvido", "Falha na Execução", "Offline"
};

}  // namespace zentro::integrations
