/*
 * Tests ModuleSettings::load, which builds database and HTTP settings from built-in defaults, then
 * an INI file, then environment variables, each layer overriding the one before. The environment
 * is read only through the EnvironmentReader the fixture returns, backed by variables_, so the
 * file is found through ZENTRO_SETTINGS_FILE or XDG_CONFIG_HOME only as a test sets them. Numeric
 * settings fall back to their defaults for text that is negative, has units, is empty or is too
 * large.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "session/ModuleSettings.h"

using zentro::session::EnvironmentReader;
using zentro::session::ModuleSettings;

namespace {

class ModuleSettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep each test's folder apart; TearDown removes it with its
        // contents.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zentro-settings-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        // No HOME/XDG: only what a test writes is read.
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    EnvironmentReader environment() const {
        // The reader captures this, so each load sees variables_ as they are at that moment; it is
        // valid only while the fixture lives.
        return [this](const char* name) -> std::optional<std::string> {
            auto found = variables_.find(name);
            return found == variables_.end() ? std::nullopt
                                             : std::optional<std::string>(found->second);
        };
    }

    std::filesystem::path writeFile(const std::string& text) {
        // Always the same file name, so a second writeFile in one test replaces the first.
        auto file = folder_ / "escala_abate.ini";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder_;
    std::map<std::string, std::string> variables_;
};

TEST_F(ModuleSettingsTest, DefaultsWithoutEnvironmentOrFile) {
    const auto settings = ModuleSettings::load(environment());
    EXPECT_EQ(settings.serviceName(), "ZENTRO");
    EXPECT_EQ(settings.userName(), "ZENTRO");
    // The built-in role password is only required to be non-empty; its value is not compared.
    EXPECT_FALSE(settings.rolePassword().empty());
}

TEST_F(ModuleSettingsTest, FileOverridesDefaultsAndEnvironmentOverridesFile) {
    variables_["ZENTRO_SETTINGS_FILE"] = writeFile(
        "[database]\nservice_name=PLANTA\nuser_name=OPERADOR\npassword=segredo\n"
        "role_password=ROLEFILE\n");
    // The environment beats the file: role_password ROLEFILE from the file loses to ROLEENV, while
    // the other keys come from the file.
    variables_["ZENTRO_ROLE_PASSWORD"] = "ROLEENV";

    const auto settings = ModuleSettings::load(environment());
    EXPECT_EQ(settings.serviceName(), "PLANTA");
    EXPECT_EQ(settings.userName(), "OPERADOR");
    // The password is read through reveal to get its plain text.
    EXPECT_EQ(settings.password().reveal(), "segredo");
    EXPECT_EQ(settings.rolePassword().reveal(), "ROLEENV");
}

TEST_F(ModuleSettingsTest, FileUnderXdgConfigHome) {
    std::filesystem::create_directories(folder_ / "zentro");
    std::ofstream(folder_ / "zentro" / "escala_abate.ini") << "[database]\nuser_name=XDGUSER\n";
    // The file at XDG_CONFIG_HOME/zentro/escala_abate.ini is found with no ZENTRO_SETTINGS_FILE
    // set.
    variables_["XDG_CONFIG_HOME"] = folder_.string();

    EXPECT_EQ(ModuleSettings::load(environment()).userName(), "XDGUSER");
}

TEST_F(ModuleSettingsTest, BusyTimeoutFromFileOrEnvironmentAndDefaultForNonsense) {
    using std::chrono::milliseconds;
    EXPECT_EQ(ModuleSettings::load(environment()).busyTimeout(), milliseconds(5000));
    variables_["ZENTRO_SETTINGS_FILE"] = writeFile("[database]\nbusy_timeout_ms=1500\n");
    EXPECT_EQ(ModuleSettings::load(environment()).busyTimeout(), milliseconds(1500));
    // These run with the file's 1500 still in place: "0" and "250" are taken, but "-1", "2s", ""
    // and "99999999999" give the 5000 default, not the file's 1500.
    const std::map<std::string, long long> wanted{
        {"0", 0}, {"250", 250}, {"-1", 5000}, {"2s", 5000}, {"", 5000}, {"99999999999", 5000}};
    for (const auto& [text, expected] : wanted) {
        variables_["ZENTRO_DB_BUSY_TIMEOUT_MS"] = text;
        EXPECT_EQ(ModuleSettings::load(environment()).busyTimeout(), milliseconds(expected))
            << "'" << text << "'";
    }
}

TEST_F(ModuleSettingsTest, AnswerLimitFromFileOrEnvironmentAndDefaultForNonsense) {
    constexpr std::size_t kFourMegabytes = 4 * 1024 * 1024;
    EXPECT_EQ(ModuleSettings::load(environment()).maxAnswerBytes(), kFourMegabytes);
    variables_["ZENTRO_SETTINGS_FILE"] = writeFile("[http]\nmax_answer_bytes=65536\n");
    EXPECT_EQ(ModuleSettings::load(environment()).maxAnswerBytes(), 65536U);
    // 1024 is accepted and 1023 is not, so the smallest allowed limit is 1024 bytes; invalid text
    // gives the 4 MiB default, not the file's 65536.
    const std::map<std::string, std::size_t> wanted{
        {"1048576", 1048576},           {"1024", 1024},          {"1023", kFourMegabytes},
        {"-1", kFourMegabytes},         {"4MB", kFourMegabytes}, {"", kFourMegabytes},
        {"99999999999", kFourMegabytes}};
    for (const auto& [text, expected] : wanted) {
        variables_["ZENTRO_HTTP_MAX_ANSWER_BYTES"] = text;
        EXPECT_EQ(ModuleSettings::load(environment()).maxAnswerBytes(), expected)
            << "'" << text << "'";
    }
}

TEST_F(ModuleSettingsTest, MissingFileFallsBackToDefaults) {
    // A settings file path that does not exist leaves the defaults in place.
    variables_["ZENTRO_SETTINGS_FILE"] = (folder_ / "absent.ini").string();
    EXPECT_EQ(ModuleSettings::load(environment()).serviceName(), "ZENTRO");
}

}  // namespace
