#pragma once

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

// Parses text that must be a JSON object (RespostaInvalida otherwise).
json objetoJson(std::string_view text);
// Parses text that must be a JSON array (RespostaInvalida otherwise).
json arrayJson(std::string_view text);

// Typed member reads: a missing member reads as "", false or 0; a member of another type
// fails the call.
std::string textoMembro(const json& object, const char* name);
bool logicoMembro(const json& object, const char* name);
std::string numeroMembro(const json& object, const char* name);
// Any member as text whatever its JSON type ("" when missing or null).
std::string qualquerMembroComoTexto(const json& object, const char* name);

// The text with every backslash removed.
std::string semBarrasInvertidas(std::string text);

// The text with the values of the named members replaced by "***" when it is a JSON
// object; otherwise as it stands. Used for what the log keeps of secrets.
std::string mascaraMembros(std::string_view text, std::initializer_list<const char*> names);

}  // namespace zentro::integrations::niceplanet
