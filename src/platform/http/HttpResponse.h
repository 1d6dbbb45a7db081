#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace zentro::http {

// What the server answered. An HTTP error status is an answer, not a failure: the caller
// decides what it means.
struct HttpResponse {
    long status = 0;
    std::vector<HttpHeader> headers;
    std::string body;

    bool succeeded() const noexcept { return status >= 200 && status < 300; }
    // The first header of that name, compared without regard to case.
    std::optional<std::string> header(const std::string& name) const;
};

}  // namespace zentro::http
