#pragma once

#include "platform/ui/DialogService.h"

namespace zentro::ui {

// The dialog service on screen: one modal QMessageBox per message, over the active window.
class MessageBoxDialogs : public DialogService {
  public:
    using DialogService::DialogService;

  protected:
    DialogButton present(const DialogRequest& request) override;
};

}  // namespace zentro::ui
