#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace zentro::http {

// How a client's transfer is run. The integration clients take one and know nothing else
// about it: the schedule screen hands them one that shows a progress window with Cancel and
// runs the transfer on a worker thread; tests and the command line a plain synchronous one.
//
// run() returns on the caller's thread with the answer, or throws TransportError (no
// answer) or TransferCancelled (cancelled; a silent abort). `service` names the outside
// service for the user ("Corvane", "EcoTrace").
//
// A runner takes no answer longer than its limit (the module's setting), nor longer than
// the request's own: past it the call fails with AnswerTooLarge.
class TransferRunner {
  public:
    virtual ~TransferRunner() = default;
    virtual HttpResponse run(const std::string& service, const HttpRequest& request) = 0;

    void setMaxAnswerBytes(std::size_t bytes) noexcept { maxAnswerBytes_ = bytes; }
    std::size_t maxAnswerBytes() const noexcept { return maxAnswerBytes_; }

  protected:
    // The request as this runner sends it: under the smaller of both limits.
    HttpRequest bounded(const HttpRequest& request) const {
        HttpRequest sent = request;
        sent.maxAnswerBytes = std::min(request.maxAnswerBytes, maxAnswerBytes_);
        return sent;
    }

  private:
    std::size_t maxAnswerBytes_ = kDefaultMaxAnswerBytes;
};

}  // namespace zentro::http
