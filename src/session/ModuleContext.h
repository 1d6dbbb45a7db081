#pragma once

namespace zentro::session {

class TDataModule_Library;

// The module's shared data module while the library is started, else null. Windows
// reach the connection component, the language and the dialogs through it.
TDataModule_Library* DataModule_Library() noexcept;

// Makes a data module the module's current one for its own lifetime and restores the
// previous one when it ends. The library's start-up uses it, and so do tests.
class CurrentDataModule {
  public:
    explicit CurrentDataModule(TDataModule_Library* dataModule) noexcept;
    ~CurrentDataModule();
    CurrentDataModule(const CurrentDataModule&) = delete;
    CurrentDataModule& operator=(const CurrentDataModule&) = delete;

    // Clears the current data module before it is freed.
    void release() noexcept;

  private:
    TDataModule_Library* previous_;
    bool released_ = false;
};

}  // namespace zentro::session
