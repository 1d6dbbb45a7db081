#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/db/DatabaseBusy.h"
#include "platform/db/DatabaseError.h"
#include "suite/SuiteDatabase.h"
#include "suite/schema_test_support.h"

namespace zentro::suite::testing {
namespace {

void exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string text = message != nullptr ? message : "";
    sqlite3_free(message);
    if (rc != SQLITE_OK) {
        throw db::DatabaseError(text, sql, sqlite3_extended_errcode(db));
    }
}

// A routine that writes, called while another workstation holds a write on the same
// folder: its caller sees the engine's busy code, not just a routine's failure.
TEST(RoutineBusy, ABusyDatabaseMetInsideARoutineReachesTheCallerAsBusy) {
    TemporaryFolder folder;
    SuiteConnection writer({folder.path().string()});
    SuiteConnection caller({folder.path().string()});
    exec(writer.handle(), "PRAGMA foreign_keys = OFF");
    exec(writer.handle(),
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO) "
         "VALUES (1, '2026-05-04', 7)");
    sqlite3_busy_timeout(caller.handle(), 0);
    exec(writer.handle(), "BEGIN IMMEDIATE; DELETE FROM ZENTRO_PEC.LOTE_ABATE_PRECO");

    try {
        exec(caller.handle(),
             "SELECT ZENTRO_PEC__PKG_LOTE_ABATE_CURRAL__ATUALIZA_LOTE_ABATE_PRECO(1, 0, 0)");
        FAIL() << "the routine wrote while another connection held the write";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(db::isBusy(error)) << error.code() << " " << error.what();
        EXPECT_NE(std::string(error.what()).find("ATUALIZA_LOTE_ABATE_PRECO"), std::string::npos)
            << "the routine is still named: " << error.what();
    }

    exec(writer.handle(), "COMMIT");
    EXPECT_NO_THROW(exec(caller.handle(),
                         "SELECT ZENTRO_PEC__PKG_LOTE_ABATE_CURRAL__ATUALIZA_LOTE_ABATE_PRECO(1, "
                         "0, 0)"));
}

// A sequence advances by a write: while another workstation holds one, the caller of
// NEXTVAL sees the database busy, not a failure of its own statement.
TEST(RoutineBusy, ANextValueMetWhileAnotherWritesReachesTheCallerAsBusy) {
    TemporaryFolder folder;
    SuiteConnection writer({folder.path().string()});
    SuiteConnection caller({folder.path().string()});
    sqlite3_busy_timeout(caller.handle(), 0);
    exec(writer.handle(), "BEGIN IMMEDIATE; DELETE FROM ZENTRO_PEC.LOTE_ABATE_PRECO");

    try {
        exec(caller.handle(), "SELECT NEXTVAL('ZENTRO_PEC.SQ_LOTE_ABATE')");
        FAIL() << "the sequence advanced while another connection held the write";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(db::isBusy(error)) << error.code() << " " << error.what();
    }

    exec(writer.handle(), "COMMIT");
    EXPECT_NO_THROW(exec(caller.handle(), "SELECT NEXTVAL('ZENTRO_PEC.SQ_LOTE_ABATE')"));
}

}  // namespace
}  // namespace zentro::suite::testing
