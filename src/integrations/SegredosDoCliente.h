#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentro::integrations {

// The secrets one client has held (its password, the credentials made of it, every token)
// and their removal from any text it logs, raises or shows: a service may echo them in an
// error answer, clean JSON or not.
class SegredosDoCliente {
  public:
    void lembra(const std::string& segredo);
    // The password, and user:password as Basic credentials carry it (in base64 too).
    void lembraCredenciais(const std::string& usuario, const std::string& senha);

    // Every form of every secret, and the values of members that hold one ("token",
    // "X-Token", "senha", "password", "access_token"), masked.
    std::string oculta(std::string_view texto) const;

  private:
    std::vector<std::string> segredos_;
};

}  // namespace zentro::integrations
