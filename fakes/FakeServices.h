#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeServer.h"
#include "fakes/RequestLog.h"

namespace zentro::fakes {

// A set of fake services sharing one request log: what a test, zentro-cli serve-fakes or
// zentro-host --fake-services runs. Servers stop when the set is destroyed.
class FakeServices {
  public:
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    // Starts the named services (every known one when `services` is empty), each at the
    // port given for it, or one the system picks. Throws std::invalid_argument for an
    // unknown name and std::runtime_error for a port that cannot be taken.
    void start(const std::vector<std::string>& services = {},
               const std::map<std::string, int>& ports = {});
    void stop();

    // Throws std::out_of_range for a service that was not started.
    FakeServer& server(const std::string& service);
    std::vector<std::string> services() const;
    RequestLog& log() { return log_; }

  private:
    RequestLog log_;
    std::vector<std::unique_ptr<FakeServer>> servers_;
};

}  // namespace zentro::fakes
