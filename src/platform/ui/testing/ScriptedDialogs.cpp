/*
 * Records each request, runs the optional while-shown hook, and then answers from a first-in,
 * first-out queue of scripted buttons.
 */
#include "platform/ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <string>

namespace zentro::ui::testing {

ScriptedDialogs& ScriptedDialogs::answer(DialogButton next) {
    script_.push_back(next);
    return *this;
}

const DialogRequest& ScriptedDialogs::last() const {
    if (shown_.empty()) {
        // Throwing rather than returning anything keeps a test from inspecting a box that never
        // appeared.
        throw ScriptError("no dialog was shown");
    }
    return shown_.back();
}

void ScriptedDialogs::clear() {
    shown_.clear();
    script_.clear();
}

DialogButton ScriptedDialogs::present(const DialogRequest& request) {
    shown_.push_back(request);
    if (whileShown_) {
        whileShown_(request);
    }
    // A single-button box answers itself and consumes no scripted answer; a box with no buttons
    // goes to the script.
    if (request.buttons.size() == 1) {
        return request.buttons.front();
    }
    if (script_.empty()) {
        throw ScriptError("unscripted question: " + request.text.toStdString());
    }
    const DialogButton next = script_.front();
    // The answer is removed before the offer check, so an answer that is rejected is no longer in
    // the queue afterwards.
    script_.pop_front();
    const auto& offered = request.buttons;
    if (std::find(offered.begin(), offered.end(), next) == offered.end()) {
        throw ScriptError("scripted answer not offered by: " + request.text.toStdString());
    }
    return next;
}

}  // namespace zentro::ui::testing
