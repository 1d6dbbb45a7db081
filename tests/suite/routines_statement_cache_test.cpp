// The routines keep their compiled statements per connection without holding it open.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "suite/SuiteDatabase.h"

namespace zentro::suite {
namespace {

// ASSERT_EQ returns from this helper only, so the calling test goes on after a failed statement.
void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Prepares and finalizes on every call, so no statement opened here outlives the call. Any
// statement still alive on the connection then belongs to the routine.
std::string pens(sqlite3* db, int lot) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT ZENTRO_PEC__PKG_LOTE_ABATE__CURRAIS(?1)", -1,
                                 &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_int(statement, 1, lot);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const auto* text = sqlite3_column_text(statement, 0);
    // A NULL column gives a null pointer, shown as "<null>".
    std::string result = text ? reinterpret_cast<const char*>(text) : "<null>";
    sqlite3_finalize(statement);
    return result;
}

TEST(RoutineStatementCache, ReusedStatementsSeeNewValuesAndNewRows) {
    SuiteConnection connection;
    sqlite3* db = connection.handle();
    // Seeds the fewest rows needed to reach a pen: one order, two lots, one reception with two
    // items, and one pen on lot 10.
    exec(db,
         "INSERT INTO ZENTRO_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA,"
         " ID_LINHA_PRODUCAO) VALUES (1, 1, 1);"
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO)"
         " VALUES (10, 46000, 1), (11, 46000, 1);"
         "INSERT INTO ZENTRO_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO)"
         " VALUES (5, 1);"
         "INSERT INTO ZENTRO_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO,"
         " ID_RECEBIMENTO_GADO) VALUES (7, 5), (8, 5);"
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE,"
         " ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (1, 10, 7, '3', 5);");
    EXPECT_EQ(pens(db, 10), "3");
    EXPECT_EQ(pens(db, 11), "<null>");
    exec(db,
         "INSERT INTO ZENTRO_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE,"
         " ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (2, 11, 8, '4', 5);");
    // The same routine, called again, picks up a pen inserted after its earlier call and still
    // binds each lot argument afresh, as lot 10's unchanged "3" shows.
    EXPECT_EQ(pens(db, 11), "4");
    EXPECT_EQ(pens(db, 10), "3");
}

TEST(RoutineStatementCache, ClosingAfterRoutineCallsReleasesTheConnection) {
    // A raw handle is used so that the test itself can call sqlite3_close and check its result.
    sqlite3* db = openSuiteDatabase({});
    for (int lot = 0; lot < 3; ++lot) {
        // Lots 0 to 2 do not exist and the results are ignored. The calls only make the routine
        // prepare its statements on this connection.
        pens(db, lot);
    }
    // sqlite3_close refuses (SQLITE_BUSY) while any statement of the connection is alive.
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

}  // namespace
}  // namespace zentro::suite
