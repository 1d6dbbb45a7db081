/*
 * Stores the barcode answer for one weighed carcass. detalhes unwraps "msg": a string is parsed
 * again as JSON and an object is used as it is. membro takes each required member as a database
 * value, and dataAbate rewrites the slaughter date as day/month/year. GravaCodigoBarras binds all
 * of them into one PL/SQL insert block and runs it. A malformed answer, a missing member or a bad
 * date raises EcoTraceError before the block runs.
 */
#include "integrations/EcoTraceBarcode.h"

#include <nlohmann/json.hpp>

#include "integrations/EcoTraceError.h"
#include "platform/db/Query.h"

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

const std::vector<std::string>& insereCodigoSql() {
    // A static local, so the statement lines are built once and every call shares them.
    static const std::vector<std::string> text = {
        "BEGIN",
        "  INSERT INTO ZENTRO_PEC.CARCACA_PESAGEM_ECOTRACE",
        "    (ID_CARCACA_PESAGEM_ECOTRACE, ID_CARCACA_PESAGEM, CODIGO_BARRA, DATA_ABATE,",
        "     SEQUENCIAL, NUMERO_LOTE_ABATE, TIPO_SELO, PESO_VIVO, PESO_CARCACA,",
        "     PESO_PAGADORIA, NUMERO_LADO)",
        "  VALUES",
        "    (ZENTRO_PEC.SQ_CARCACA_PESAGEM_ECOTRACE.NEXTVAL, :ID_CARCACA_PESAGEM, :CODIGO_BARRA,",
        "     :DATA_ABATE, :SEQUENCIAL, :NUMERO_LOTE_ABATE, :TIPO_SELO, :PESO_VIVO,",
        "     :PESO_CARCACA, :PESO_PAGADORIA, :NUMERO_LADO);",
        "END;",
    };
    return text;
}

json parseObject(std::string_view text, const char* what) {
    // Malformed text parses to a discarded value, which fails is_object, so bad JSON and JSON that
    // is not an object raise the same error.
    json objeto = json::parse(text, nullptr, false);
    if (!objeto.is_object()) {
        throw EcoTraceError(std::string("Resposta do código de barras inválida: ") + what +
                            " não é um objeto JSON");
    }
    return objeto;
}

// The code's details: "msg" holds them as a JSON text (or, from some servers, as the
// object itself).
json detalhes(std::string_view resposta) {
    const json objeto = parseObject(resposta, "a resposta");
    const auto msg = objeto.find("msg");
    if (msg == objeto.end()) {
        throw EcoTraceError("Resposta do código de barras sem o membro \"msg\"");
    }
    // A "msg" that is neither string nor object comes back unchecked; every member lookup on it
    // then misses, and membro raises.
    return msg->is_string() ? parseObject(msg->get<std::string>(), "\"msg\"") : *msg;
}

db::Value texto(const json& valor) {
    // A JSON null becomes an empty value rather than the text "null".
    if (valor.is_null()) {
        return {};
    }
    // Numbers and other non-strings are bound as their JSON text, so 245.5 becomes "245.5".
    return valor.is_string() ? valor.get<std::string>() : valor.dump();
}

db::Value membro(const json& detalhe, const char* nome) {
    const auto valor = detalhe.find(nome);
    if (valor == detalhe.end()) {
        throw EcoTraceError(std::string("Resposta do código de barras sem o membro \"") + nome +
                            "\"");
    }
    return texto(*valor);
}

// 2024-01-11T00:00:00 gives 11/01/2024.
std::string dataAbate(const std::string& dtAbate) {
    // Example: "2024-01-11T00:00:00" keeps "2024-01-11", finds hyphens at 4 and 7, and returns
    // "11/01/2024". Text without a 'T' is taken whole, and fewer than two hyphens raises.
    const std::string data = dtAbate.substr(0, dtAbate.find('T'));
    const auto primeiro = data.find('-');
    const auto segundo = data.find('-', primeiro == std::string::npos ? 0 : primeiro + 1);
    if (primeiro == std::string::npos || segundo == std::string::npos) {
        throw EcoTraceError("Data de abate inválida na resposta do código de barras: " + dtAbate);
    }
    return data.substr(segundo + 1) + "/" + data.substr(primeiro + 1, segundo - primeiro - 1) +
           "/" + data.substr(0, primeiro);
}

}  // namespace

void GravaCodigoBarras(db::Database& database, std::string_view resposta,
                       long long idCarcacaPesagem) {
    const json detalhe = detalhes(resposta);
    db::Query bloco(database);
    bloco.setSql(insereCodigoSql());
    bloco.param("ID_CARCACA_PESAGEM") = idCarcacaPesagem;
    // The date is bound as text already in dd/mm/yyyy order.
    bloco.param("DATA_ABATE") = dataAbate(membro(detalhe, "dt_abate").asText());
    bloco.param("CODIGO_BARRA") = membro(detalhe, "cod_barra");
    bloco.param("SEQUENCIAL") = membro(detalhe, "nr_sequencial");
    bloco.param("NUMERO_LOTE_ABATE") = membro(detalhe, "nr_lote_abate");
    bloco.param("TIPO_SELO") = membro(detalhe, "tipo_selo");
    bloco.param("PESO_VIVO") = membro(detalhe, "pesoVivo");
    bloco.param("PESO_CARCACA") =
        detalhe.contains("pesoCarcaca") ? membro(detalhe, "pesoCarcaca") : db::Value(0);
    bloco.param("PESO_PAGADORIA") = membro(detalhe, "pesoPagadoria");
    bloco.param("NUMERO_LADO") = membro(detalhe, "nr_lado");
    bloco.exec();
}

}  // namespace zentro::integrations
