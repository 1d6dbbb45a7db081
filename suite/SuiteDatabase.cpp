/*
 * Opens one SQLite connection made of a main database and eight attached schema databases, kept
 * either all in memory or as one file each in a folder. openSuiteDatabase runs its steps in a
 * fixed order. It checks or creates the folder, checks the schema files, opens main and reads it,
 * configures the connection and attaches the schemas. It then refuses read-only files, builds the
 * tables of empty schemas, registers the session state and SQL functions, and finally folds
 * left-over journals. Every failure goes through fail() as a SuiteOpenError, and the Handle closes
 * the connection on any throw until release() gives it to the caller.
 */
#include "suite/SuiteDatabase.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "suite/Sequences.h"
#include "suite/SessionState.h"
#include "suite/SessionStateRegistry.h"
#include "suite/autonomous/AutonomousJournalFold.h"
#include "suite/oracle/OracleFunctions.h"
#include "suite/routines/RoutineCatalog.h"
#include "suite/schema/SchemaScripts.h"

namespace zentro::suite {
namespace {

namespace fs = std::filesystem;

// Also the attach order. These names are pasted into SQL text as identifiers (ATTACH,
// sqlite_master queries), so each must be a valid bare name.
constexpr std::array<std::string_view, 8> kSchemas = {"ZENTRO",     "ZENTRO_PEC", "ZENTRO_FIS",
                                                      "ZENTRO_PCP", "ZENTRO_VEN", "ZENTRO_FIN",
                                                      "ZENTRO_MAT", "INAC"};

// SQLite gives every open or ATTACH of this name its own new empty database, so an in-memory
// connection starts with nothing and createMissingSchemas builds every schema.
constexpr const char* kInMemory = ":memory:";

struct Closer {
    // Lets the Handle close the connection when a later step of the open throws.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// Where each database of the stand-in lives: in memory, or a file in the folder.
class Location {
  public:
    explicit Location(const SuiteOpenOptions& options) : folder_(options.folder) {}

    bool inMemory() const { return folder_.empty(); }
    std::string fileOf(std::string_view database) const {
        if (inMemory()) {
            return kInMemory;
        }
        // For example, folder "f" and database "ZENTRO_FIN" give "f/ZENTRO_FIN.db".
        return (fs::path(folder_) / (std::string(database) + ".db")).string();
    }
    std::string describe() const {
        return inMemory() ? std::string("in memory") : "in the folder \"" + folder_ + "\"";
    }

  private:
    std::string folder_;
};

// Every open failure ends here, so each message names the location and then the reason.
[[noreturn]] void fail(const Location& where, const std::string& reason) {
    throw SuiteOpenError("The suite's database " + where.describe() +
                         " cannot be opened: " + reason);
}

void prepareFolder(const SuiteOpenOptions& options, const Location& where) {
    if (where.inMemory()) {
        return;
    }
    const fs::path folder(options.folder);
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            fail(where, "it is not a folder");
        }
        return;
    }
    if (!options.createIfMissing) {
        fail(where, "the folder does not exist");
    }
    fs::create_directories(folder, error);
    if (error) {
        fail(where, "the folder cannot be created (" + error.message() + ")");
    }
}

void execute(sqlite3* db, const Location& where, const std::string& sql,
             std::string_view database) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // The message filled in by sqlite3_exec is preferred; sqlite3_errmsg is the fallback when
        // there is none.
        std::string reason = message != nullptr ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        fail(where, std::string(database) + ": " + reason);
    }
}

