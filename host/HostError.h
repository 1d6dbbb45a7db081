#pragma once

#include <stdexcept>
#include <string>

namespace zentro::host {

// Exit codes of zentro-host.
inline constexpr int kExitOk = 0;
// Bad options, a library or export that cannot be loaded, a database that cannot be
// opened, a screenshot that cannot be written.
inline constexpr int kExitFailure = 2;
// The module ran but opened no window of its own (it showed only a message), or, in an
// unattended run, reported an error.
inline constexpr int kExitNoScreen = 3;

// A failure of the host itself. what() is one line for the user, without the program's
// name in front.
class HostError : public std::runtime_error {
  public:
    explicit HostError(const std::string& message, int exitCode = kExitFailure)
        : std::runtime_error(message), exitCode_(exitCode) {}

    int exitCode() const noexcept { return exitCode_; }

  private:
    int exitCode_;
};

}  // namespace zentro::host
