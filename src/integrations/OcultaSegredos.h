#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Keeping a client's secrets out of what it logs, raises or shows.
namespace zentro::integrations {

// The text in base64 (standard alphabet, padded), as HTTP Basic credentials carry it.
std::string base64(std::string_view bytes);

// Every known secret (a password, the credentials made of it, a token) replaced by "***"
// wherever it appears: as written, JSON-escaped or in base64. Empty secrets are skipped.
std::string ocultaSegredos(std::string texto, const std::vector<std::string>& segredos);

// The values of the named members ("X-Token": "...", "senha": ...) replaced by "***" wherever
// the text writes them, whether or not it is clean JSON: a notice before the object, an answer
// cut short. Names are matched without regard to case.
std::string ocultaMembros(std::string_view texto, std::initializer_list<std::string_view> nomes);

}  // namespace zentro::integrations
