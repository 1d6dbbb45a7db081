/*
 * Keeps one module-wide data module pointer, which each CurrentDataModule sets on construction and
 * restores when it ends.
 */
#include "session/ModuleContext.h"

namespace zentro::session {
namespace {

TDataModule_Library* current = nullptr;

}  // namespace

TDataModule_Library* DataModule_Library() noexcept {
    return current;
}

CurrentDataModule::CurrentDataModule(TDataModule_Library* dataModule) noexcept
    : previous_(current) {
    current = dataModule;
}

CurrentDataModule::~CurrentDataModule() {
    release();
}

void CurrentDataModule::release() noexcept {
    if (!released_) {
        // Writes back the pointer seen at construction, so nested instances must end in reverse
        // order; the flag makes a second call do nothing.
        current = previous_;
        released_ = true;
    }
}

}  // namespace zentro::session
