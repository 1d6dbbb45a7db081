/*
 * Reads and writes the monitoring service's JSON texts. Answers are parsed with objetoJson or
 * arrayJson, which throw RespostaInvalida when the text is not the expected kind, and are then
 * read with the typed member helpers. In those helpers a missing or null member gives a default
 * value and a member of the wrong type throws. numeroComoEscrito scans the raw text instead, so
 * that a number's digits are kept exactly as the service wrote them. Every error text is dumped
 * with the replace handler, so message bytes that are not UTF-8 become U+FFFD instead of throwing.
 */
#include "integrations/NicePlanetJson.h"

#include <cctype>

#include "integrations/TrechoResposta.h"

namespace zentro::integrations::niceplanet {

std::string RecortaJSON(std::string_view text) {
    // With no '}' in the text, it is returned whole; otherwise everything after the last brace is
    // dropped. For example, {"a":1}xx becomes {"a":1}.
    const auto last = text.rfind('}');
    return std::string(last == std::string_view::npos ? text : text.substr(0, last + 1));
}

std::string JSONErro(std::string_view message) {
    return json{{"Erro", std::string(message)}}.dump(-1, ' ', false,
                                                     json::error_handler_t::replace);
}

std::string JSONFalhaTransporte(std::string_view message) {
    return json{{"status", "error"}, {"message", std::string(message)}}.dump(
        -1, ' ', false, json::error_handler_t::replace);
}

namespace {

// Reads `count` decimal digits starting at `from` into `out`. It fails when the text is too short
// or a character is not a digit, and `out` may then hold a partial value.
bool digits(std::string_view text, std::size_t from, std::size_t count, int& out) {
    if (from + count > text.size()) {
        return false;
    }
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<db::DateTime> DataHoraServicoParaLocal(std::string_view text) {
    // The service writes "yyyy-mm-dd hh:nn:ss"; only that form converts.
    db::DateTime when{};
    // An empty text or one of only spaces and tabs is treated as blank, so no date is read from
    // it.
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        return std::nullopt;
    }
    // The date part is fixed-width: the year at 0-3, '-' at 4, the month at 5-6, '-' at 7 and the
    // day at 8-9.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-' || !digits(text, 0, 4, when.year) ||
        !digits(text, 5, 2, when.month) || !digits(text, 8, 2, when.day)) {
        return std::nullopt;
    }
    // This takes up to nine characters after the date, " hh:nn:ss", and anything past them is
    // ignored. A date-only text of exactly ten characters leaves the time empty, so the time
    // fields keep their initial values.
    const std::string_view time = text.substr(10, 9);
    if (!time.empty()) {
        // The time must start with a space, so a 'T' separator fails here. Hours and minutes are
        // required; the seconds are read only when all nine characters are present.
        if (time.size() < 6 || time[0] != ' ' || time[3] != ':' || !digits(time, 1, 2, when.hour) ||
            !digits(time, 4, 2, when.minute)) {
            return std::nullopt;
        }
        if (time.size() >= 9 && (time[6] != ':' || !digits(time, 7, 2, when.second))) {
            return std::nullopt;
        }
    }
    // The DateTime's own check decides whether the digits form a real date and time.
    if (!when.isValid()) {
        return std::nullopt;
    }
    return when;
}

namespace {

[[noreturn]] void respostaInvalida(std::string_view text, const Mostra& mostra) {
    // The quoted excerpt goes through `mostra` first when one is given, so secrets in the answer
    // are masked before it reaches the message.
    throw RespostaInvalida("Resposta inválida do serviço de monitoramento: " +
                           trechoResposta(mostra ? mostra(text) : std::string(text)));
}

}  // namespace

json objetoJson(std::string_view text, const Mostra& mostra) {
    // Parsing with exceptions off turns invalid text into a discarded value, which is not an
    // object, so it also ends in RespostaInvalida.
    json value = json::parse(text, nullptr, false);
    if (!value.is_object()) {
        respostaInvalida(text, mostra);
    }
    return value;
}

json arrayJson(std::string_view text, const Mostra& mostra) {
    json value = json::parse(text, nullptr, false);
    if (!value.is_array()) {
        respostaInvalida(text, mostra);
    }
    return value;
}

namespace {

const json* membro(const json& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    // A JSON null is treated as missing, so every typed read gives its default for it.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] void tipoErrado(const char* name) {
    throw RespostaInvalida(std::string("Resposta inválida do serviço de monitoramento: membro \"") +
                           name + "\" com tipo inesperado.");
}

}  // namespace

std::string textoMembro(const json& object, const char* name) {
    const json* value = membro(object, name);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        tipoErrado(name);
    }
    return value->get<std::string>();
}

