#pragma once

#include <string>
#include <vector>

#include "fakes/RecordedRequest.h"
#include "fakes/Script.h"

namespace zentro::fakes {

struct FakeReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

// What one outside service says. A fake server asks it only for Accept, Refuse and
// RefuseWithoutMessage (Slow ends as Accept); the other behaviours are answered for it.
// Called on the server's threads: implementations keep no unguarded state.
class ServiceAnswers {
  public:
    virtual ~ServiceAnswers() = default;
    // The name used on the command line and in the request record ("corvane").
    virtual std::string name() const = 0;
    // The names (INTEGRACAO_API.NOME) of the integration registry rows that point at it.
    virtual std::vector<std::string> registryApis() const = 0;
    virtual FakeReply answer(const RecordedRequest& request, const Script& script) const = 0;
};

}  // namespace zentro::fakes