// The engine opens a file without reading it: its first page is read here, so a damaged
// main.db is reported by its name and not as the first schema attached to it.
Handle openMain(const Location& where) {
    sqlite3* raw = nullptr;
    const std::string file = where.fileOf("main");
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before rc is checked: SQLite may hand back a handle even when the open fails, and
    // that handle still has to be closed.
    Handle db(raw);
    if (rc != SQLITE_OK) {
        fail(where, "the file \"" + fs::path(file).filename().string() + "\": " +
                        std::string(raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    // Set here already because the read below may meet a file locked by another connection;
    // configure sets the same timeout again.
    sqlite3_busy_timeout(db.get(), 5000);
    if (sqlite3_exec(db.get(), "SELECT count(*) FROM main.sqlite_master", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        fail(where, "the file \"" + fs::path(file).filename().string() +
                        "\": " + sqlite3_errmsg(db.get()));
    }
    return db;
}

// The suite's statements are Oracle's: "x" is a name, never a string literal.
void configure(sqlite3* db, const Location& where) {
    // Extended codes reach callers; code that masks with 0xff still finds the primary code.
    sqlite3_extended_result_codes(db, 1);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db, 5000);
    execute(db, where, "PRAGMA foreign_keys = ON", "main");
}

void attachSchemas(sqlite3* db, const Location& where) {
    for (const auto schema : kSchemas) {
        sqlite3_stmt* stmt = nullptr;
        // Only the schema name is pasted in, and it comes from kSchemas; the file path is bound as
        // a parameter.
        const std::string sql = "ATTACH DATABASE ?1 AS " + std::string(schema);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            fail(where, std::string(schema) + ": " + sqlite3_errmsg(db));
        }
        const std::string file = where.fileOf(schema);
        sqlite3_bind_text(stmt, 1, file.c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        // ATTACH creates a missing file, which is why requireSchemaFiles runs before this.
        if (rc != SQLITE_DONE) {
            fail(where, std::string(schema) + " (the file \"" + fs::path(file).filename().string() +
                            "\"): " + sqlite3_errmsg(db));
        }
    }
}

// Reading the catalogue also proves the file is a database of ours.
bool isEmpty(sqlite3* db, const Location& where, std::string_view database) {
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "SELECT count(*) FROM " + std::string(database) + ".sqlite_master";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        fail(where, std::string(database) + " (the file \"" +
                        fs::path(where.fileOf(database)).filename().string() + "\"): " + reason);
    }
    const int rc = sqlite3_step(stmt);
    // A schema counts as empty only when a row came back with count 0. A step that fails, for
    // example on a file that is not a database, is reported below instead.
    const bool empty = rc == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 0;
    // Read before the finalize, which may replace the connection's error message.
    const std::string reason = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
        fail(where, std::string(database) + " (the file \"" +
                        fs::path(where.fileOf(database)).filename().string() + "\"): " + reason);
    }
    return empty;
}

// An existing database must have every file of its schemas, each with its tables: a
// missing or emptied file would otherwise come back empty and look like a plant without
// data. Checked before anything is attached, since attaching creates the file.
void requireSchemaFiles(const SuiteOpenOptions& options, const Location& where) {
    // When creating is allowed, missing files are expected, because ATTACH makes them.
    if (where.inMemory() || options.createIfMissing) {
        return;
    }
    for (const auto& script : schemaScripts()) {
        const fs::path file = where.fileOf(script.schema);
        std::error_code error;
        if (!fs::exists(file, error)) {
            fail(where, "the file \"" + file.filename().string() + "\" is missing");
        }
        // On error, file_size returns the largest uintmax_t, not 0, so the error code is checked
        // as well.
        if (fs::file_size(file, error) == 0 || error) {
            fail(where, "the file \"" + file.filename().string() + "\" is empty");
        }
    }
}

// A new database gets its tables; an existing one is used as it is, and one of its
// schemas without tables is refused.
void createMissingSchemas(sqlite3* db, const SuiteOpenOptions& options, const Location& where) {
    // One transaction for all the scripts, so a failing script leaves no schema half built. The
    // catch rolls it back and rethrows the SuiteOpenError unchanged.
    execute(db, where, "BEGIN", "main");
    try {
        for (const auto& script : schemaScripts()) {
            if (!isEmpty(db, where, script.schema)) {
                continue;
            }
            // An in-memory schema is always empty here and is always created.
            if (!where.inMemory() && !options.createIfMissing) {
                fail(where, "the file \"" +
                                fs::path(where.fileOf(script.schema)).filename().string() +
                                "\" holds no tables");
            }
            execute(db, where, std::string(script.sql), script.schema);
        }
        execute(db, where, "COMMIT", "main");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A file or folder the engine may read but not write is refused now, not at the first
// save: a save needs every file and, for its rollback journal, the folder.
void requireWritable(sqlite3* db, const Location& where, const SuiteOpenOptions& options) {
    if (where.inMemory()) {
        return;
    }
    // The folder itself has to be writable because SQLite writes its rollback journal next to the
    // database files.
    if (::access(options.folder.c_str(), W_OK) != 0) {
        fail(where, "the folder is read-only (" + std::string(std::strerror(errno)) +
                        "): nothing could be saved");
    }
    std::vector<std::string_view> databases{"main"};
    databases.insert(databases.end(), kSchemas.begin(), kSchemas.end());
    for (const auto database : databases) {
        const std::string name(database);
        // sqlite3_db_readonly gives 1 for read-only, 0 for writable and -1 for a name that is not
        // attached; only 1 is refused.
        if (sqlite3_db_readonly(db, name.c_str()) == 1) {
            fail(where, name + ": the file " + where.fileOf(database) +
                            " is read-only: nothing could be saved");
        }
    }
}

}  // namespace

std::span<const std::string_view> suiteSchemas() {
    return kSchemas;
}

// The order matters. Files are checked before openMain and attachSchemas, which would create them.
// Write access is checked before createMissingSchemas, so a read-only file is reported by name
// rather than as a failed script.
sqlite3* openSuiteDatabase(const SuiteOpenOptions& options) {
    const Location where(options);
    prepareFolder(options, where);
    requireSchemaFiles(options, where);
    Handle db = openMain(where);
    configure(db.get(), where);
    attachSchemas(db.get(), where);
    requireWritable(db.get(), where, options);
    createMissingSchemas(db.get(), options, where);
    try {
        // The session state comes first, and the folder is recorded for the journals. An exception
        // from any registration becomes a SuiteOpenError, and the Handle then closes the
        // connection. That close destroys the function that holds the session state's binding, and
        // with it the registry entry.
        createSessionState(db.get()).folder = options.folder;
        registerSequenceFunctions(db.get());
        registerOracleFunctions(db.get());
        registerSuiteRoutines(db.get());
    } catch (const std::exception& error) {
        fail(where, error.what());
    }
    if (!where.inMemory()) {
        // Runs last because folding places rows through the registered routines and clears the
        // session state's replay list. It throws nothing, so leftover journals never stop an open.
        foldAbandonedJournals(db.get(), options.folder);
    }
    // From here on the caller owns the connection and closes it with sqlite3_close_v2.
    return db.release();
}

SuiteConnection::SuiteConnection(const SuiteOpenOptions& options)
    : db_(openSuiteDatabase(options)) {}

SuiteConnection::~SuiteConnection() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
    }
}

// The moved-from object keeps null, so its destructor closes nothing.
SuiteConnection::SuiteConnection(SuiteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SuiteConnection& SuiteConnection::operator=(SuiteConnection&& other) noexcept {
    if (this != &other) {
        // The connection held before the move is closed before the other one is taken over; the
        // self-check keeps it from closing its own handle.
        if (db_ != nullptr) {
            sqlite3_close_v2(db_);
        }
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

}  // namespace zentro::suite
