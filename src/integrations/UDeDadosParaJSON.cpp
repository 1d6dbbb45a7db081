/*
 * Turns dataset rows into JSON by a mapping list. TColunasMapeadas finds each mapped column's
 * index once. Then, for each row, it converts the field by the entry's kind, or gives the kind's
 * default when the column is absent. Money entries yield no value and so no member. A row can
 * become an ordered_json object, the rows an array built by walking the cursor from the first row,
 * or members streamed into a JSONTextWriter; the pointer-taking wrappers return the text form.
 */
#include "integrations/UDeDadosParaJSON.h"

#include <cstdio>
#include <optional>

#include "integrations/FMXUtils.h"
#include "integrations/JSONTextWriter.h"
#include "platform/db/BlankTrim.h"
#include "platform/db/DataSet.h"

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

std::string isoDate(const db::DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// Milliseconds are always written as .000, and no time zone is added.
std::string isoDateTime(const db::DateTime& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.000", d.year, d.month, d.day,
                  d.hour, d.minute, d.second);
    return text;
}

bool isBlank(const db::Value& value) {
    // A null, or a text that trims to nothing, counts as no date, so the date kinds give JSON
    // null.
    return value.isNull() || db::trimBlanks(value.asText()).empty();
}

bool asBoolean(const db::Value& value) {
    // A numeric value is true when it is non-zero (0.5 included). Text is true only for the
    // spellings below, so "yes" or "S" read as false.
    if (value.isNumber()) {
        return value.asFloat() != 0.0;
    }
    const std::string text(db::trimBlanks(value.asText()));
    return text == "1" || text == "T" || text == "t" || text == "true" || text == "TRUE" ||
           text == "True";
}

// A number column keeps its whole-number form; a text column that reads as a whole
// number does too.
json asNumeric(const db::Field& field) {
    const db::Value& value = field.value();
    // A null numeric gives 0, not JSON null.
    if (value.isNull()) {
        return 0;
    }
    // Integer columns, and values integerIf accepts, become integer JSON numbers; anything else
    // becomes a floating number.
    if (field.type() == db::FieldType::Integer || value.integerIf()) {
        return value.asInteger();
    }
    return value.asFloat();
}

std::optional<json> convert(const db::Field& field, TJSONTipoCampo tipo) {
    const db::Value& value = field.value();
    switch (tipo) {
        case TJSONTipoCampo::tpString:
            return value.asText();
        case TJSONTipoCampo::tpNumeric:
            return asNumeric(field);
        case TJSONTipoCampo::tpInteger:
            return value.asInteger();
        case TJSONTipoCampo::tpBoolean:
            return asBoolean(value);
        case TJSONTipoCampo::tpDate:
            return isBlank(value) ? json(nullptr) : json(isoDate(value.asDateTime()));
        case TJSONTipoCampo::tpDateTime:
            return isBlank(value) ? json(nullptr) : json(isoDateTime(value.asDateTime()));
        case TJSONTipoCampo::tpMoney:
            // Money has no conversion: nullopt means the member is left out, not written as null.
            break;
    }
    return std::nullopt;
}

std::optional<json> defaultOf(TJSONTipoCampo tipo) {
    switch (tipo) {
        case TJSONTipoCampo::tpString:
            return "";
        case TJSONTipoCampo::tpNumeric:
        case TJSONTipoCampo::tpInteger:
            return 0;
        case TJSONTipoCampo::tpBoolean:
            return false;
        case TJSONTipoCampo::tpDate:
        case TJSONTipoCampo::tpDateTime:
            return json(nullptr);
        case TJSONTipoCampo::tpMoney:
            break;
    }
    return std::nullopt;
}

}  // namespace

TColunasMapeadas::TColunasMapeadas(db::DataSet& dataSet, const TMapaDeDados& mapa) : mapa_(&mapa) {
    // There is one slot per mapping entry, in list order, so slot i of colunas_ always matches
    // entry i of the mapa.
    colunas_.reserve(mapa.size());
    for (const auto& entrada : mapa) {
        const auto field = dataSet.findField(entrada.NomeColunaDataSet());
        // An absent column is stored as nullopt; valor then gives the kind's default for every
        // row.
        colunas_.push_back(field ? std::optional<std::size_t>(field->index()) : std::nullopt);
    }
}

std::optional<json> TColunasMapeadas::valor(db::DataSet& dataSet, std::size_t i) const {
    const TJSONTipoCampo tipo = (*mapa_)[i].TipoDoCampoJSON();
    return colunas_[i] ? convert(dataSet.field(*colunas_[i]), tipo) : defaultOf(tipo);
}

json TColunasMapeadas::objeto(db::DataSet& dataSet) const {
    json objeto = json::object();
    // Member names are unique in every list: append without searching.
    auto& membros = objeto.get_ref<json::object_t&>();
    membros.reserve(colunas_.size() + 1);
    for (std::size_t i = 0; i < colunas_.size(); ++i) {
        if (auto membro = valor(dataSet, i)) {
            membros.emplace_back((*mapa_)[i].NomeColunaAPI(), std::move(*membro));
        }
    }
    return objeto;
}

void TColunasMapeadas::escreveMembros(db::DataSet& dataSet, JSONTextWriter& escrita) const {
    for (std::size_t i = 0; i < colunas_.size(); ++i) {
        if (const auto membro = valor(dataSet, i)) {
            escrita.key((*mapa_)[i].NomeColunaAPI());
            escrita.value(*membro);
        }
    }
}

json RegistroParaObjetoJSON(db::DataSet& dataSet, const TMapaDeDados& mapa) {
    return TColunasMapeadas(dataSet, mapa).objeto(dataSet);
}

json RegistrosParaArrayJSON(db::DataSet& dataSet, const TMapaDeDados& mapa) {
    json lista = json::array();
    // A closed dataset gives [] and its cursor is not moved.
    if (!dataSet.active()) {
        return lista;
    }
    const TColunasMapeadas colunas(dataSet, mapa);
    // The walk starts from the first row, so the caller's cursor position is lost; the cursor ends
    // at eof.
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        lista.push_back(colunas.objeto(dataSet));
    }
    return lista;
}

void EscreveRegistrosJSON(db::DataSet& dataSet, const TMapaDeDados& mapa, JSONTextWriter& escrita) {
    escrita.beginArray();
    // A closed dataset still gets both brackets, giving [].
    if (dataSet.active()) {
        const TColunasMapeadas colunas(dataSet, mapa);
        for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
            escrita.beginObject();
            colunas.escreveMembros(dataSet, escrita);
            escrita.endObject();
        }
    }
    escrita.endArray();
}

// A dataset without a current row has no record to send: the body is empty.
std::string RegistroParaJSON(db::DataSet* dataSet, const TMapaDeDados& mapa) {
    if (!dataSet || !dataSet->active() || dataSet->isEmpty()) {
        return {};
    }
    return TFMXUtils::JSONTexto(RegistroParaObjetoJSON(*dataSet, mapa));
}

std::string RegistrosParaJSONArray(db::DataSet* dataSet, const TMapaDeDados& mapa) {
    if (!dataSet) {
        return {};
    }
    // A closed dataset gives "[]" here, where the record form gives "".
    return TFMXUtils::JSONTexto(dataSet->active() ? RegistrosParaArrayJSON(*dataSet, mapa)
                                                  : nlohmann::ordered_json::array());
}

}  // namespace zentro::integrations
