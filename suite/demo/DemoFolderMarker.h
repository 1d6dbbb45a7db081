#pragma once

#include <filesystem>

namespace zentro::suite {

// The file that marks a folder whose demo is still being written: written before the first
// database file and removed once the demo is complete, so that a writer stopped in between
// (killed, power cut) leaves a folder that says so to every program that opens it.
constexpr const char* kDemoIncompleteMarker = "DEMO_INCOMPLETE";

// Creates the folder when needed. Throws std::runtime_error when the marker cannot be
// written.
void markDemoIncomplete(const std::filesystem::path& folder);
// Throws std::runtime_error when the marker cannot be removed.
void markDemoComplete(const std::filesystem::path& folder);
bool demoIncomplete(const std::filesystem::path& folder);

}  // namespace zentro::suite
