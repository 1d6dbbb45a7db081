#pragma once

#include <exception>

namespace zentro::ui {

// The silent abort: ends the running command without any message. The command guard
// swallows it; every other exception reaches the error window. It derives from
// std::exception so that clean-up code catching std::exception (rollbacks) runs for it too.
class EAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Ends the current command quietly, after a message has been shown (or when there is
// nothing to say).
[[noreturn]] inline void silentAbort() {
    throw EAbort();
}

}  // namespace zentro::ui
