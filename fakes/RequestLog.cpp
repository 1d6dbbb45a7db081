/*
 * Keeps every request the fakes received in arrival order under one mutex, optionally appending
 * each one to a file as a line of JSON, and wakes waiters on each arrival.
 */
#include "fakes/RequestLog.h"

#include <stdexcept>

namespace zentro::fakes {

void RequestLog::writeTo(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_.open(path, std::ios::app | std::ios::binary);
    if (!file_) {
        throw std::runtime_error("cannot write the request record to " + path);
    }
}

void RequestLog::add(RecordedRequest request) {
    std::lock_guard lock(mutex_);
    if (file_.is_open()) {
        // Bytes that are not UTF-8 are replaced rather than stopping the record.
        file_ << request.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << '\n'
              << std::flush;
    }
    // The request is stored after its file line is written, and waiters are woken under the lock,
    // so waitForCount returns only once the request is in both places.
    requests_.push_back(std::move(request));
    arrived_.notify_all();
}

std::vector<RecordedRequest> RequestLog::all() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<RecordedRequest> RequestLog::of(const std::string& service) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> found;
    for (const auto& request : requests_) {
        if (request.service == service) {
            found.push_back(request);
        }
    }
    return found;
}

std::size_t RequestLog::size() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    // Only the in-memory list is cleared, so counts passed to waitForCount start again from zero.
    requests_.clear();
}

void RequestLog::waitForCount(std::size_t count) const {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return requests_.size() >= count; });
}

}  // namespace zentro::fakes
