/*
 * Runs SQL directly on the fixture's SQLite host connection and turns any failure into a
 * runtime_error carrying SQLite's message and the statement.
 */
#include "search_support.h"

#include <sqlite3.h>

#include <stdexcept>

namespace zentro::framework::testing {

void SearchWorld::hostExec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(host_.handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it; "?" is used when SQLite gave
        // none.
        const std::string message = error != nullptr ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message + " in " + sql);
    }
}

}  // namespace zentro::framework::testing
