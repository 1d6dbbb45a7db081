#pragma once

#include <cstdint>
#include <string>

namespace zentro::db {
class Database;
}

namespace zentro::integrations {

// The traceability service's account and address, read from the integration
// registry (by name when the API id is 0, else by id) and the company's tax number.
// Read anew for every token request, so a registry change counts at the next call.
class TFMXAutenticacao {
  public:
    // Raises "Atenção! URL não informada na API ECOTRACE" when the API has no row or
    // its URL is blank.
    TFMXAutenticacao(db::Database& database, long long codigoEmpresa, const std::string& nomeAPI,
                     long long idAPI);

    const std::string& CNPJ() const noexcept { return FCNPJ; }
    const std::string& EMAIL() const noexcept { return FEMAIL; }
    const std::string& SENHA() const noexcept { return FSENHA; }
    const std::string& HOST() const noexcept { return FHOST; }
    // The URL's text after the host's colon (up to 10 characters); not always a number.
    const std::string& PORTA() const noexcept { return FPORTA; }
    const std::string& BASEURL() const noexcept { return FBASEURL; }
    // The registry row the values came from.
    long long IdIntegracaoAPI() const noexcept { return FIdIntegracaoAPI; }

    // PORTA as a number; a text that is not a port raises an error naming the
    // registry row and its URL.
    std::uint16_t PortaNumerica() const;

  private:
    void leCNPJ(db::Database& database, long long codigoEmpresa);
    void leRegistro(db::Database& database, const std::string& nomeAPI, long long idAPI);
    void separaURL();

    std::string FEMAIL, FSENHA, FCNPJ, FPORTA, FHOST, FBASEURL;
    std::string FNOMEAPI;
    long long FIdIntegracaoAPI = 0;
};

}  // namespace zentro::integrations
