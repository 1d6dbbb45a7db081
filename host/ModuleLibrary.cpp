/*
 * Loads the module library with dlopen when constructed and resolves its three exports by name
 * into typed function pointers. The handle stays open for the object's life and is closed in the
 * destructor. The wrappers forward each call to the matching export.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>

#include <string>

#include "host/HostError.h"

namespace zentro::host {
namespace {

// Reads the loader's pending error text and falls back to a fixed text when none was recorded.
std::string lastLoaderError() {
    const char* error = dlerror();
    return error != nullptr ? error : "unknown reason";
}

}  // namespace

ModuleLibrary::ModuleLibrary(const std::filesystem::path& path) : path_(path) {
    // Local symbols: the module's own copies of shared code must not bind to the host's.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        throw HostError("cannot load the module library \"" + path.string() +
                        "\": " + lastLoaderError());
    }
    try {
        dbSync_ = reinterpret_cast<DBSyncExport>(symbol("DBSync"));
        openSchedule_ = reinterpret_cast<OpenScheduleExport>(symbol("Ex_F_AlteraEscalaAbate"));
        libExit_ = reinterpret_cast<LibExitExport>(symbol("LibExit"));
    } catch (...) {
        dlclose(handle_);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() {
    dlclose(handle_);
}

void* ModuleLibrary::symbol(const char* name) const {
    // Clears any stale loader error first; a null result from dlsym is then taken as a missing
    // export.
    dlerror();
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        throw HostError("the module library \"" + path_.string() + "\" has no export " + name);
    }
    return found;
}

void ModuleLibrary::DBSync(sqlite3* connection) const {
    // The export's first argument is always passed as null; only the connection matters here.
    dbSync_(nullptr, connection);
}

void ModuleLibrary::Ex_F_AlteraEscalaAbate(bool modal) const {
    // The export takes the flag as a byte, so true becomes 1 and false becomes 0.
    openSchedule_(nullptr, modal ? 1 : 0);
}

void ModuleLibrary::LibExit() const {
    libExit_();
}

}  // namespace zentro::host
