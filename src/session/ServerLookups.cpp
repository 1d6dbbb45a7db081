/*
 * Answers single-value questions by building a statement, opening a query on the given database
 * and reading one field. firstColumnOfFirstRow serves the two lookups that may find no row.
 */
#include "session/ServerLookups.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseBusy.h"
#include "platform/db/Query.h"
#include "session/ModuleError.h"
#include "session/TrimmedText.h"

namespace zentro::session {
namespace {

// An empty result gives a default Value, which is null, rather than an error.
db::Value firstColumnOfFirstRow(db::Query& query) {
    query.open();
    if (query.isEmpty()) {
        return db::Value();
    }
    return query.field(std::size_t{0}).value();
}

}  // namespace

std::string UsuarioBanco(db::Database& database) {
    db::Query query(database);
    // The quoted alias fixes the field name as USER for the read below.
    query.setSql({R"(select user "USER" from dual)"});
    query.open();
    return query.field("USER").asText();
}

db::DateTime DataHoraServidor(db::Database& database) {
    db::Query query(database);
    query.setSql({R"(SELECT SYSDATE "Data" FROM DUAL)"});
    // The field's type is declared before opening, so the value is read as a date and time.
    query.declareField("Data", db::FieldType::DateTime);
    query.open();
    return query.field("Data").asDateTime();
}

std::int64_t ProximoSequencial(db::Database& database, std::string_view sequenceName) {
    const std::string name(trimmed(sequenceName));
    try {
        db::Query query(database);
        query.setSql({"SELECT " + name + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        query.open();
        return query.field("SEQUENCIAL").asInteger();
    } catch (const std::exception& error) {
        // Another workstation's write is not a missing sequence.
        if (db::isBusy(error)) {
            throw;
        }
        throw ModuleError("Sequence " + name + " não existe!");
    }
}

db::Value BuscaCampo(db::Database& database, std::string_view table, std::string_view columns,
                     std::string_view keyColumn, const db::Value& keyValue,
                     std::string_view condition) {
    std::vector<std::string> lines{"SELECT " + std::string(columns) + " FROM " +
                                   std::string(table) + " WHERE " + std::string(keyColumn) +
                                   " = :1"};
    if (!condition.empty()) {
        // The condition is parenthesised so that an OR inside it still applies only to rows
        // matching the key: "A=1 OR B=2" becomes AND (A=1 OR B=2).
        lines.push_back("AND (" + std::string(condition) + ")");
    }
    db::Query query(database);
    query.setSql(std::move(lines));
    query.param("1") = db::Value(keyValue.asText());
    return firstColumnOfFirstRow(query);
}

db::Value ValorConfiguracao(db::Database& database, std::string_view column) {
    db::Query query(database);
    query.setSql({"SELECT " + std::string(column) + " FROM ZENTRO.CONFIG_ZENTRO"});
    return firstColumnOfFirstRow(query);
}

}  // namespace zentro::session
