#pragma once

#include <chrono>
#include <string>

namespace zentro::fakes {

// How a fake answers a request. Accept, Refuse and RefuseWithoutMessage are worded by the
// service (its own JSON); the others are the same for every service.
enum class Behaviour {
    Accept,                // the service's success answer
    Refuse,                // the service's refusal carrying `message`
    RefuseWithoutMessage,  // the service's refusal with no text
    ServerError,           // HTTP 500 with `message` as its body
    PlainText,             // HTTP 200, text/plain, `message` as the body
    EmptyBody,             // HTTP 200 with nothing in it
    Slow,                  // held (see Script::holdFor), then answered as Accept
};

struct Script {
    Behaviour behaviour = Behaviour::Accept;
    std::string message;
    // Slow only: zero holds the answer until the server releases it (releaseHeld or
    // stop); a positive time answers after that long, for people trying things by hand.
    std::chrono::milliseconds holdFor{0};

    static Script accept() { return {}; }
    static Script refuse(std::string text) { return {Behaviour::Refuse, std::move(text), {}}; }
    static Script refuseWithoutMessage() { return {Behaviour::RefuseWithoutMessage, {}, {}}; }
    static Script serverError(std::string body) {
        return {Behaviour::ServerError, std::move(body), {}};
    }
    static Script plainText(std::string text) {
        return {Behaviour::PlainText, std::move(text), {}};
    }
    static Script emptyBody() { return {Behaviour::EmptyBody, {}, {}}; }
    static Script slow(std::chrono::milliseconds holdFor = {}) {
        return {Behaviour::Slow, {}, holdFor};
    }
};

}  // namespace zentro::fakes
