#pragma once

#include "platform/ui/Error.h"

namespace zentro::report {

// A report that cannot be laid out or written: the text says what the user can do.
class ReportError : public zentro::Error {
  public:
    using zentro::Error::Error;
};

}  // namespace zentro::report
