/*
 * Resolves the module's connection login, its role password and three bounded numeric limits. Each
 * value comes from an environment variable, else an INI settings file, else a built-in default.
 * settingsFile decides where the file lives, SettingSource opens it once if it exists and answers
 * each lookup in that order, and load turns the answers into a ModuleSettings. Numeric answers go
 * through wholeNumberFrom, which falls back to the default on anything outside its range.
 */
#include "session/ModuleSettings.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <QSettings>
#include <QString>

namespace zentro::session {
namespace {

// The same defaults as the suite's stand-in, so an installation without settings
// still activates the role; real installations set their own values.
constexpr const char* kDefaultServiceName = "ZENTRO";
constexpr const char* kDefaultUserName = "ZENTRO";
constexpr const char* kDefaultPassword = "ZENTRO";
constexpr const char* kDefaultRolePassword = "ZENTRO_USER_ROLE_PASSWORD_0001";
constexpr long long kDefaultBusyTimeoutMs = 5000;
// An hour is far beyond any save; a bigger value is a typing error.
constexpr long long kMaxBusyTimeoutMs = 3600 * 1000;
// Well under a minute: the closing holds the day's rows while it waits on the services.
constexpr long long kDefaultClosingTimeoutMs = 40000;
constexpr long long kMinClosingTimeoutMs = 1000;
constexpr long long kMaxClosingTimeoutMs = 600 * 1000;

constexpr long long kDefaultMaxAnswerBytes = 4LL * 1024 * 1024;
// Below a kilobyte no service's answer fits; above a gigabyte the bound protects nothing.
constexpr long long kMinMaxAnswerBytes = 1024;
constexpr long long kMaxMaxAnswerBytes = 1024LL * 1024 * 1024;

// A value that is not a whole number in [least, most] keeps the default.
long long wholeNumberFrom(const std::string& text, long long fallback, long long least,
                          long long most) {
    // std::stoll skips leading blanks and throws on empty or out-of-range text, and both end in
    // the fallback. used must reach the end of the text, so " 250" gives 250, but "250 " and
    // "5000ms" keep the default.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= least && value <= most) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return fallback;
}

std::filesystem::path settingsFile(const EnvironmentReader& environment) {
    if (auto explicitFile = environment("ZENTRO_SETTINGS_FILE");
        explicitFile && !explicitFile->empty()) {
        return *explicitFile;
    }
    std::filesystem::path base;
    if (auto xdg = environment("XDG_CONFIG_HOME"); xdg && !xdg->empty()) {
        base = *xdg;
    } else if (auto home = environment("HOME"); home && !home->empty()) {
        base = std::filesystem::path(*home) / ".config";
    } else {
        // With neither variable there is no settings file, and the empty path tells callers so.
        return {};
    }
    return base / "zentro" / "escala_abate.ini";
}

}  // namespace

std::string windowStateFile(const EnvironmentReader& environment) {
    const auto file = settingsFile(environment);
    // The window file sits in the settings file's directory, even when that file was named
    // explicitly.
    return file.empty() ? std::string()
                        : (file.parent_path() / "escala_abate_janelas.ini").string();
}

namespace {

class SettingSource {
  public:
    explicit SettingSource(const EnvironmentReader& environment) : environment_(environment) {
        const auto file = settingsFile(environment);
        std::error_code ignored;
        // The file is opened only when it exists as a regular file; a failing check is ignored and
        // counts as no file.
        if (!file.empty() && std::filesystem::is_regular_file(file, ignored)) {
            file_.emplace(QString::fromStdString(file.string()), QSettings::IniFormat);
        }
    }

    std::string value(const char* variable, const char* fileKey, const char* fallback) const {
        // A variable that is set wins even when it is empty, unlike the settings-file variable;
        // for the numeric settings, an empty text then keeps the default.
        if (auto fromEnvironment = environment_(variable)) {
            return *fromEnvironment;
        }
        if (file_ && file_->contains(QString::fromLatin1(fileKey))) {
            return file_->value(QString::fromLatin1(fileKey)).toString().toStdString();
        }
        return fallback;
    }

  private:
    // Held by reference, so the source must not outlive the reader it was built from.
    const EnvironmentReader& environment_;
    std::optional<QSettings> file_;
};

}  // namespace

EnvironmentReader processEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

ModuleSettings ModuleSettings::load(const EnvironmentReader& environment) {
    const SettingSource source(environment);
    ModuleSettings settings;
    settings.serviceName_ =
        source.value("ZENTRO_DB_SERVICE", "database/service_name", kDefaultServiceName);
    settings.userName_ = source.value("ZENTRO_DB_USER", "database/user_name", kDefaultUserName);
    settings.password_ =
        Secret(source.value("ZENTRO_DB_PASSWORD", "database/password", kDefaultPassword));
    settings.rolePassword_ = Secret(
        source.value("ZENTRO_ROLE_PASSWORD", "database/role_password", kDefaultRolePassword));
    settings.busyTimeout_ = std::chrono::milliseconds(
        wholeNumberFrom(source.value("ZENTRO_DB_BUSY_TIMEOUT_MS", "database/busy_timeout_ms", ""),
                        kDefaultBusyTimeoutMs, 0, kMaxBusyTimeoutMs));
    // Out-of-range values fall back to the default: a closing timeout of 500 is below the 1000
    // minimum and gives 40000.
    settings.closingTimeout_ = std::chrono::milliseconds(wholeNumberFrom(
        source.value("ZENTRO_CLOSING_TIMEOUT_MS", "integration/closing_timeout_ms", ""),
        kDefaultClosingTimeoutMs, kMinClosingTimeoutMs, kMaxClosingTimeoutMs));
    settings.maxAnswerBytes_ = static_cast<std::size_t>(
        wholeNumberFrom(source.value("ZENTRO_HTTP_MAX_ANSWER_BYTES", "http/max_answer_bytes", ""),
                        kDefaultMaxAnswerBytes, kMinMaxAnswerBytes, kMaxMaxAnswerBytes));
    return settings;
}

}  // namespace zentro::session
