/*
 * Cuts an outside answer down to one line. Leading white space is skipped, and each run of blank
 * or control bytes becomes one pending space. That space is written only before the next visible
 * byte, so trailing blanks never show.
 */
#include "integrations/TrechoResposta.h"

namespace zentro::integrations {
namespace {

bool branco(unsigned char c) {
    return c <= ' ' || c == 0x7f;
}

bool continuacaoUtf8(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string trechoResposta(std::string_view texto, std::size_t limite) {
    std::string out;
    std::size_t i = 0;
    while (i < texto.size() && branco(static_cast<unsigned char>(texto[i]))) {
        ++i;
    }
    bool espacoPendente = false;
    for (; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (branco(c)) {
            espacoPendente = true;
            continue;
        }
        // A UTF-8 continuation byte still passes at the limit, so a cut never splits a character.
        // With limite 3, "ab é" stops before é and gives "ab…[+2 bytes]".
        if (out.size() + (espacoPendente ? 1 : 0) >= limite && !continuacaoUtf8(c)) {
            break;
        }
        if (espacoPendente) {
            out += ' ';
            espacoPendente = false;
        }
        out += static_cast<char>(c);
    }
    // Only white space left: nothing was cut.
    std::size_t resto = i;
    while (resto < texto.size() && branco(static_cast<unsigned char>(texto[resto]))) {
        ++resto;
    }
    if (resto < texto.size()) {
        out += "…[+" + std::to_string(texto.size() - i) + " bytes]";
    }
    return out;
}

}  // namespace zentro::integrations
