/*
 * Looks up a recorded request's headers without regard to case, and turns the request into ordered
 * JSON.
 */
#include "fakes/RecordedRequest.h"

#include <strings.h>

namespace zentro::fakes {

std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (::strcasecmp(key.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return {};
}

nlohmann::ordered_json RecordedRequest::toJson() const {
    nlohmann::ordered_json headerObject = nlohmann::ordered_json::object();
    for (const auto& [key, value] : headers) {
        // With a repeated header name the last value wins here, whereas header() returns the
        // first.
        headerObject[key] = value;
    }
    nlohmann::ordered_json json;
    json["service"] = service;
    json["method"] = method;
    json["path"] = path;
    json["query"] = query;
    json["headers"] = std::move(headerObject);
    json["body"] = body;
    return json;
}

}  // namespace zentro::fakes
