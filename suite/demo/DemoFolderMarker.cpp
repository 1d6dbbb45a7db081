/*
 * Keeps a marker file that flags a folder as holding a half-written demo. markDemoIncomplete runs
 * before writing starts, markDemoComplete runs after it ends, and demoIncomplete checks for the
 * marker.
 */
#include "suite/demo/DemoFolderMarker.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zentro::suite {

namespace fs = std::filesystem;

void markDemoIncomplete(const fs::path& folder) {
    std::error_code error;
    // A failure here is ignored; it shows up as the marker stream failing below.
    fs::create_directories(folder, error);
    std::ofstream marker(folder / kDemoIncompleteMarker);
    marker << "The demo database of this folder is still being written, or its writing was "
              "interrupted.\n";
    marker.flush();
    if (!marker) {
        throw std::runtime_error("cannot write in \"" + folder.string() + "\"");
    }
}

void markDemoComplete(const fs::path& folder) {
    std::error_code error;
    // Removing a marker that is already gone is no error, so completing twice does not throw.
    fs::remove(folder / kDemoIncompleteMarker, error);
    if (error) {
        throw std::runtime_error("cannot finish the demo database in \"" + folder.string() +
                                 "\": " + error.message());
    }
}

bool demoIncomplete(const fs::path& folder) {
    std::error_code ignored;
    return fs::exists(folder / kDemoIncompleteMarker, ignored);
}

}  // namespace zentro::suite
