#pragma once

#include "platform/ui/DialogService.h"

namespace zentro::ui {

// While it lives, the service's Yes/No questions take No as the button Enter presses: a
// command that deletes, closes, reopens or sends something is confirmed only by choosing
// Yes. The service must outlive it.
class DefaultNoQuestions {
  public:
    explicit DefaultNoQuestions(DialogService& dialogs) : dialogs_(dialogs) {
        ++dialogs_.defaultNo_;
    }
    ~DefaultNoQuestions() { --dialogs_.defaultNo_; }

    DefaultNoQuestions(const DefaultNoQuestions&) = delete;
    DefaultNoQuestions& operator=(const DefaultNoQuestions&) = delete;

  private:
    DialogService& dialogs_;
};

}  // namespace zentro::ui
