#pragma once

#include <cstddef>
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

// The answer was longer than the request allows; the rest of it was not read. A failure
// with no answer to use, worded for the user.
class AnswerTooLarge : public TransportError {
  public:
    explicit AnswerTooLarge(std::size_t limit)
        : TransportError(
              "A resposta do serviço passou do limite de " + sizeText(limit) + " e foi recusada.",
              false),
          limit_(limit) {}
    std::size_t limit() const noexcept { return limit_; }

  private:
    static std::string sizeText(std::size_t bytes) {
        constexpr std::size_t kMiB = 1024 * 1024;
        return bytes >= kMiB && bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MB"
                                                  : std::to_string(bytes) + " bytes";
    }

    std::size_t limit_;
};

// The user (or the caller) cancelled the transfer. It is a silent abort: a command guard
// ends the command quietly, and clean-up that catches std::exception rolls back.
class TransferCancelled : public ui::EAbort {
  public:
    const char* what() const noexcept override { return "Transfer cancelled"; }
};

}  // namespace zentro::http
