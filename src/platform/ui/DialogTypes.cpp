/*
 * Chooses which button of a request Enter and Esc press, from the buttons it offers.
 */
#include "platform/ui/DialogTypes.h"

#include <algorithm>

namespace zentro::ui {

DialogButton DialogRequest::enterButton() const {
    // A default that is not offered is ignored: No with only Ok offered gives Ok.
    if (defaultButton &&
        std::find(buttons.begin(), buttons.end(), *defaultButton) != buttons.end()) {
        return *defaultButton;
    }
    return buttons.empty() ? DialogButton::Ok : buttons.front();
}

DialogButton DialogRequest::escapeButton() const {
    auto offered = [this](DialogButton button) {
        return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
    };
    // The first found wins: Yes/No/Cancel gives Cancel, Yes/No gives No, Ok alone gives Ok.
    for (DialogButton candidate : {DialogButton::Cancel, DialogButton::No, DialogButton::Ok}) {
        if (offered(candidate)) {
            return candidate;
        }
    }
    // A list with none of the three, such as Yes alone, gives its last button; an empty list gives
    // Ok.
    return buttons.empty() ? DialogButton::Ok : buttons.back();
}

}  // namespace zentro::ui
