#pragma once

#include <exception>
#include <iosfwd>

#include "platform/ui/ErrorHandler.h"

namespace zentro::session {

// Where every error that nobody handled ends: the windows' command guards and the
// library's exports hand errors here. It passes them to the installed presenter (the
// error window, installed when the host hands over its connection) or, before one is
// installed, writes them to the fallback stream so that nothing is lost silently.
class UnhandledErrors : public ui::ErrorHandler {
  public:
    explicit UnhandledErrors(std::ostream& fallback);

    // Null uninstalls. The presenter must stay alive while installed.
    void install(ui::ErrorHandler* presenter) noexcept { presenter_ = presenter; }
    ui::ErrorHandler* installed() const noexcept { return presenter_; }

    // Never throws: a presenter that fails has its own error written to the fallback
    // stream together with the one it was given.
    void handleError(const std::exception& error) noexcept override;

  private:
    void writeToFallback(const char* what) noexcept;

    std::ostream* fallback_;
    ui::ErrorHandler* presenter_ = nullptr;
};

// The module's one instance; it lives as long as the library is loaded.
UnhandledErrors& moduleErrors() noexcept;

}  // namespace zentro::session
