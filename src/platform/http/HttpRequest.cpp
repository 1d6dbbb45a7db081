/*
 * Maps each request verb to the method name sent on the wire; a value outside the enum falls back
 * to GET.
 */
#include "platform/http/HttpRequest.h"

namespace zentro::http {

const char* verbName(Verb verb) noexcept {
    switch (verb) {
        case Verb::Get:
            return "GET";
        case Verb::Post:
            return "POST";
        case Verb::Put:
            return "PUT";
        case Verb::Delete:
            return "DELETE";
    }
    return "GET";
}

}  // namespace zentro::http
