#pragma once

namespace zentro::http {

// libcurl's process-wide set-up, done once before the first handle is made, from
// whichever thread comes first. It is never undone: other libraries of the process may
// still use libcurl when ours unloads.
void ensureCurlInitialised();

}  // namespace zentro::http
