#pragma once

#include <chrono>
#include <functional>

#include "platform/http/TransferRunner.h"

namespace zentro::http {

// The moment by which a piece of work made of several calls must be over.
class Deadline {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `clock` defaults to the steady clock; tests give their own.
    explicit Deadline(std::chrono::milliseconds limit, Clock clock = {});

    std::chrono::milliseconds limit() const noexcept { return limit_; }
    // Zero once the moment has passed.
    std::chrono::milliseconds remaining() const;

  private:
    Clock clock_;
    std::chrono::milliseconds limit_;
    std::chrono::steady_clock::time_point end_;
};

// Runs each request through another runner with its time-outs cut to what is left of the
// deadline; with nothing left it sends nothing and throws DeadlinePassed. Without a
// deadline it passes every request on as it is.
class DeadlineTransferRunner : public TransferRunner {
  public:
    // `inner` must outlive the object.
    explicit DeadlineTransferRunner(TransferRunner& inner) : inner_(inner) {}

    // The deadline of the calls that follow; nullptr lifts it. It must outlive those calls.
    void setDeadline(const Deadline* deadline) noexcept { deadline_ = deadline; }

    HttpResponse run(const std::string& service, const HttpRequest& request) override;

  private:
    TransferRunner& inner_;
    const Deadline* deadline_ = nullptr;
};

// Sets a runner's deadline for the calls of one scope and lifts it at the scope's end.
class DeadlineScope {
  public:
    DeadlineScope(DeadlineTransferRunner& runner, const Deadline* deadline) : runner_(runner) {
        runner_.setDeadline(deadline);
    }
    ~DeadlineScope() { runner_.setDeadline(nullptr); }
    DeadlineScope(const DeadlineScope&) = delete;
    DeadlineScope& operator=(const DeadlineScope&) = delete;

  private:
    DeadlineTransferRunner& runner_;
};

}  // namespace zentro::http
