#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace zentro::host::testing {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the test ends. The name carries the test's name and a per-run number.
class TempFolder {
  public:
    TempFolder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("zentro-host-" + std::string(test ? test->name() : "test") + "-" +
                 std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace zentro::host::testing
