#pragma once

#include <ostream>

#include "platform/ui/DialogService.h"

namespace zentro::ui {

// The dialog service of work without a window (the command line): every box becomes one
// line on a stream, "caption: text", and is answered at once. A question is answered Yes
// when the caller agreed beforehand (the command line's --yes); otherwise it gets the
// answer of Esc (No or Cancel), so nothing is ever done without that agreement. The
// line of a question ends with the answer it got, as "-> Sim".
class ConsoleDialogs : public DialogService {
  public:
    ConsoleDialogs(std::ostream& out, bool answerYes, LanguageDispatcher* languages = nullptr);

    // Questions that got an answer other than Yes.
    int declined() const noexcept { return declined_; }

  protected:
    DialogButton present(const DialogRequest& request) override;

  private:
    std::ostream& out_;
    bool answerYes_;
    int declined_ = 0;
};

}  // namespace zentro::ui
