#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zentro::http {

enum class Verb { Get, Post, Put, Delete };

// The largest answer a call takes unless told otherwise: far above what the services
// answer, far below what would exhaust the memory or the log.
inline constexpr std::size_t kDefaultMaxAnswerBytes = std::size_t{4} * 1024 * 1024;

const char* verbName(Verb verb) noexcept;

struct HttpHeader {
    std::string name;
    std::string value;
};

struct BasicCredentials {
    std::string user;
    std::string password;
};

// One part of a multipart form: a plain field, or a file read from disk when the transfer
// runs (filePath set; fileName is what the server sees, the path's last element if empty).
struct FormPart {
    std::string name;
    std::string value;
    std::string filePath;
    std::string fileName;
    std::string contentType;

    static FormPart field(std::string name, std::string value) {
        return {std::move(name), std::move(value), {}, {}, {}};
    }
    static FormPart file(std::string name, std::string path, std::string contentType = {},
                         std::string fileName = {}) {
        return {std::move(name), {}, std::move(path), std::move(fileName), std::move(contentType)};
    }
    bool isFile() const noexcept { return !filePath.empty(); }
};

// Everything one call needs. A request with form parts sends them as multipart/form-data
// and ignores body.
struct HttpRequest {
    Verb verb = Verb::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    std::vector<FormPart> form;
    // Sent with the first request, without waiting for a challenge.
    std::optional<BasicCredentials> basicAuth;
    std::string proxy;
    std::chrono::milliseconds connectTimeout{30000};
    // Limit on the whole transfer; zero means none.
    std::chrono::milliseconds transferTimeout{120000};
    // The largest answer body taken: a longer one ends the call with AnswerTooLarge as soon
    // as it is announced or passes the limit, without reading the rest.
    std::size_t maxAnswerBytes = kDefaultMaxAnswerBytes;

    HttpRequest& header(std::string name, std::string value) {
        headers.push_back({std::move(name), std::move(value)});
        return *this;
    }
    HttpRequest& bearerToken(const std::string& token) {
        return header("Authorization", "Bearer " + token);
    }
    HttpRequest& contentType(std::string type) { return header("Content-Type", std::move(type)); }
};

}  // namespace zentro::http
