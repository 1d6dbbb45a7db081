/*
 * Runs each transfer on the caller's thread, publishing its fresh cancel token under the mutex, so
 * cancel() from another thread reaches only the running transfer.
 */
#include "platform/http/SyncTransferRunner.h"

#include "platform/http/HttpClient.h"

namespace zentro::http {

HttpResponse SyncTransferRunner::run(const std::string&, const HttpRequest& request) {
    CancelToken token;
    {
        std::lock_guard lock(mutex_);
        current_ = token;
    }
    return perform(bounded(request), token);
}

void SyncTransferRunner::cancel() {
    std::lock_guard lock(mutex_);
    current_.cancel();
}

}  // namespace zentro::http
