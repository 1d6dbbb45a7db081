#pragma once

#include <mutex>

#include "platform/http/CancelToken.h"
#include "platform/http/TransferRunner.h"

namespace zentro::http {

// Runs each transfer on the calling thread. cancel() may be called from any other thread
// and aborts the transfer running at that moment (and no later one).
class SyncTransferRunner : public TransferRunner {
  public:
    HttpResponse run(const std::string& service, const HttpRequest& request) override;
    void cancel();

  private:
    std::mutex mutex_;
    CancelToken current_;
};

}  // namespace zentro::http
