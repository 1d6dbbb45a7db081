#pragma once

#include <atomic>

#include "fakes/ServiceAnswers.h"

namespace zentro::fakes {

// The monitoring service: a token per authentication ({"X-Token":"token-N"}), accepted
// monitoring requests numbered from 1000, a request answered ("2") with a released
// monitoring, and registrations that answer an insert_id. A refusal answers
// {"error":true,"message":...} ({"message":...} for the token).
class NicePlanetAnswers : public ServiceAnswers {
  public:
    std::string name() const override { return "niceplanet"; }
    std::vector<std::string> registryApis() const override;
    FakeReply answer(const RecordedRequest& request, const Script& script) const override;

  private:
    FakeReply accept(const RecordedRequest& request, const std::string& message) const;

    mutable std::atomic<int> tokens_{0};
    mutable std::atomic<int> inserts_{1000};
};

}  // namespace zentro::fakes
