#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "module/ClockGuard.h"
#include "platform/ui/QtOwnTranslations.h"
#include "session/DriverRegistry.h"
#include "session/ModuleContext.h"
#include "session/ModuleSettings.h"
#include "session/U_Datamodule_Library.h"
#include "session/U_Erro.h"

struct sqlite3;

namespace zentro::module {

using ScreenFactory = std::function<std::unique_ptr<QDialog>()>;

// What the module's start-up needs from its surroundings; the library fills it for the
// real host, tests fill it with their own drivers, screens and clocks.
struct ModuleEnvironment {
    // Folder of the host's program (the grids' text file is looked for there).
    std::filesystem::path programFolder;
    session::EnvironmentReader environment = session::processEnvironment();
    // Must hold the connection component's driver, "ORACLE".
    session::DriverRegistry drivers;
    ScreenFactory createScheduleScreen;
    // Unset: the server's clock is DataHoraServidor, the local one the machine's.
    std::optional<Clocks> clocks;
};

// The module's global objects, created at start-up in their order and released by
// LibExit in theirs. Every export of the library calls into one instance. Needs the
// host's QApplication.
class ModuleGlobals {
  public:
    explicit ModuleGlobals(ModuleEnvironment environment);
    ~ModuleGlobals();
    ModuleGlobals(const ModuleGlobals&) = delete;
    ModuleGlobals& operator=(const ModuleGlobals&) = delete;

    // Adopts the host's connection and takes over its session parameters and language.
    void DBSync(sqlite3* hostConnection);
    // Creates a schedule screen and shows it.
    void Ex_F_AlteraEscalaAbate(bool modal);
    // Frees the globals; a second call frees nothing.
    void LibExit();

    framework::TF_PesquisaGlobal* F_PesquisaGlobal() const noexcept {
        return F_PesquisaGlobal_.get();
    }
    framework::TF_PesquisaGlobal2* F_PesquisaGlobal2() const noexcept {
        return F_PesquisaGlobal2_.get();
    }
    framework::TF_PesquisaGlobal5* F_PesquisaGlobal5() const noexcept {
        return F_PesquisaGlobal5_.get();
    }
    // Not freed by LibExit: it goes with the globals themselves, when the library unloads.
    framework::TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report() const noexcept {
        return F_PesquisaGlobal5Report_.get();
    }
    session::TDataModule_Library* DataModule_Library() const noexcept {
        return DataModule_Library_.get();
    }
    session::TF_Erro* F_Erro() const noexcept { return F_Erro_.get(); }
    // The latest schedule screen while it is alive.
    QDialog* F_AlteraEscalaAbate() const noexcept { return F_AlteraEscalaAbate_.data(); }
    // Non-modal screens kept alive (hidden once closed) until LibExit.
    std::size_t keptScreens() const noexcept { return screens_.size(); }

  private:
    Clocks clocks();
    void freeScreens() noexcept;

    ModuleEnvironment environment_;
    std::unique_ptr<framework::TF_PesquisaGlobal> F_PesquisaGlobal_;
    std::unique_ptr<framework::TF_PesquisaGlobal2> F_PesquisaGlobal2_;
    std::unique_ptr<framework::TF_PesquisaGlobal5> F_PesquisaGlobal5_;
    std::unique_ptr<framework::TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report_;
    std::unique_ptr<session::TF_Erro> F_Erro_;
    std::unique_ptr<session::TDataModule_Library> DataModule_Library_;
    // Qt's own dialogs in the session's language while the data module lives.
    std::unique_ptr<ui::QtOwnTranslations> qtTranslations_;
    std::optional<session::CurrentDataModule> current_;
    std::vector<std::unique_ptr<QDialog>> screens_;
    QPointer<QDialog> F_AlteraEscalaAbate_;
};

}  // namespace zentro::module
