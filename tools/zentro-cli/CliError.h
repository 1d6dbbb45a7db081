#pragma once

#include <stdexcept>

namespace zentro::cli {

// A failure the program reports as one line on standard error before exiting
// non-zero; what() is that line.
class CliError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zentro::cli
