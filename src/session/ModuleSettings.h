#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace zentro::session {

// A setting that must never be shown or logged: it can only be read on purpose.
class Secret {
  public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& reveal() const noexcept { return value_; }
    bool empty() const noexcept { return value_.empty(); }

  private:
    std::string value_;
};

// Reads one environment variable; tests inject their own.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
EnvironmentReader processEnvironment();

// The module's own configuration: the login used when it opens a connection of its
// own, and the password of the suite's database role. Each value comes from the
// environment, else from the settings file, else from its default:
//
//   environment            settings file key        default
//   ZENTRO_DB_SERVICE      database/service_name    "ZENTRO"
//   ZENTRO_DB_USER         database/user_name       "ZENTRO"
//   ZENTRO_DB_PASSWORD     database/password        "ZENTRO"
//   ZENTRO_ROLE_PASSWORD   database/role_password   see kDefaultRolePassword
//   ZENTRO_DB_BUSY_TIMEOUT_MS database/busy_timeout_ms 5000 (how long a statement waits
//                          for another workstation's write, in milliseconds)
//   ZENTRO_CLOSING_TIMEOUT_MS integration/closing_timeout_ms 40000 (how long the sends of
//                          one closing or reopening may take together, in milliseconds;
//                          the day's rows stay locked meanwhile)
//   ZENTRO_HTTP_MAX_ANSWER_BYTES http/max_answer_bytes 4194304 (the longest answer an
//                          outside service may give; a longer one fails the call)
//
// The settings file is ZENTRO_SETTINGS_FILE when set, else
// $XDG_CONFIG_HOME/zentro/escala_abate.ini (~/.config when XDG_CONFIG_HOME is unset),
// in INI form with a [database] section.
// The INI file where the module's windows keep what they remember per user (sizes, column
// widths): beside the settings file, apart from its secrets. Empty when there is no home.
std::string windowStateFile(const EnvironmentReader& environment = processEnvironment());

class ModuleSettings {
  public:
    static ModuleSettings load(const EnvironmentReader& environment = processEnvironment());

    const std::string& serviceName() const noexcept { return serviceName_; }
    const std::string& userName() const noexcept { return userName_; }
    const Secret& password() const noexcept { return password_; }
    const Secret& rolePassword() const noexcept { return rolePassword_; }
    std::chrono::milliseconds busyTimeout() const noexcept { return busyTimeout_; }
    std::chrono::milliseconds closingTimeout() const noexcept { return closingTimeout_; }
    std::size_t maxAnswerBytes() const noexcept { return maxAnswerBytes_; }

  private:
    std::string serviceName_;
    std::string userName_;
    Secret password_;
    Secret rolePassword_;
    std::chrono::milliseconds busyTimeout_{5000};
    std::chrono::milliseconds closingTimeout_{40000};
    std::size_t maxAnswerBytes_ = std::size_t{4} * 1024 * 1024;
};

}  // namespace zentro::session
