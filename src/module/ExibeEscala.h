#pragma once

#include <memory>

#include <QDialog>

#include "module/ClockGuard.h"
#include "platform/ui/DialogService.h"

namespace zentro::module {

// Text of the warning shown instead of a modal schedule when the clocks disagree.
inline constexpr const char* kClockWarning =
    "Data/hora do servidor é muito diferente do computador local.";

// Shows an already created schedule screen. Both clocks are read in either mode.
// Modal: when the clocks differ by more than three hours the warning is shown and the
// screen is not; otherwise it runs modally until it closes. Either way it is freed and
// nothing is returned. Non-modal: shown at once without the clock check and handed
// back, alive, to the caller, who keeps it (closing it only hides it).
std::unique_ptr<QDialog> ExibeEscala(std::unique_ptr<QDialog> screen, bool modal,
                                     const Clocks& clocks, ui::DialogService& dialogs);

}  // namespace zentro::module
