/*
 * Splits the text after the registry URL's second colon into a port and an optional path. The text
 * must open with digits making a port from 1 to 65535, followed by nothing or by a slash.
 */
#include "integrations/CorvaneEndereco.h"

#include <cctype>

namespace zentro::integrations {

std::optional<PortaEndereco> lerPorta(const std::string& texto) {
    std::size_t fim = 0;
    long long porta = 0;
    // Reading stops once the value passes 65535, so a long run of digits cannot overflow; the
    // value then fails the range test below. Leading zeros are accepted: "0080" gives 80.
    while (fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim])) &&
           porta <= 65535) {
        porta = porta * 10 + (texto[fim] - '0');
        ++fim;
    }
    if (fim == 0 || porta < 1 || porta > 65535) {
        return std::nullopt;
    }
    const std::string resto = texto.substr(fim);
    if (!resto.empty() && resto.front() != '/') {
        return std::nullopt;
    }
    // A trailing slash would double the one every resource path starts with.
    std::string caminho = resto;
    // Example: "8443/corvane/" gives port 8443 and path "/corvane", and "8080/" gives an empty
    // path.
    while (!caminho.empty() && caminho.back() == '/') {
        caminho.pop_back();
    }
    return PortaEndereco{static_cast<int>(porta), caminho};
}

}  // namespace zentro::integrations
