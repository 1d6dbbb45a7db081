#pragma once

#include <string>

#include "platform/ui/EAbort.h"
#include "platform/ui/Error.h"

namespace zentro::http {

// The transfer failed before an answer came (no connection, time-out, TLS refusal, a file
// part that cannot be read). what() is libcurl's own description of the failure.
class TransportError : public Error {
  public:
    TransportError(const std::string& text, bool timedOut, bool requestSent = false)
        : Error(text), timedOut_(timedOut), requestSent_(requestSent) {}
    bool timedOut() const noexcept { return timedOut_; }
    // The request went out before the failure, so the service may have taken it although
    // no answer came: sending it again could make it take it twice.
    bool requestSent() const noexcept { return requestSent_; }

  private:
    bool timedOut_;
    bool requestSent_;
};

// The time a caller allowed for a whole piece of work ran out before this request was
// sent: nothing went out.
class DeadlinePassed : public TransportError {
  public:
    explicit DeadlinePassed(const std::string& text) : TransportError(text, true, false) {}
};

// The user (or the caller) cancelled the transfer. It is a silent abort: a command guard
// ends the command quietly, and clean-up that catches std::exception rolls back.
class TransferCancelled : public ui::EAbort {
  public:
    const char* what() const noexcept override { return "Transfer cancelled"; }
};

}  // namespace zentro::http
