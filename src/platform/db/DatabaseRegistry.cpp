/*
 * Keeps connections by alias without owning them, and looks them up with case ignored.
 */
#include "DatabaseRegistry.h"

#include <algorithm>
#include <string>

#include "Database.h"
#include "DatabaseError.h"

namespace zentro::db {

void DatabaseRegistry::add(Database& db) {
    // Registering the same database twice keeps a single entry.
    if (std::find(databases_.begin(), databases_.end(), &db) == databases_.end()) {
        databases_.push_back(&db);
    }
}

void DatabaseRegistry::remove(Database& db) noexcept {
    databases_.erase(std::remove(databases_.begin(), databases_.end(), &db), databases_.end());
}

Database* DatabaseRegistry::find(std::string_view alias) const noexcept {
    // The first registered database whose alias matches wins.
    for (Database* db : databases_) {
        if (db->hasAlias(alias)) {
            return db;
        }
    }
    return nullptr;
}

Database& DatabaseRegistry::byAlias(std::string_view alias) const {
    if (Database* db = find(alias)) {
        return *db;
    }
    throw DatabaseError("Alias desconhecido: " + std::string(alias));
}

}  // namespace zentro::db
