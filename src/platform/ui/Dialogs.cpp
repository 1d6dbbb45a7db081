/*
 * Owns the module's DialogService and keeps it non-null. The constructor and replace() both pass
 * the new service through required(), which throws for null.
 */
#include "platform/ui/Dialogs.h"

#include <stdexcept>
#include <utility>

namespace zentro::ui {

namespace {

std::unique_ptr<DialogService> required(std::unique_ptr<DialogService> service) {
    if (!service) {
        throw std::invalid_argument("a dialog service is required");
    }
    return service;
}

}  // namespace

Dialogs::Dialogs(std::unique_ptr<DialogService> service) : service_(required(std::move(service))) {}

std::unique_ptr<DialogService> Dialogs::replace(std::unique_ptr<DialogService> service) {
    // The new service is checked before the swap, so a throw leaves the current one installed.
    auto checked = required(std::move(service));
    std::swap(service_, checked);
    return checked;
}

}  // namespace zentro::ui
