/*
 * Shows an error's message text in the error box of the data module's dialog service.
 */
#include "module/ErrorMessagePresenter.h"

#include <QString>
#include <stdexcept>

#include "session/ModuleContext.h"
#include "session/U_Datamodule_Library.h"

namespace zentro::module {

void ErrorMessagePresenter::handleError(const std::exception& error) {
    auto* dataModule = session::DataModule_Library();
    if (dataModule == nullptr) {
        throw std::logic_error("no dialog service to present the error");
    }
    // The what() text is read as UTF-8, so accented messages keep their characters.
    dataModule->dialogs().service().error(QString::fromUtf8(error.what()));
}

}  // namespace zentro::module
