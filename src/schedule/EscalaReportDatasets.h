#pragma once

#include "schedule/EscalaLayoutChoice.h"

namespace zentro::schedule {

// The statement of a report dataset; null for a dataset this build does not have.
const char* statementDo(DatasetEscala dataset);

}  // namespace zentro::schedule
