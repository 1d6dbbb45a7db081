#include "integrations/FMXUtils.h"

#include <algorithm>

namespace zentro::integrations {

std::string TFMXUtils::JSONTexto(const nlohmann::ordered_json& value) {
    // A stored text that is not UTF-8 must not stop a send: its bad bytes become U+FFFD.
    return value.dump(-1, ' ', /*ensure_ascii=*/false,
                      nlohmann::ordered_json::error_handler_t::replace);
}

std::string TFMXUtils::MontaJSONErro(std::string_view mensagem) {
    nlohmann::ordered_json erro;
    // Messages from the network may carry bytes that are not UTF-8; they must not
    // stop the failure from being logged.
    erro["msg"] = std::string(mensagem);
    erro["success"] = false;
    return erro.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string TFMXUtils::CodificaParametroURL(std::string_view valor) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(valor.size());
    for (const unsigned char c : valor) {
        const bool livre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (livre) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string TFMXUtils::SomenteNumerosCNPJ(std::string_view cgc) {
    std::string out(cgc);
    std::erase_if(out, [](char c) { return c == '/' || c == '-' || c == '.'; });
    return out;
}

}  // namespace zentro::integrations
