#pragma once

#include <string>

namespace zentro::db {
class Database;
}

namespace zentro::integrations {

// One row of the integration log, in the order of the log package's parameters.
struct RegistroLogIntegracao {
    long long idIntegracaoRecurso = 0;
    std::string identificador;
    std::string chave;
    std::string situacao;
    std::string jsonEnvio;
    std::string jsonRetorno;
    std::string mensagemRetorno;
    int resolvePendencia = 0;
    long long idContingencia = 0;  // 0: no contingency window
};

// Writes the row through ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG, every value bound.
// The package keeps the row even when the caller's transaction rolls back.
void InsereLogIntegracao(db::Database& database, const RegistroLogIntegracao& registro);

}  // namespace zentro::integrations
