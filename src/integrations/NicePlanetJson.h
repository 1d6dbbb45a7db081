#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/DateTime.h"
#include "platform/ui/Error.h"

// Reading and writing the monitoring service's JSON texts.
namespace zentro::integrations::niceplanet {

using json = nlohmann::ordered_json;

// An answer that does not say what the client needs; its text is the call's failure.
class RespostaInvalida : public Error {
  public:
    using Error::Error;
};

// The text cut after its last "}" (answers may trail noise after the object).
std::string RecortaJSON(std::string_view text);

// The error text a registration answers with when the service gave none.
std::string JSONErro(std::string_view message);

// {"status":"error","message":...}: what a transport failure answers.
std::string JSONFalhaTransporte(std::string_view message);

// "yyyy-mm-dd hh:nn:ss" read as a local date and time; nothing when blank or when the
// text does not convert (a 'T' between date and time does not).
std::optional<db::DateTime> DataHoraServicoParaLocal(std::string_view text);

// How an answer may be quoted in a message (its secrets masked); as it stands when empty.
using Mostra = std::function<std::string(std::string_view)>;

// Parses text that must be a JSON object (RespostaInvalida otherwise, quoting a short excerpt
// of the text as `mostra` gives it).
json objetoJson(std::string_view text, const Mostra& mostra = {});
// Parses text that must be a JSON array (RespostaInvalida otherwise, as objetoJson).
json arrayJson(std::string_view text, const Mostra& mostra = {});

// Typed member reads: a missing member reads as "", false or 0; a member of another type
// fails the call.
std::string textoMembro(const json& object, const char* name);
bool logicoMembro(const json& object, const char* name);
std::string numeroMembro(const json& object, const char* name);
// A number member of the object `text` holds, with the digits the answer wrote (a number too
// large for an integer keeps them all); empty when the text is no object or the member is
// missing or not a number.
// `primeiroElemento`: the member of the first element of the array `text` holds.
std::string numeroComoEscrito(std::string_view text, const char* name,
                              bool primeiroElemento = false);
// Any member as text whatever its JSON type ("" when missing or null).
std::string qualquerMembroComoTexto(const json& object, const char* name);

// The text with every backslash removed.
std::string semBarrasInvertidas(std::string text);

}  // namespace zentro::integrations::niceplanet
