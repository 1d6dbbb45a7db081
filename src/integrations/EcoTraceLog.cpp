/*
 * Decides how service answers reach the traceability log and writes them there.
 * AvaliaRespostaEcotrace chooses whether and how an answer is logged, RespostaRecusada spots an
 * explicit refusal, DataHoraLogEcotrace formats the timestamp, and InsereLogEcotrace binds one
 * RegistroLogEcotrace into the log package's block. Both answer readers use the non-throwing
 * parse, so malformed text never raises there.
 */
#include "integrations/EcoTraceLog.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/db/BlankTrim.h"
#include "platform/db/Query.h"

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

const std::vector<std::string>& insereLogSql() {
    static const std::vector<std::string> text = {
        "BEGIN",
        "  ZENTRO_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE(:id_integracao_recurso, :datahora,",
        "    :identificador, :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno);",
        "END;",
    };
    return text;
}

// A member's value as the log writes it: strings without quotes, the rest as JSON.
std::string memberText(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::optional<AvaliacaoRespostaEcotrace> AvaliaRespostaEcotrace(std::string_view resposta) {
    if (db::trimBlanks(resposta).empty()) {
        return std::nullopt;
    }
    const json objeto = json::parse(resposta, nullptr, /*allow_exceptions=*/false);
    if (!objeto.is_object()) {
        // Plain text, a JSON array or a bare number lands here: the whole text is the message, no
        // JSON is kept, and the answer counts as a failure.
        return AvaliacaoRespostaEcotrace{std::string(resposta), std::nullopt, false};
    }
    const auto msg = objeto.find("msg");
    const auto error = objeto.find("error");
    const auto success = objeto.find("success");
    // Logging needs "success" together with at least one of "msg" or "error"; anything else is
    // skipped.
    if ((msg == objeto.end() && error == objeto.end()) || success == objeto.end()) {
        return std::nullopt;
    }
    // Only the text "false" fails: the boolean false and the string "false" both give "false",
    // while true, 0 and null give "true", "0" and "null" and count as success. An empty string is
    // first turned into "false".
    std::string sucesso = memberText(*success);
    if (sucesso.empty()) {
        sucesso = "false";
    }
    // "msg" wins over "error" when both are present.
    return AvaliacaoRespostaEcotrace{memberText(msg != objeto.end() ? *msg : *error),
                                     std::string(resposta), sucesso != "false"};
}

bool RespostaRecusada(std::string_view resposta) {
    const json objeto = json::parse(resposta, nullptr, false);
    if (!objeto.is_object()) {
        return false;
    }
    const auto success = objeto.find("success");
    // Only a boolean false or the exact string "false" refuses; a missing "success", or a value
    // such as 0 or "FALSE", does not.
    return success != objeto.end() &&
           ((success->is_boolean() && !success->get<bool>()) ||
            (success->is_string() && success->get<std::string>() == "false"));
}

std::string DataHoraLogEcotrace(const db::DateTime& m) {
    char text[32];
    // Day first, with two spaces before the time, for example "11/01/2024  08:05:00"; 32 bytes
    // hold it with room to spare for a four-digit year.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d:%02d", m.day, m.month, m.year,
                  m.hour, m.minute, m.second);
    return text;
}

void InsereLogEcotrace(db::Database& database, const RegistroLogEcotrace& registro) {
    db::Query bloco(database);
    bloco.setSql(insereLogSql());
    bloco.param("id_integracao_recurso") = registro.idIntegracaoRecurso;
    bloco.param("datahora") = registro.dataHora;
    bloco.param("identificador") = registro.identificador;
    bloco.param("chave") = registro.idIntegracaoRecurso;
    bloco.param("situacao") = registro.situacao;
    bloco.param("json_envio") = registro.jsonEnvio;
    // With no answer kept, an empty value is bound.
    bloco.param("json_retorno") =
        registro.jsonRetorno ? db::Value(*registro.jsonRetorno) : db::Value();
    bloco.param("mensagem_retorno") = registro.mensagemRetorno;
    bloco.exec();
}

}  // namespace zentro::integrations
