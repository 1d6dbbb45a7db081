#pragma once

#include <string>
#include <vector>

namespace zentro::http {

// The secrets of one client (passwords, the credentials made of them, tokens) and their
// removal from any text the client logs, raises or shows: a service may echo them in an
// error answer.
class SecretMask {
  public:
    static constexpr const char* kMask = "****";

    // Texts shorter than four characters are not masked: hiding every "a" or "1" of a log
    // would leave nothing readable and hide little.
    void add(const std::string& secret);
    // The password, and the basic-scheme credentials (base64 of user:password).
    void addBasicCredentials(const std::string& user, const std::string& password);

    // Every known secret, and the string value of any member named "token", "password",
    // "senha" or "access_token" (an answer may carry one the client never learnt, inside
    // text that is not clean JSON), replaced by the mask.
    std::string apply(std::string text) const;

  private:
    std::vector<std::string> secrets_;  // longest first, so no part of one is left over
};

std::string base64(const std::string& bytes);

}  // namespace zentro::http
