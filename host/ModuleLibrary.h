#pragma once

#include <filesystem>

struct sqlite3;

namespace zentro::host {

// The module's library, loaded the way the suite's host loads it: by path at run time,
// its three exports looked up by name. Unloaded when this goes.
class ModuleLibrary {
  public:
    // Throws HostError when the library cannot be loaded or lacks one of the exports.
    explicit ModuleLibrary(const std::filesystem::path& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // Hands over the open connection; the module reads and empties the session rows.
    void DBSync(sqlite3* connection) const;
    // Opens the schedule screen; a modal call returns when it closes.
    void Ex_F_AlteraEscalaAbate(bool modal) const;
    void LibExit() const;

  private:
    using DBSyncExport = void (*)(void*, void*);
    using OpenScheduleExport = void (*)(void*, unsigned char);
    using LibExitExport = void (*)();

    void* symbol(const char* name) const;

    std::filesystem::path path_;
    void* handle_ = nullptr;
    DBSyncExport dbSync_ = nullptr;
    OpenScheduleExport openSchedule_ = nullptr;
    LibExitExport libExit_ = nullptr;
};

}  // namespace zentro::host
