#pragma once

#include <chrono>
#include <filesystem>

class QWidget;

namespace zentro::host {

// Saves a PNG picture of the window as it is painted now. Throws HostError when the
// file cannot be written.
void saveScreenshot(QWidget& window, const std::filesystem::path& file);

// Runs the event loop for a while, so that a freshly shown window settles: its first
// search, its timers and its painting run.
void processEventsFor(std::chrono::milliseconds period);

// Runs the event loop until the window has painted itself once, at most `limit`; answers
// whether it did.
bool waitForFirstPaint(QWidget& window, std::chrono::milliseconds limit);

}  // namespace zentro::host
