/*
 * Shows a schedule screen either modally or non-modally, and only the modal path depends on the
 * clock check.
 */
#include "module/ExibeEscala.h"

namespace zentro::module {

std::unique_ptr<QDialog> ExibeEscala(std::unique_ptr<QDialog> screen, bool modal,
                                     const Clocks& clocks, ui::DialogService& dialogs) {
    const db::DateTime server = clocks.server();
    const db::DateTime local = clocks.local();
    if (!modal) {
        // Turning off delete-on-close leaves the unique_ptr as the only owner, so closing the
        // window cannot free it a second time.
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        return screen;
    }
    if (!clocksAgree(server, local)) {
        dialogs.warning(QString::fromUtf8(kClockWarning));
        return nullptr;
    }
    screen->setAttribute(Qt::WA_DeleteOnClose, false);
    screen->exec();
    return nullptr;
}

}  // namespace zentro::module
