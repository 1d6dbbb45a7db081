#pragma once

#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "fakes/RecordedRequest.h"

namespace zentro::fakes {

// Every request every fake received, in arrival order; shared by the servers of one set.
// Optionally written to a file as it comes, one JSON object per line.
class RequestLog {
  public:
    RequestLog() = default;
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // Throws std::runtime_error when the file cannot be opened for appending.
    void writeTo(const std::string& path);

    void add(RecordedRequest request);
    std::vector<RecordedRequest> all() const;
    std::vector<RecordedRequest> of(const std::string& service) const;
    std::size_t size() const;
    void clear();

    // Blocks until `count` requests have arrived in all; lets a test act while a fake
    // holds an answer, without guessing how long the client needs.
    void waitForCount(std::size_t count) const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<RecordedRequest> requests_;
    std::ofstream file_;
};

}  // namespace zentro::fakes
