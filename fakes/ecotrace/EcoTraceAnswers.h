#pragma once

#include <atomic>

#include "fakes/ServiceAnswers.h"

namespace zentro::fakes {

// The traceability service. Tokens come from "/Ecotrace/Autenticacao" (the data
// resources') and "/auth/get-token" (the sequence query's), numbered in the order they
// are issued ("ecotrace-token-1", "ecotrace-ia-token-1"), so a test sees that each
// attempt asked for a new one. The data resources answer {"msg": ..., "success": ...};
// a barcode request gets its code's details, as JSON text, in "msg".
class EcoTraceAnswers : public ServiceAnswers {
  public:
    std::string name() const override { return "ecotrace"; }
    std::vector<std::string> registryApis() const override { return {"ECOTRACE"}; }
    FakeReply answer(const RecordedRequest& request, const Script& script) const override;

  private:
    FakeReply token(const Script& script, const char* prefix, const char* refusalMember) const;
    static FakeReply barcode(const RecordedRequest& request);
    static FakeReply sequence(const RecordedRequest& request);

    mutable std::atomic<int> tokensIssued_{0};
};

}  // namespace zentro::fakes
