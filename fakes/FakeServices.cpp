/*
 * Starts a group of fake servers that share one request log, each built with the answers for its
 * service name, and finds them again by name.
 */
#include "fakes/FakeServices.h"

#include <stdexcept>

#include "fakes/ServiceRegistry.h"

namespace zentro::fakes {

void FakeServices::start(const std::vector<std::string>& services,
                         const std::map<std::string, int>& ports) {
    // An empty list starts every known service, and a service with no entry in ports gets a port
    // the system picks; if one start throws, the servers started before it stay in the set.
    for (const auto& name : services.empty() ? knownServices() : services) {
        auto server = std::make_unique<FakeServer>(makeAnswers(name), log_);
        const auto port = ports.find(name);
        server->start(port == ports.end() ? 0 : port->second);
        servers_.push_back(std::move(server));
    }
}

void FakeServices::stop() {
    for (auto& server : servers_) {
        server->stop();
    }
}

FakeServer& FakeServices::server(const std::string& service) {
    for (auto& server : servers_) {
        if (server->service() == service) {
            return *server;
        }
    }
    throw std::out_of_range("the fake " + service + " service is not running");
}

std::vector<std::string> FakeServices::services() const {
    std::vector<std::string> names;
    for (const auto& server : servers_) {
        names.push_back(server->service());
    }
    return names;
}

}  // namespace zentro::fakes
