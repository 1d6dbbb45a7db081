/*
 * Loads the traceability service's login and address from the database at construction. It reads
 * the company's CGC reduced to digits, then the integration row's user, password and URL. The URL
 * is split into host and port text. The port is checked only when PortaNumerica is called.
 * Construction raises when no row gave a non-blank URL.
 */
#include "integrations/UFMXAutenticacao.h"

#include <charconv>

#include "integrations/EcoTraceError.h"
#include "integrations/FMXUtils.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/Query.h"

namespace zentro::integrations {
namespace {

const std::vector<std::string>& cnpjSql() {
    static const std::vector<std::string> text = {
        "SELECT CGC FROM ZENTRO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
    };
    return text;
}

// By name when the id is 0, else by id; the name arrives upper-case.
const std::vector<std::string>& registroSql() {
    // With ID_API 0, the first branch filters by name. With any other id that branch yields
    // nothing, and the second branch matches by id.
    static const std::vector<std::string> text = {
        "SELECT ID_INTEGRACAO_API, USUARIO, SENHA, URL",
        "  FROM ZENTRO_MAT.INTEGRACAO_API",
        " WHERE UPPER(NOME) = :NOME_API",
        "   AND :ID_API = 0",
        "UNION",
        "SELECT ID_INTEGRACAO_API, USUARIO, SENHA, URL",
        "  FROM ZENTRO_MAT.INTEGRACAO_API",
        " WHERE ID_INTEGRACAO_API = :ID_API",
    };
    return text;
}

}  // namespace

TFMXAutenticacao::TFMXAutenticacao(db::Database& database, long long codigoEmpresa,
                                   const std::string& nomeAPI, long long idAPI)
    : FNOMEAPI(nomeAPI) {
    // A missing company leaves FCNPJ empty without raising.
    leCNPJ(database, codigoEmpresa);
    leRegistro(database, nomeAPI, idAPI);
    // A missing registry row also ends here, since leRegistro then leaves FBASEURL empty.
    if (db::trimBlanks(FBASEURL).empty()) {
        throw EcoTraceError("Atenção! URL não informada na API ECOTRACE");
    }
    separaURL();
}

void TFMXAutenticacao::leCNPJ(db::Database& database, long long codigoEmpresa) {
    db::Query query(database);
    query.setSql(cnpjSql());
    query.param("CODIGO_EMPRESA") = codigoEmpresa;
    query.open();
    if (!query.isEmpty()) {
        FCNPJ = TFMXUtils::SomenteNumerosCNPJ(query.field("CGC").asText());
    }
}

void TFMXAutenticacao::leRegistro(db::Database& database, const std::string& nomeAPI,
                                  long long idAPI) {
    db::Query query(database);
    query.setSql(registroSql());
    query.param("NOME_API") = nomeAPI;
    query.param("ID_API") = idAPI;
    query.open();
    if (query.isEmpty()) {
        return;
    }
    FIdIntegracaoAPI = query.field("ID_INTEGRACAO_API").asInteger();
    FEMAIL = query.field("USUARIO").asText();
    FSENHA = query.field("SENHA").asText();
    FBASEURL = query.field("URL").asText();
}

// scheme://host:port gives host and port; whatever follows the port stays in its text.
void TFMXAutenticacao::separaURL() {
    std::string_view resto = FBASEURL;
    if (const auto barras = resto.find("//"); barras != std::string_view::npos) {
        resto.remove_prefix(barras + 2);
    }
    const auto doisPontos = resto.find(':');
    if (doisPontos == std::string_view::npos) {
        // With no colon, the rest (path included) is the host and the port text stays empty.
        FHOST = std::string(resto);
        return;
    }
    FHOST = std::string(resto.substr(0, doisPontos));
    // At most 10 characters are taken after the colon, so a path stays in the port text.
    // "h:8443/v1" gives "8443/v1", which PortaNumerica rejects.
    FPORTA = std::string(resto.substr(doisPontos + 1, 10));
}

std::uint16_t TFMXAutenticacao::PortaNumerica() const {
    const std::string_view texto = db::trimBlanks(FPORTA);
    unsigned porta = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), porta);
    // The whole trimmed text must parse as one unsigned number. An empty text, a sign, any
    // trailing character, 0, or a value above 65535 all raise.
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size() || porta == 0 ||
        porta > 65535) {
        throw EcoTraceError("A porta \"" + FPORTA + "\" da URL \"" + FBASEURL + "\" da API " +
                            FNOMEAPI + " (ZENTRO_MAT.INTEGRACAO_API, ID_INTEGRACAO_API " +
                            std::to_string(FIdIntegracaoAPI) +
                            ") não é um número de porta. Por favor verifique o cadastro.");
    }
    return static_cast<std::uint16_t>(porta);
}

}  // namespace zentro::integrations
