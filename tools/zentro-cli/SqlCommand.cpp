#include "SqlCommand.h"

#include <memory>
#include <sstream>

#include "CliDatabase.h"
#include "CliError.h"
#include "OracleErrorLine.h"
#include "RowWriter.h"
#include "ValueText.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"
#include "suite/SuiteDriver.h"
#include "suite/oracle/DateFormat.h"
#include "suite/oracle/NlsSettings.h"

namespace zentro::cli {
namespace {

// What the module runs right after it connects, but the role: national settings and
// the session's company.
void prepareSession(db::Database& database, long long company) {
    database.execute("BEGIN ZENTRO.SET_NLS_PARAMETERS; END;");
    database.execute("BEGIN ZENTRO.PKG_ZENTRO.SET_EMPRESA(:empresa); END;",
                     {{"empresa", db::Value(company)}});
}

// A single statement with result columns; a block or a statement without them changes rows.
bool givesRows(db::Database& database, const std::string& sql) {
    const auto script = database.driver().adapt(sql);
    if (!script->isSingleStatement()) {
        return false;
    }
    const db::Statement statement(database.handle(), script->steps.front().sql, sql);
    return statement.columnCount() > 0;
}

void printRows(db::Database& database, const std::string& sql, std::ostream& out) {
    db::Query query(database);
    query.setText(sql);
    query.open();
    const std::string dateFormat = suite::oracle::nlsSettings(database.handle()).dateFormat;
    writeRows(query, OutputFormat::Tsv, out, [&](const db::Value& value) {
        if (const auto* date = value.dateTimeIf()) {
            return suite::oracle::formatDate(*date, dateFormat);
        }
        return valueText(value);
    });
}

void printChanges(int changed, std::ostream& out) {
    out << changed << (changed == 1 ? " row changed\n" : " rows changed\n");
}

}  // namespace

void runSql(const SqlArgs& args, std::ostream& out) {
    suite::SuiteConnection connection = openExisting(args.folder);
    db::Database database("Data_Base", std::make_shared<suite::SuiteDriver>());
    adoptConnection(database, connection);
    requireCompanyAndLine(database, args.company, 0);
    // Nothing is printed before the commit: a statement whose commit fails kept nothing,
    // and standard output never says otherwise.
    std::ostringstream result;
    try {
        prepareSession(database, args.company);
        db::TransactionGuard transaction(database);
        if (givesRows(database, args.statement)) {
            printRows(database, args.statement, result);
        } else {
            printChanges(database.execute(args.statement), result);
        }
        transaction.commit();
    } catch (const db::DatabaseError& error) {
        throw CliError(oracleErrorLine(error.what()));
    }
    database.close();
    out << result.str();
}

}  // namespace zentro::cli
