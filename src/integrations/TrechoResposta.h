#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentro::integrations {

// How much of an outside answer a message, a row or a line quotes.
inline constexpr std::size_t kTrechoResposta = 300;

// The start of an answer as one short line: runs of white space and control characters
// (line breaks included) become one space; past `limite` bytes it is cut on a character
// boundary and marked "…[+N bytes]", N being what was left out.
std::string trechoResposta(std::string_view texto, std::size_t limite = kTrechoResposta);

}  // namespace zentro::integrations