bool logicoMembro(const json& object, const char* name) {
    const json* value = membro(object, name);
    if (!value) {
        return false;
    }
    if (!value->is_boolean()) {
        tipoErrado(name);
    }
    return value->get<bool>();
}

std::string numeroMembro(const json& object, const char* name) {
    const json* value = membro(object, name);
    if (!value) {
        return "0";
    }
    // Integers come out as plain digits. Other numbers (fractions) come out as the library's dump,
    // and a missing member comes out as "0".
    if (value->is_number_integer()) {
        return std::to_string(value->get<long long>());
    }
    if (!value->is_number()) {
        tipoErrado(name);
    }
    return value->dump();
}

std::string qualquerMembroComoTexto(const json& object, const char* name) {
    const json* value = membro(object, name);
    if (!value) {
        return {};
    }
    // Strings come back without quotes; any other type comes back as its compact JSON text.
    return value->is_string() ? value->get<std::string>()
                              : value->dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string semBarrasInvertidas(std::string text) {
    std::erase(text, '\\');
    return text;
}

namespace {

// Reads an answer event by event, keeping the text of one number member of the top object
// (depth 1) or of the first object of the top array (depth 2).
class NumeroComoEscrito {
  public:
    NumeroComoEscrito(const char* name, bool primeiroElemento)
        : name_(name), depth_wanted_(primeiroElemento ? 2 : 1) {}
    const std::string& value() const { return value_; }

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t v) { return keep(std::to_string(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return keep(std::to_string(v)); }
    bool number_float(json::number_float_t, const std::string& written) { return keep(written); }
    bool string(std::string&) { return true; }
    bool binary(json::binary_t&) { return true; }
    // Objects opened directly inside the top container are counted, so a key at depth 2 matches
    // only inside the first of them.
    bool start_object(std::size_t) {
        if (depth_ == 1) {
            ++objects_in_top_;
        }
        return ++depth_, true;
    }
    bool end_object() { return --depth_, true; }
    bool start_array(std::size_t) { return ++depth_, true; }
    bool end_array() { return --depth_, true; }
    // Each key resets the flag, so a number is kept only when it is the value that directly
    // follows the wanted name at the wanted depth. With repeated keys the last match wins.
    bool key(std::string& key) {
        inMember_ =
            depth_ == depth_wanted_ && (depth_ == 1 || objects_in_top_ == 1) && key == name_;
        return true;
    }
    // A malformed text drops anything kept so far and stops the parse.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        value_.clear();
        return false;
    }

  private:
    // A nested value under the wanted key is deeper than depth_wanted_, so numbers inside it are
    // not kept.
    bool keep(std::string text) {
        if (depth_ == depth_wanted_ && inMember_) {
            value_ = std::move(text);
        }
        return true;
    }

    std::string name_;
    int depth_wanted_;
    std::string value_;
    int depth_ = 0;
    int objects_in_top_ = 0;
    bool inMember_ = false;
};

}  // namespace

std::string numeroComoEscrito(std::string_view text, const char* name, bool primeiroElemento) {
    NumeroComoEscrito reader(name, primeiroElemento);
    // A parse error gives "", as does an answer where the member is missing or holds no number.
    if (!json::sax_parse(text, &reader)) {
        return {};
    }
    return reader.value();
}

}  // namespace zentro::integrations::niceplanet
