/*
 * Helpers shared by the demo-data tests: opening a SuiteConnection with a fixed session user and
 * clock, building DemoOptions from a seed and a day, fingerprinting every table, reading a
 * COUNT-style integer, and a gtest fixture that generates one demo plant per test program. Tests
 * open a connection with openDemoConnection, pass demoOptions() to generateDemoData, then compare
 * tableDigests or countOf results. DemoPlantTest creates its connection once in SetUpTestSuite and
 * deletes it in TearDownTestSuite, so every test built on it reads the same rows and must leave
 * them as they are.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/db/DateTime.h"
#include "schema_test_support.h"
#include "suite/SessionState.h"
#include "suite/SuiteDatabase.h"
#include "suite/demo/DemoData.h"

namespace zentro::suite::testing {

// The demo day, the same date the clock in openDemoConnection reports, so generated data and the
// session clock agree unless a test passes another day.
inline const db::DateTime kDemoToday = db::DateTime::date(2026, 12, 15);
// Serial number of the demo day: the numeric form the DATA-style columns hold and are compared
// against.
inline const double kDemoDay = kDemoToday.toSerial();

// A stand-in in memory whose session user is PLANEJADOR and whose clock reads today.
inline std::unique_ptr<SuiteConnection> openDemoConnection() {
    auto connection = std::make_unique<SuiteConnection>();
    // The session state is looked up by the connection's handle, so user and clock must be set on
    // it before generateDemoData reads them.
    auto& state = sessionState(connection->handle());
    state.user = "PLANEJADOR";
    // A fixed time of day keeps every run repeatable; real wall-clock time never enters the demo.
    state.clock = [] { return db::DateTime{2026, 12, 15, 7, 30, 0}; };
    return connection;
}

// With no arguments every call yields equal options, which the determinism test relies on; other
// tests pass a seed or a day to vary them.
inline DemoOptions demoOptions(unsigned seed = 20261215, db::DateTime today = kDemoToday) {
    DemoOptions options;
    options.today = today;
    options.seed = seed;
    return options;
}

// A fingerprint of every table of every database of the stand-in (FNV-1a over each
// cell's type and bytes, rows in key order), by "SCHEMA.TABLE".
inline std::map<std::string, std::uint64_t> tableDigests(sqlite3* db) {
    std::map<std::string, std::uint64_t> digests;
    // "main" first, then each schema from suiteSchemas(), so the digests cover every database the
    // connection exposes.
    std::vector<std::string> databases{"main"};
    for (const auto schema : suiteSchemas()) {
        databases.emplace_back(schema);
    }
    for (const auto& database : databases) {
        // One query per database lists its tables; the std::map orders the results by
        // "SCHEMA.TABLE" regardless.
        const auto tables = query(db, "SELECT name FROM " + database +
                                          ".sqlite_master WHERE type = 'table' ORDER BY name");
        for (const auto& table : tables) {
            const std::string name = database + "." + std::get<std::string>(table[0]);
            sqlite3_stmt* stmt = nullptr;
            // Ordering by rowid makes equal contents hash equally; a table without a rowid would
            // fail to prepare and throw here.
            const std::string sql = "SELECT * FROM " + name + " ORDER BY rowid";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
                throw std::runtime_error(sqlite3_errmsg(db));
            }
            // The hash restarts from the 64-bit FNV-1a starting value for each table, so an empty
            // table digests to that value.
            std::uint64_t hash = 1469598103934665603ULL;
            auto mix = [&hash](const void* data, int size) {
                const auto* bytes = static_cast<const unsigned char*>(data);
                for (int i = 0; i < size; ++i) {
                    hash = (hash ^ bytes[i]) * 1099511628211ULL;
                }
            };
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                // The column's storage type is mixed before its bytes: an integer 5 and the text
                // "5" both read as the bytes "5", and only the type tells them apart; a NULL
                // contributes its type and zero bytes.
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    const int type = sqlite3_column_type(stmt, c);
                    mix(&type, sizeof type);
                    // The blob pointer is fetched before the byte count, the order SQLite needs
                    // for the count to describe the returned buffer.
                    const void* blob = sqlite3_column_blob(stmt, c);
                    mix(blob, sqlite3_column_bytes(stmt, c));
                }
            }
            sqlite3_finalize(stmt);
            digests[name] = hash;
        }
    }
    return digests;
}

// The scalar result must be an integer cell: a NULL (for example MAX over no rows) or a real
// result makes std::get throw std::bad_variant_access.
inline std::int64_t countOf(sqlite3* db, const std::string& sql,
                            const std::vector<Cell>& values = {}) {
    return std::get<std::int64_t>(scalar(db, sql, values));
}

// One demo plant shared by the read-only checks of a test program.
class DemoPlantTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Ownership moves from the unique_ptr to the static raw pointer, which lives across all
        // tests of the suite until TearDownTestSuite deletes it.
        connection_ = openDemoConnection().release();
        // Generated once for the whole test program, so tests of derived fixtures share these
        // rows.
        generateDemoData(connection_->handle(), demoOptions());
    }
    static void TearDownTestSuite() {
        delete connection_;
        connection_ = nullptr;
    }

    // Valid only between SetUpTestSuite and TearDownTestSuite; before or after, connection_ is
    // null.
    static sqlite3* db() { return connection_->handle(); }

  private:
    static inline SuiteConnection* connection_ = nullptr;
};

}  // namespace zentro::suite::testing
