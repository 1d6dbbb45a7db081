#pragma once

#include <memory>

#include "platform/ui/DialogService.h"

namespace zentro::ui {

// Owns the module's dialog service. The shared data module holds one; tests put scripted
// dialogs in its place.
class Dialogs {
  public:
    explicit Dialogs(std::unique_ptr<DialogService> service);

    DialogService& service() const noexcept { return *service_; }

    // Installs another service and hands back the previous one. Throws
    // std::invalid_argument for a null service, so service() always has one.
    std::unique_ptr<DialogService> replace(std::unique_ptr<DialogService> service);

  private:
    std::unique_ptr<DialogService> service_;
};

}  // namespace zentro::ui
