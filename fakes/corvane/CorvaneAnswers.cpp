/*
 * Builds the Corvane answer. It is always an HTTP 200 JSON body whose "result" is 0 for a refusal
 * and 1 otherwise, and the request itself is not read.
 */
#include "fakes/corvane/CorvaneAnswers.h"

#include <nlohmann/json.hpp>

namespace zentro::fakes {

FakeReply CorvaneAnswers::answer(const RecordedRequest&, const Script& script) const {
    nlohmann::ordered_json body;
    switch (script.behaviour) {
        case Behaviour::Refuse:
            body["result"] = 0;
            body["status"] = script.message;
            break;
        case Behaviour::RefuseWithoutMessage:
            body["result"] = 0;
            break;
        // Accept and Slow land here, and "status" is "ok" when there is no message.
        default:
            body["result"] = 1;
            body["status"] = script.message.empty() ? "ok" : script.message;
            break;
    }
    return {200, "application/json", body.dump()};
}

}  // namespace zentro::fakes
