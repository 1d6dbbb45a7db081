#pragma once

#include <filesystem>
#include <memory>

#include <QObject>

#include "platform/db/Database.h"
#include "platform/db/DatabaseRegistry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LanguageDispatcher.h"
#include "session/GridLocalizer.h"
#include "session/ModuleSettings.h"

namespace zentro::session {

class DriverRegistry;

// The shared data module: the one connection component every query of the module
// uses, the language of every window, the grids' texts and the dialog service (real
// message boxes; tests replace them through dialogs()).
// One instance lives from the library's start-up until it is released.
class TDataModule_Library : public QObject {
  public:
    struct Options {
        // Where the host's program lives: the grids' text file is looked for there.
        std::filesystem::path programFolder;
        ModuleSettings settings;
    };

    // Takes the connection component's driver ("ORACLE") from the registry.
    TDataModule_Library(const DriverRegistry& drivers, Options options);
    ~TDataModule_Library() override;

    ui::LanguageDispatcher& siLangDispatcher_Main() noexcept { return *siLangDispatcher_Main_; }
    db::Database& Database1() noexcept { return *Database1_; }
    // The module's connections by alias ("Data_Base").
    const db::DatabaseRegistry& databases() const noexcept { return databases_; }
    GridLocalizer& cxLocalizer() noexcept { return cxLocalizer_; }
    ui::Dialogs& dialogs() noexcept { return dialogs_; }

    // Makes the company current for the session's routines.
    void SetEmpresa(double codigo_empresa);

    static constexpr const char* kDriverName = "ORACLE";

  private:
    void DataModuleCreate(const std::filesystem::path& programFolder);
    void Database1AfterConnect(db::Database& database);
    void activateRole(db::Database& database);

    ui::LanguageDispatcher* siLangDispatcher_Main_;  // owned as a child QObject
    std::unique_ptr<db::Database> Database1_;
    db::DatabaseRegistry databases_;
    GridLocalizer cxLocalizer_;
    ui::Dialogs dialogs_;
    Secret rolePassword_;
};

// The connection component's built-in parameter list, used only when the module opens
// a connection of its own (before the host handed over its connection).
db::ParameterList builtInConnectionParameters(const ModuleSettings& settings);

}  // namespace zentro::session
