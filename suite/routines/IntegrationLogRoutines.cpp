// ZENTRO_MAT.PKG_INTEGRACAO_LOG: the log of the calls to outside services. The suite
// writes it in an autonomous transaction, so a row stays when the caller's
// transaction rolls back (a closing that failed keeps the record of what was sent) and
// when the process dies before it ends. Here the row is written in the caller's
// transaction, kept on disk until that transaction ends and written again, with the
// same key, right after a rollback or at the next open after a crash.
#include <sqlite3.h>

#include "suite/SessionState.h"
#include "suite/routines/AutonomousWrite.h"
#include "suite/routines/LogExcerpt.h"
#include "suite/routines/RoutineDefinition.h"

namespace zentro::suite::routines {
namespace {

const AutonomousTable& integrationLog() {
    static const AutonomousTable log{
        "ZENTRO_MAT.INTEGRACAO_LOG",
        "ZENTRO_MAT.SQ_INTEGRACAO_LOG",
        {"ID_INTEGRACAO_LOG", "ID_INTEGRACAO_RECURSO", "DATA_HORA", "IDENTIFICADOR", "CHAVE",
         "CHAVE_CARACTER", "SITUACAO", "JSON_ENVIO", "JSON_RETORNO", "MENSAGEM_RETORNO",
         "RESOLVE_PENDENCIA", "ID_CORVANEAPI_CONTINGENCIA", "USUARIO"}};
    return log;
}

const AutonomousTable& ecotraceLog() {
    static const AutonomousTable log{
        "ZENTRO_MAT.INTEGRACAO_LOG_ECOTRACE",
        "ZENTRO_MAT.SQ_INTEGRACAO_LOG_ECOTRACE",
        {"ID_INTEGRACAO_LOG_ECOTRACE", "ID_INTEGRACAO_RECURSO", "DATA_HORA", "IDENTIFICADOR",
         "CHAVE", "SITUACAO", "JSON_ENVIO", "JSON_RETORNO", "MENSAGEM_RETORNO", "USUARIO"}};
    return log;
}

// Writes the row with a key from the table's sequence, whose values are never handed
// out twice, and keeps it until the caller's transaction ends. `values` holds the
// columns after the key.
std::int64_t writeAutonomously(sqlite3* db, const AutonomousTable& log,
                               std::vector<SqlValue> values) {
    const auto key = queryInteger(db, "SELECT NEXTVAL(?1)", {log.sequence});
    if (!key) {
        throw RoutineError("ORA-08002: sequência " + log.sequence + " sem valor");
    }
    values.insert(values.begin(), *key);
    AutonomousRow row{log, std::move(values)};
    const std::int64_t written = placeAutonomousRow(db, row);
    keepAutonomousRow(db, row);
    return written;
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

const std::vector<AutonomousTable>& autonomousTables() {
    static const std::vector<AutonomousTable> tables{integrationLog(), ecotraceLog()};
    return tables;
}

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
