/*
 * Collects a client's secrets, without blanks or duplicates, and masks them in text. The values of
 * the named members are masked first, then every remembered secret in each form it may be written.
 */
#include "integrations/SegredosDoCliente.h"

#include <algorithm>

#include "integrations/OcultaSegredos.h"

namespace zentro::integrations {

void SegredosDoCliente::lembra(const std::string& segredo) {
    if (!segredo.empty() &&
        std::find(segredos_.begin(), segredos_.end(), segredo) == segredos_.end()) {
        segredos_.push_back(segredo);
    }
}

void SegredosDoCliente::lembraCredenciais(const std::string& usuario, const std::string& senha) {
    lembra(senha);
    if (!senha.empty()) {
        // This runs only when the password is non-empty, so a blank password never turns "user:"
        // into a secret.
        lembra(usuario + ":" + senha);
    }
}

std::string SegredosDoCliente::oculta(std::string_view texto) const {
    return ocultaSegredos(
        ocultaMembros(texto, {"X-Token", "token", "senha", "password", "access_token"}), segredos_);
}

}  // namespace zentro::integrations
