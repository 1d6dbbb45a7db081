#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zentro::integrations {

// Text routines the traceability client shares.
class TFMXUtils {
  public:
    // The JSON text of a value with accented letters written as themselves (UTF-8),
    // never as \u escapes, so the service stores the names as typed.
    static std::string JSONTexto(const nlohmann::ordered_json& value);

    // The error answer the log keeps for a failed attempt: {"msg":<message>,"success":false},
    // the message escaped as JSON wants it.
    static std::string MontaJSONErro(std::string_view mensagem);

    // A value for a query string: every byte but letters, digits and "-._~" as %XX.
    static std::string CodificaParametroURL(std::string_view valor);

    // The company's tax number as the service knows it: the stored text without its
    // dots, slash and hyphen.
    static std::string SomenteNumerosCNPJ(std::string_view cgc);
};

}  // namespace zentro::integrations
