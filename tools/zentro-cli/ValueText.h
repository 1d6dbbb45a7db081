#pragma once

#include <string>

#include "platform/db/Value.h"

namespace zentro::cli {

// A value as the command line prints it: null empty, numbers in their shortest
// exact spelling, dates "dd/mm/yyyy" with " hh:mm:ss" when they carry a time.
std::string valueText(const db::Value& value);

}  // namespace zentro::cli
