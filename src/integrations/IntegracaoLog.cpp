/*
 * Writes one row of the integration log by running a single anonymous PL/SQL block that calls the
 * log package's insert procedure. Each field of the record is bound by name to its matching
 * placeholder before the block runs, so the order of the binds does not matter.
 */
#include "integrations/IntegracaoLog.h"

#include "platform/db/Query.h"

namespace zentro::integrations {

void InsereLogIntegracao(db::Database& database, const RegistroLogIntegracao& registro) {
    db::Query bloco(database);
    bloco.setSql({
        "BEGIN",
        "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG(:p_id_integracao_recurso, :p_identificador,",
        "    :p_chave, :p_situacao, :p_jsonEnvio, :p_jsonRetorno, :p_mensagemRetorno,",
        "    :p_resolve_pendencia, :p_id_corvaneapi_contingencia);",
        "END;",
    });
    bloco.param("p_id_integracao_recurso") = registro.idIntegracaoRecurso;
    bloco.param("p_identificador") = registro.identificador;
    bloco.param("p_chave") = registro.chave;
    bloco.param("p_situacao") = registro.situacao;
    bloco.param("p_jsonEnvio") = registro.jsonEnvio;
    bloco.param("p_jsonRetorno") = registro.jsonRetorno;
    bloco.param("p_mensagemRetorno") = registro.mensagemRetorno;
    bloco.param("p_resolve_pendencia") = registro.resolvePendencia;
    bloco.param("p_id_corvaneapi_contingencia") = registro.idContingencia;
    // All nine placeholders in the block have been bound above. A zero idContingencia goes through
    // as 0, which the record reads as "no contingency window".
    bloco.exec();
}

}  // namespace zentro::integrations
