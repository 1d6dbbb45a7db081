#pragma once

#include <functional>

namespace zentro::ui {
class DialogService;
}

namespace zentro::framework {

// Runs a write the user asked for. When another workstation keeps the database busy
// past the wait, or changed or deleted the row since it was read, the user reads why in
// the active language and the command ends with the silent abort; what the user typed
// stays in the window. Every other failure passes on unchanged.
void withConflictMessages(ui::DialogService& dialogs, const std::function<void()>& write);

}  // namespace zentro::framework
