#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/DateTime.h"

namespace zentro::db {
class Database;
}

namespace zentro::integrations {

// What the log keeps of one answer of the traceability service.
struct AvaliacaoRespostaEcotrace {
    std::string mensagem;                    // "msg", else "error", else the whole text
    std::optional<std::string> jsonRetorno;  // the answer when it is a JSON object
    bool sucesso = false;                    // "success" not "false"
};

// An empty answer, or a JSON object without "msg"/"error" or without "success", is
// not logged (nothing). Text that is not a JSON object is logged as a failure.
std::optional<AvaliacaoRespostaEcotrace> AvaliaRespostaEcotrace(std::string_view resposta);

// Whether an answer is the service refusing the call: a JSON object whose "success" is
// false (or the text "false"). Such an answer fails the attempt that got it.
bool RespostaRecusada(std::string_view resposta);

// One row of ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE.
struct RegistroLogEcotrace {
    long long idIntegracaoRecurso = 0;  // also the row's key
    std::string dataHora;
    std::string identificador;
    std::string situacao;
    std::string jsonEnvio;
    std::optional<std::string> jsonRetorno;
    std::string mensagemRetorno;
};

// "dd/mm/yyyy  hh:mm:ss", with two spaces, as the log has always kept it.
std::string DataHoraLogEcotrace(const db::DateTime& momento);

// Runs the log package's block with the row's values bound. Raises what the
// database raises; the client decides whether a log failure matters.
void InsereLogEcotrace(db::Database& database, const RegistroLogEcotrace& registro);

}  // namespace zentro::integrations
