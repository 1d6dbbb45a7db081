#pragma once

#include <optional>
#include <string>

namespace zentro::integrations {

// What follows the second colon of the registry's URL: the port, and any path after it
// that the resource paths hang from ("8080", "8443/corvane").
struct PortaEndereco {
    int porta = 0;
    std::string caminho;  // "" or starting with '/'
};

// Nothing when the text does not start with a port between 1 and 65535.
std::optional<PortaEndereco> lerPorta(const std::string& texto);

}  // namespace zentro::integrations
