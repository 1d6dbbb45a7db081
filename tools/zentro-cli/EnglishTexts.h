#pragma once

#include <ostream>
#include <string>

#include "platform/ui/ConsoleDialogs.h"
#include "platform/ui/LanguageDispatcher.h"

namespace zentro::cli {

// The module words its messages in Portuguese unless told otherwise; the tool speaks
// English, so a module message it repeats is worded in English first (a text the
// catalogue does not know, such as the tool's own, passes unchanged).
std::string inEnglish(const std::string& moduleText);

namespace detail {
struct EnglishSession {
    EnglishSession() { dispatcher.setActive(ui::Language::English); }
    ui::LanguageDispatcher dispatcher;
};
}  // namespace detail

// The module's questions and notices on a stream, one line each, in English.
class EnglishConsoleDialogs : private detail::EnglishSession, public ui::ConsoleDialogs {
  public:
    EnglishConsoleDialogs(std::ostream& out, bool answerYes)
        : ui::ConsoleDialogs(out, answerYes, &dispatcher) {}
};

}  // namespace zentro::cli
