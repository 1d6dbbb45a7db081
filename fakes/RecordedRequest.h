#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace zentro::fakes {

// One request a fake service received, as it came.
struct RecordedRequest {
    std::string service;
    std::string method;
    std::string path;
    std::string query;  // the raw text after '?', empty when there is none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without regard to case; empty when absent.
    std::string header(const std::string& name) const;
    // Members in order: service, method, path, query, headers (an object), body.
    nlohmann::ordered_json toJson() const;
};

}  // namespace zentro::fakes
