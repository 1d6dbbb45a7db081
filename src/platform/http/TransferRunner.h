#pragma once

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
class TransferRunner {
  public:
    virtual ~TransferRunner() = default;
    virtual HttpResponse run(const std::string& service, const HttpRequest& request) = 0;
};

}  // namespace zentro::http
