#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zentro::ui {

// The four kinds of message of the suite, plus the free box with its own caption.
enum class DialogKind { Confirmation, Warning, Error, Information, MessageBox };

enum class DialogIcon { None, Question, Information, Warning, Error };

// A button of a message box, and the answer it gives.
enum class DialogButton { Yes, No, Ok, Cancel };

// What one message box shows, fully worded in the active language.
struct DialogRequest {
    DialogKind kind = DialogKind::Information;
    QString caption;
    QString text;
    DialogIcon icon = DialogIcon::None;
    std::vector<DialogButton> buttons;  // left to right
    std::vector<QString> buttonTexts;   // same order as buttons
    // The button Enter presses; when unset, the first.
    std::optional<DialogButton> defaultButton;

    // The button Enter presses: the default when offered, else the first.
    DialogButton enterButton() const;

    // The button Esc presses: Cancel if offered, else No, else OK.
    DialogButton escapeButton() const;
};

}  // namespace zentro::ui
