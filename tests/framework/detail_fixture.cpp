/*
 * Builds each test's world and gives the tests direct access to the stored data. The constructor
 * lets the Database adopt the host connection's handle, then creates and fills ITEM_DETALHE with a
 * weight CHECK and a delete trigger, and finally opens the main query with its three update
 * statements and declared fields. The helpers read rows with raw sqlite3 calls on that same
 * handle, set session package variables and collect dialog texts. The destructor closes the query
 * before the handle is released.
 */
#include "detail_fixture.h"

#include <sqlite3.h>

#include "platform/ui/testing/TestApplication.h"
#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"

namespace zentro::framework::testing {

// table_ follows database_ in the header's member order, so it is constructed over an already
// built database.
DetailFixture::DetailFixture()
    : database_("Data_Base", std::make_shared<suite::SuiteDriver>()), table_(database_) {
    ui::testing::testApplication();
    // From here on the Database and the raw sqlite3 helpers share one connection, so stored() sees
    // whatever the query applied.
    database_.adoptHandle(host_.handle());
    // The CHECK on PESO is what makes a save with a negative weight fail when it is applied.
    hostExec(
        "CREATE TABLE ZENTRO_PEC.ITEM_DETALHE (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL,"
        " PESO REAL CHECK (PESO >= 0))");
    // The trigger makes any delete of ID 3 abort, which the delete tests use as a failing
    // statement.
    hostExec(
        "CREATE TRIGGER ZENTRO_PEC.ITEM_DETALHE_PROTEGIDO BEFORE DELETE ON ITEM_DETALHE"
        " WHEN OLD.ID = 3 BEGIN SELECT RAISE(ABORT, 'registro protegido'); END");
    hostExec(
        "INSERT INTO ZENTRO_PEC.ITEM_DETALHE VALUES (1, 'Boi', 500), (2, 'Vaca', 400),"
        " (3, 'Touro', 700)");
    table_.setText("SELECT ID, NOME, PESO FROM ZENTRO_PEC.ITEM_DETALHE ORDER BY ID");
    auto updates = std::make_shared<db::UpdateSql>();
    updates->insertSql() = {"INSERT INTO ZENTRO_PEC.ITEM_DETALHE (ID, NOME, PESO)",
                            "VALUES (:ID, :NOME, :PESO)"};
    // The row is found by :OLD_ID, so an edit that changes ID still updates the stored row.
    updates->modifySql() = {"UPDATE ZENTRO_PEC.ITEM_DETALHE SET NOME = :NOME, PESO = :PESO",
                            " WHERE ID = :OLD_ID"};
    updates->deleteSql() = {"DELETE FROM ZENTRO_PEC.ITEM_DETALHE WHERE ID = :OLD_ID"};
    table_.setUpdateSql(updates);
    // These types decide what asInteger, asText and asFloat read in current().
    table_.declareField("ID", db::FieldType::Integer);
    table_.declareField("NOME", db::FieldType::Text);
    table_.declareField("PESO", db::FieldType::Float);
    table_.open();
}

// The query is closed first so that it never runs on a handle the database has already dropped.
DetailFixture::~DetailFixture() {
    table_.close();
    database_.dropHandle();
}

// This runs outside the Database object. ASSERT_EQ here ends only this helper on failure, not the
// calling test.
void DetailFixture::hostExec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(host_.handle(), sql.c_str(), nullptr, nullptr, &message);
    // message stays null on success, so it is copied (or left empty) before sqlite3_free releases
    // it.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

// For example, restrict("NO_DELETE") sets the variable PKG_ZENTRO.NO_DELETE to "1".
void DetailFixture::restrict(const std::string& name) {
    suite::sessionState(host_.handle()).packageVariables["PKG_ZENTRO." + name] = "1";
}

// This reads on the same connection, so rows written inside an open, uncommitted transaction are
// included.
std::vector<StoredItem> DetailFixture::stored() {
    std::vector<StoredItem> rows;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(host_.handle(),
                       "SELECT ID, NOME, PESO FROM ZENTRO_PEC.ITEM_DETALHE ORDER BY ID", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // NOME is declared NOT NULL, so every row has text in column 1.
        rows.push_back({sqlite3_column_int64(statement, 0),
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
                        sqlite3_column_double(statement, 2)});
    }
    sqlite3_finalize(statement);
    return rows;
}

StoredItem DetailFixture::current() {
    // This reads the query's current record, so values typed but not yet posted are returned.
    return {table_.field("ID").asInteger(), table_.field("NOME").asText(),
            table_.field("PESO").asFloat()};
}

std::vector<std::string> DetailFixture::shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& request : dialogs_.shown()) {
        texts.push_back(request.text.toStdString());
    }
    return texts;
}

}  // namespace zentro::framework::testing
