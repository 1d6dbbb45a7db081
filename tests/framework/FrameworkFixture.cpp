/*
 * Builds the fixture's database: a db::Database named "Data_Base" on the suite driver adopts the
 * host connection's handle, and GADO is created on it. The helpers run raw SQL on the host
 * connection, set session package variables, insert GADO rows and list a dataset's IDs.
 */
#include "FrameworkFixture.h"

#include <sqlite3.h>

#include "suite/SessionState.h"
#include "suite/SuiteDriver.h"

namespace zentro::framework::testing {

FrameworkFixture::FrameworkFixture()
    : database_("Data_Base", std::make_shared<suite::SuiteDriver>()) {
    // Because the database adopts the host's connection, rows inserted through hostExec are
    // visible to the windows' queries.
    database_.adoptHandle(host_.handle());
    hostExec(
        "CREATE TABLE ZENTRO_PEC.GADO (ID INTEGER, NOME VARCHAR2(40), CODIGO NUMBER(10,2),"
        " DATA_ABATE DATE, CATEGORIA INTEGER)");
}

FrameworkFixture::~FrameworkFixture() {
    database_.dropHandle();
}

void FrameworkFixture::hostExec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(host_.handle(), sql.c_str(), nullptr, nullptr, &message);
    // The error text is copied before sqlite3_free releases it. ASSERT_EQ returns only from this
    // helper, so the calling test keeps running after a failed statement.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

void FrameworkFixture::setRestriction(const std::string& name, const std::string& value) {
    suite::sessionState(host_.handle()).packageVariables["PKG_ZENTRO." + name] = value;
}

// Single quotes in the name are doubled, so "x' OR '1'='1" is stored as that exact text. CODIGO
// goes in unquoted as given, the date as its serial number, and CATEGORIA as id % 3 (row 4 gets
// 1).
void FrameworkFixture::addGado(int id, const std::string& nome, const std::string& codigo,
                               const std::string& dataIso) {
    const auto date = db::DateTime::parseIso(dataIso);
    ASSERT_TRUE(date.has_value()) << dataIso;
    std::string quoted;
    for (char c : nome) {
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
    hostExec("INSERT INTO ZENTRO_PEC.GADO VALUES (" + std::to_string(id) + ", '" + quoted + "', " +
             codigo + ", " + std::to_string(date->toSerial()) + ", " + std::to_string(id % 3) +
             ")");
}

// Returns an empty list for a closed dataset. Walking the rows moves the cursor, so the record
// number is saved and restored afterwards, though only when it is positive.
std::vector<long long> ids(db::DataSet& dataSet, const char* field) {
    std::vector<long long> result;
    if (!dataSet.active()) {
        return result;
    }
    const int keep = dataSet.recNo();
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        result.push_back(dataSet.field(field).asInteger());
    }
    if (keep > 0) {
        dataSet.setRecNo(keep);
    }
    return result;
}

}  // namespace zentro::framework::testing
