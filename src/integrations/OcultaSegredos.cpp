/*
 * Masks secrets in texts before they are logged. ocultaSegredos replaces each secret's raw,
 * JSON-escaped and base64 forms with ***. ocultaMembros replaces the value of each named JSON
 * member with "***", whatever the value's type. It scans the text rather than parsing it, so a
 * text that is cut short or malformed is still masked.
 */
#include "integrations/OcultaSegredos.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

namespace zentro::integrations {
namespace {

constexpr std::string_view kOculto = "***";

void substitui(std::string& texto, std::string_view procurado) {
    // An empty pattern would match at every position and never let the loop finish.
    if (procurado.empty()) {
        return;
    }
    for (auto at = texto.find(procurado); at != std::string::npos;
         at = texto.find(procurado, at + kOculto.size())) {
        texto.replace(at, procurado.size(), kOculto);
    }
}

// The secret as it appears inside a JSON string (quotes, backslashes and controls escaped).
std::string escapadoJson(const std::string& segredo) {
    const std::string dumped =
        nlohmann::json(segredo).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump's surrounding quotes are stripped. For example, the secret a"b dumps as "a\"b" and
    // yields a\"b.
    return dumped.size() >= 2 ? dumped.substr(1, dumped.size() - 2) : segredo;
}

std::string minusculas(std::string_view text) {
    std::string out(text);
    // Lowering byte by byte keeps the length unchanged, so offsets found in the lowered copy point
    // at the same bytes in the original.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool espaco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Where the value that starts at `at` ends: after its closing quote for a string (or at the
// end of a text cut short), else at the next delimiter.
std::size_t fimDoValor(std::string_view texto, std::size_t at) {
    if (texto[at] == '"') {
        for (std::size_t i = at + 1; i < texto.size(); ++i) {
            // An escaped character is skipped, so an escaped quote does not end the string.
            if (texto[i] == '\\') {
                ++i;
            } else if (texto[i] == '"') {
                return i + 1;
            }
        }
        return texto.size();
    }
    std::size_t i = at;
    while (i < texto.size() && !espaco(texto[i]) && texto[i] != ',' && texto[i] != '}' &&
           texto[i] != ']') {
        ++i;
    }
    return i;
}

}  // namespace

// Standard base64 with '=' padding. For example, "ab" gives n = 0x616200, whose 6-bit groups 24,
// 22 and 8 give "YWI=".
std::string base64(std::string_view bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], digits[n & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += {digits[n >> 18 & 63], digits[n >> 12 & 63], digits[n >> 6 & 63], '='};
    }
    return out;
}

std::string ocultaSegredos(std::string texto, const std::vector<std::string>& segredos) {
    // Longer forms first, so that a secret inside another is not left half-masked.
    std::vector<std::string> formas;
    for (const std::string& segredo : segredos) {
        // Empty secrets are skipped, because their encoded forms would also be empty.
        if (segredo.empty()) {
            continue;
        }
        formas.push_back(segredo);
        formas.push_back(escapadoJson(segredo));
        formas.push_back(base64(segredo));
    }
    std::sort(formas.begin(), formas.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& forma : formas) {
        substitui(texto, forma);
    }
    return texto;
}

std::string ocultaMembros(std::string_view texto, std::initializer_list<std::string_view> nomes) {
    const std::string baixo = minusculas(texto);
    std::vector<std::pair<std::size_t, std::size_t>> valores;
    for (std::string_view nome : nomes) {
        // The name must appear quoted and be followed by ':' after optional whitespace. This way,
        // a string value equal to the name is not masked.
        const std::string chave = "\"" + minusculas(nome) + "\"";
        for (auto at = baixo.find(chave); at != std::string::npos;
             at = baixo.find(chave, at + chave.size())) {
            std::size_t i = at + chave.size();
            while (i < texto.size() && espaco(texto[i])) {
                ++i;
            }
            if (i >= texto.size() || texto[i] != ':') {
                continue;
            }
            ++i;
            while (i < texto.size() && espaco(texto[i])) {
                ++i;
            }
            if (i < texto.size()) {
                valores.emplace_back(i, fimDoValor(texto, i));
            }
        }
    }
    // Spans are sorted by where they start. A span that starts inside one already masked, such as
    // the same member found through two names, is skipped.
    std::sort(valores.begin(), valores.end());
    std::string out;
    out.reserve(texto.size());
    std::size_t copiado = 0;
    for (const auto& [inicio, fim] : valores) {
        if (inicio < copiado) {
            continue;
        }
        out.append(texto.substr(copiado, inicio - copiado));
        // For example, {"senha": 12} becomes {"senha": "***"}.
        out += "\"***\"";
        copiado = fim;
    }
    out.append(texto.substr(copiado));
    return out;
}

}  // namespace zentro::integrations
