// ZENTRO_MAT.PKG_INTEGRACAO_LOG: the log of the calls to outside services. The suite
// writes it in an autonomous transaction, so a row stays when the caller's
// transaction rolls back (a closing that failed keeps the record of what was sent).
// Here the row is written in the caller's transaction and written again, with the
// same key, right after a rollback.
#include <sqlite3.h>

#include "suite/SessionState.h"
#include "suite/routines/LogExcerpt.h"
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

struct LogTable {
    const char* table;  // schema-qualified
    const char* keyColumn;
    const char* sequence;              // in the same schema; its values are never handed out twice
    std::vector<const char*> columns;  // after the key
};

std::string insertSql(const LogTable& log) {
    std::string names = log.keyColumn;
    std::string marks = "?1";
    int index = 1;
    for (const char* column : log.columns) {
        names += std::string(", ") + column;
        marks += ", ?" + std::to_string(++index);
    }
    // OR IGNORE: the replay after a rollback never duplicates a row that survived.
    return std::string("INSERT OR IGNORE INTO ") + log.table + " (" + names + ") VALUES (" + marks +
           ")";
}

void insertRow(sqlite3* db, const LogTable& log, const std::vector<SqlValue>& values) {
    Statement statement(db, insertSql(log));
    for (std::size_t i = 0; i < values.size(); ++i) {
        statement.bind(int(i) + 1, values[i]);
    }
    statement.run();
}

// Writes the row and, inside an open transaction, keeps it for the replay after a
// rollback. `values` holds the columns after the key.
std::int64_t writeAutonomously(sqlite3* db, const LogTable& log, std::vector<SqlValue> values) {
    const std::string schema = std::string(log.table).substr(0, std::string(log.table).find('.'));
    const auto key = queryInteger(db, "SELECT NEXTVAL(?1)", {schema + "." + log.sequence});
    if (!key) {
        throw RoutineError("ORA-08002: sequência " + std::string(log.sequence) + " sem valor");
    }
    values.insert(values.begin(), *key);
    insertRow(db, log, values);
    if (sqlite3_get_autocommit(db) == 0) {
        const LogTable* table = &log;
        sessionState(db).replayAfterRollback.push_back(
            [table, values](sqlite3* connection) { insertRow(connection, *table, values); });
    }
    return *key;
}

const LogTable& integrationLog() {
    static const LogTable log{
        "ZENTRO_MAT.INTEGRACAO_LOG",
        "ID_INTEGRACAO_LOG",
        "SQ_INTEGRACAO_LOG",
        {"ID_INTEGRACAO_RECURSO", "DATA_HORA", "IDENTIFICADOR", "CHAVE", "CHAVE_CARACTER",
         "SITUACAO", "JSON_ENVIO", "JSON_RETORNO", "MENSAGEM_RETORNO", "RESOLVE_PENDENCIA",
         "ID_CORVANEAPI_CONTINGENCIA", "USUARIO"}};
    return log;
}

const LogTable& ecotraceLog() {
    static const LogTable log{
        "ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE",
        "ID_INTEGRACAO_LOG_ECOTRACE",
        "SQ_INTEGRACAO_LOG_ECOTRACE",
        {"ID_INTEGRACAO_RECURSO", "DATA_HORA", "IDENTIFICADOR", "CHAVE", "SITUACAO", "JSON_ENVIO",
         "JSON_RETORNO", "MENSAGEM_RETORNO", "USUARIO"}};
    return log;
}

SqlValue orNull(const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
}

// An answer or message kept as an excerpt: one outside answer never fills the log, nor
// holds its file while a long row is written.
SqlValue excerptOrNull(const std::optional<std::string>& text) {
    return text ? SqlValue(logExcerpt(*text)) : SqlValue();
}

SqlValue orNull(const std::optional<std::int64_t>& number) {
    return number ? SqlValue(*number) : SqlValue();
}

// A key that is a whole number goes to CHAVE; any other text (a date) to CHAVE_CARACTER.
std::pair<SqlValue, SqlValue> splitKey(const std::optional<std::string>& key) {
    if (!key) {
        return {};
    }
    const bool numeric =
        key->size() <= 18 && key->find_first_not_of("0123456789") == std::string::npos;
    if (numeric) {
        return {SqlValue(std::int64_t(std::stoll(*key))), SqlValue()};
    }
    return {SqlValue(), SqlValue(*key)};
}

// (p_id_integracao_recurso, p_identificador, p_chave, p_situacao, p_jsonEnvio,
//  p_jsonRetorno, p_mensagemRetorno, p_resolve_pendencia, p_id_corvaneapi_contingencia)
SqlValue inserirLog(RoutineCall& call) {
    const auto& args = call.args;
    const auto& session = sessionState(call.db);
    const auto [numericKey, textKey] = splitKey(args.text(2));
    writeAutonomously(call.db, integrationLog(),
                      {orNull(args.integer(0)), session.now().toSerial(), orNull(args.text(1)),
                       numericKey, textKey, orNull(args.text(3)), orNull(args.text(4)),
                       excerptOrNull(args.text(5)), excerptOrNull(args.text(6)),
                       orNull(args.integer(7)), orNull(args.integer(8)), session.user});
    return {};
}

// (id_integracao_recurso, datahora, identificador, chave, situacao, json_envio,
//  json_retorno, mensagem_retorno)
SqlValue inserirLogEcotrace(RoutineCall& call) {
    const auto& args = call.args;
    writeAutonomously(
        call.db, ecotraceLog(),
        {orNull(args.integer(0)), orNull(args.text(1)), orNull(args.text(2)),
         orNull(args.integer(3)), orNull(args.text(4)), orNull(args.text(5)),
         excerptOrNull(args.text(6)), excerptOrNull(args.text(7)), sessionState(call.db).user});
    return {};
}

}  // namespace

const std::vector<RoutineDefinition>& integrationLogRoutines() {
    static const std::vector<RoutineDefinition> list{
        {{"ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG", false, true}, 9, inserirLog},
        {{"ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE", false, true},
         8,
         inserirLogEcotrace},
    };
    return list;
}

}  // namespace zentro::suite::routines
