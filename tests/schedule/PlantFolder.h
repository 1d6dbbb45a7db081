#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zentro::schedule::testing {

// A fresh folder for a plant's database that two connections open, removed with its
// files when it goes. Held as a base before the fixture that opens the folder.
struct PlantFolder {
    PlantFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zentro-planners-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path = pattern;
    }
    ~PlantFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    PlantFolder(const PlantFolder&) = delete;
    PlantFolder& operator=(const PlantFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace zentro::schedule::testing
