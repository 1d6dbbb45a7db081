#pragma once

#include "platform/ui/ErrorHandler.h"

namespace zentro::module {

// Presents an unhandled error as a plain error message box of the module's dialog
// service. Used as the module's error presenter while no error window is built in.
class ErrorMessagePresenter : public ui::ErrorHandler {
  public:
    // Throws when the module has no data module (and so no dialog service) any more.
    void handleError(const std::exception& error) override;
};

}  // namespace zentro::module
