/*
 * Finds a resource's path in the integration registry by API and resource name. It uses one query,
 * prepared once and reused for every lookup. Each lookup rebinds the parameters, reads the row and
 * closes the query, remembering the row's id for the log.
 */
#include "integrations/UFMXRecursosAPI.h"

#include "integrations/EcoTraceError.h"
#include "platform/db/BlankTrim.h"

namespace zentro::integrations {
namespace {

// The API by name when its id is 0, else by id. The name is bound, never spliced.
const std::vector<std::string>& recursoSql() {
    // Both sides of the name comparison pass through UPPER, so the case of the stored name and of
    // the given name does not matter.
    static const std::vector<std::string> text = {
        "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE",
        "  FROM ZENTRO_MAT.INTEGRACAO_RECURSO R",
        " INNER JOIN ZENTRO_MAT.INTEGRACAO_API A ON (A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API)",
        " WHERE UPPER(A.NOME) = UPPER(:NOME_API)",
        "   AND R.NOME_RECURSO = :NOME_RECURSO",
        "   AND :ID_API = 0",
        "UNION",
        "SELECT R.ID_INTEGRACAO_RECURSO, A.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE",
        "  FROM ZENTRO_MAT.INTEGRACAO_RECURSO R",
        " INNER JOIN ZENTRO_MAT.INTEGRACAO_API A ON (A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API)",
        " WHERE A.ID_INTEGRACAO_API = :ID_API",
        "   AND R.NOME_RECURSO = :NOME_RECURSO",
    };
    return text;
}

}  // namespace

TFMXRecursosAPI::TFMXRecursosAPI(db::Database& database, std::string nomeAPI, long long idAPI)
    : FDataBase(&database), FNOMEAPI(std::move(nomeAPI)), FIdAPI(idAPI), FBuscaRecurso(database) {
    FBuscaRecurso.setSql(recursoSql());
}

std::string TFMXRecursosAPI::BuscaCaminhoRecurso(const std::string& nome) {
    // Closing first makes the query open again with the new parameter values.
    FBuscaRecurso.close();
    FBuscaRecurso.param("NOME_API") = FNOMEAPI;
    FBuscaRecurso.param("NOME_RECURSO") = nome;
    FBuscaRecurso.param("ID_API") = FIdAPI;
    FBuscaRecurso.open();
    std::string caminho;
    // The id is reset before the lookup, so a missing resource leaves 0 and never the previous
    // resource's id.
    FULTIMOIDINTEGRACAO = 0;
    if (!FBuscaRecurso.isEmpty()) {
        FULTIMOIDINTEGRACAO = FBuscaRecurso.field("ID_INTEGRACAO_RECURSO").asInteger();
        caminho = std::string(db::trimBlanks(FBuscaRecurso.field("STORED_PROCEDURE").asText()));
    }
    FBuscaRecurso.close();
    // A row whose path trims to blank raises like a missing one, but its id stays remembered.
    if (caminho.empty()) {
        throw EcoTraceError(nome + " , Recurso não encontrado/não cadastrado");
    }
    return caminho;
}

}  // namespace zentro::integrations
