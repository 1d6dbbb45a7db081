#pragma once

#include <string>

#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"

namespace zentro::http {

// The transfer failed before an answer came (no connection, time-out, TLS refusal, a file
// part that cannot be read). what() is libcurl's own description of the failure.
class TransportError : public Error {
  public:
    TransportError(const std::string& text, bool timedOut) : Error(text), timedOut_(timedOut) {}
    bool timedOut() const noexcept { return timedOut_; }

  private:
    bool timedOut_;
};

// The user (or the caller) cancelled the transfer. It is a silent abort: a command guard
// ends the command quietly, and clean-up that catches std::exception rolls back.
class TransferCancelled : public ui::EAbort {
  public:
    const char* what() const noexcept override { return "Transfer cancelled"; }
};

}  // namespace zentro::http
