#pragma once

#include "platform/http/CancelToken.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace zentro::http {

// Runs one request on the calling thread with a libcurl handle of its own, made and freed
// within the call. TLS peers are always verified; only http and https are spoken and
// redirects are not followed.
//
// Throws TransportError when no answer came, TransferCancelled when the token was
// cancelled before the answer was complete.
HttpResponse perform(const HttpRequest& request, const CancelToken& cancel = {});

}  // namespace zentro::http
