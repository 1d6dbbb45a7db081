#pragma once

// The module-wide operations every screen uses, in one include.
#include "session/CompanyLookups.h"
#include "session/ControlEnabling.h"
#include "session/LineIntegration.h"
#include "session/RecordState.h"
#include "session/ServerLookups.h"
#include "session/SessionParameters.h"
#include "session/TextFunctions.h"
