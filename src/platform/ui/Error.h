#pragma once

#include <stdexcept>
#include <string>

namespace zentro {

// Base of the errors this system raises on purpose: what() is the text the user reads.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& userText) : std::runtime_error(userText) {}
};

}  // namespace zentro
