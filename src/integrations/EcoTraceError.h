#pragma once

#include "platform/ui/Error.h"

namespace zentro::integrations {

// A failure of the traceability client: its registry, its token or a send. what() is
// the text the user and the log read.
class EcoTraceError : public zentro::Error {
  public:
    using zentro::Error::Error;
};

}  // namespace zentro::integrations
