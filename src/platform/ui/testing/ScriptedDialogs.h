#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/ui/DialogService.h"

namespace zentro::ui::testing {

// A question came that the test did not script, or the scripted answer is not one of the
// buttons the box offers.
class ScriptError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Dialog service for tests: records every box as it would have been shown and answers
// from a script. A box with a single button (OK) answers it without using the script;
// a box with a choice takes the next scripted answer and throws ScriptError when there
// is none or when that answer is not on offer.
class ScriptedDialogs : public DialogService {
  public:
    using DialogService::DialogService;

    // Queues the answer to the next question.
    ScriptedDialogs& answer(DialogButton next);

    const std::vector<DialogRequest>& shown() const noexcept { return shown_; }
    // Throws ScriptError when nothing was shown.
    const DialogRequest& last() const;
    std::size_t pendingAnswers() const noexcept { return script_.size(); }

    // Forgets what was shown and what was scripted.
    void clear();

    // Runs while each box is on the screen, before it is answered: what happens elsewhere
    // while the user reads it.
    void setWhileShown(std::function<void(const DialogRequest&)> action) {
        whileShown_ = std::move(action);
    }

  protected:
    DialogButton present(const DialogRequest& request) override;

  private:
    std::vector<DialogRequest> shown_;
    std::deque<DialogButton> script_;
    std::function<void(const DialogRequest&)> whileShown_;
};

}  // namespace zentro::ui::testing
