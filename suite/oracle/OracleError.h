#pragma once

#include <stdexcept>
#include <string>

namespace zentro::suite::oracle {

// An error a built-in raises, worded as Oracle words it ("ORA-01722: invalid number"), so
// the module's error handling sees the text it would see on the suite's database.
class OracleError : public std::runtime_error {
  public:
    explicit OracleError(const std::string& message) : std::runtime_error(message) {}
};

inline OracleError invalidNumber() {
    return OracleError("ORA-01722: invalid number");
}

}  // namespace zentro::suite::oracle
