#pragma once

#include <string>

#include "platform/ui/Error.h"

namespace zentro::session {

// An error of the module's own making (not the database's); what() is the user's text.
class ModuleError : public zentro::Error {
  public:
    using zentro::Error::Error;
};

}  // namespace zentro::session
