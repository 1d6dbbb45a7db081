#pragma once

#include "fakes/ServiceAnswers.h"

namespace zentro::fakes {

// The maker's integration API: every resource answers {"result": 1 or 0, "status": text}.
class CorvaneAnswers : public ServiceAnswers {
  public:
    std::string name() const override { return "corvane"; }
    std::vector<std::string> registryApis() const override { return {"CORVANEAPI"}; }
    FakeReply answer(const RecordedRequest& request, const Script& script) const override;
};

}  // namespace zentro::fakes
