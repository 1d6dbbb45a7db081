/*
 * Looks up a response header by name, comparing names without regard to ASCII case and returning
 * the first match in received order.
 */
#include "platform/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace zentro::http {

namespace {

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Each char is cast to unsigned char first, since passing a negative char to
               // tolower is undefined.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<std::string> HttpResponse::header(const std::string& name) const {
    for (const auto& h : headers) {
        if (sameName(h.name, name)) {
            return h.value;
        }
    }
    return std::nullopt;
}

}  // namespace zentro::http
