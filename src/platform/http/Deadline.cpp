/*
 * Measures a deadline on a clock that can be replaced, and makes a transfer runner trim each
 * request's connect and transfer time-outs to the time left, refusing to send once none is.
 */
#include "platform/http/Deadline.h"

#include <algorithm>

#include "platform/http/HttpErrors.h"

namespace zentro::http {

using std::chrono::milliseconds;

// end_ is fixed here, so remaining counts down from when the Deadline was made; it relies on
// clock_ and limit_ being initialised first, which their declaration order ensures.
Deadline::Deadline(milliseconds limit, Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })),
      limit_(limit),
      end_(clock_() + limit) {}

milliseconds Deadline::remaining() const {
    const auto left = std::chrono::duration_cast<milliseconds>(end_ - clock_());
    return std::max(left, milliseconds(0));
}

namespace {

// A zero transfer limit means none: the deadline is then the limit.
milliseconds cut(milliseconds own, milliseconds left) {
    return own.count() == 0 ? left : std::min(own, left);
}

}  // namespace

HttpResponse DeadlineTransferRunner::run(const std::string& service, const HttpRequest& request) {
    if (deadline_ == nullptr) {
        return inner_.run(service, request);
    }
    const milliseconds left = deadline_->remaining();
    if (left.count() <= 0) {
        throw DeadlinePassed("O tempo limite de " + std::to_string(deadline_->limit().count()) +
                             " ms terminou antes do envio a " + service + "; nada foi enviado.");
    }
    HttpRequest limited = request;
    // With 4000 ms left, a 10000 ms limit becomes 4000, a zero limit becomes 4000, and a 2000 ms
    // limit stays 2000.
    limited.connectTimeout = cut(request.connectTimeout, left);
    limited.transferTimeout = cut(request.transferTimeout, left);
    return inner_.run(service, limited);
}

}  // namespace zentro::http
