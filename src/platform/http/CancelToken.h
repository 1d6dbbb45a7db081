#pragma once

#include <atomic>
#include <memory>

namespace zentro::http {

// Shared between the thread that runs a transfer and the one that may cancel it. Copies
// share one flag; a cancel is final for that token.
class CancelToken {
  public:
    CancelToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    void cancel() const noexcept { flag_->store(true); }
    bool cancelled() const noexcept { return flag_->load(); }

  private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace zentro::http
