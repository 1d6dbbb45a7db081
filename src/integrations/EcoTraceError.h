#pragma once

#include "platform/ui/Error.h"

namespace zentro::integrations {

// A failure of the traceability client: its registry, its token or a send. what() is
// the text the user and the log read.
class EcoTraceError : public zentro::Error {
  public:
    using zentro::Error::Error;
};

// A failure after which no further attempt may be made: the request went out and no
// answer came (the service may have taken it), or the time allowed ran out.
class EcoTraceSemNovaTentativa : public EcoTraceError {
  public:
    using EcoTraceError::EcoTraceError;
};

}  // namespace zentro::integrations
