#include "integrations/JSONTextWriter.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace zentro::integrations {
namespace {

using json = nlohmann::ordered_json;

bool continuacao(std::string_view texto, std::size_t i, unsigned char menor = 0x80,
                 unsigned char maior = 0xBF) {
    if (i >= texto.size()) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(texto[i]);
    return byte >= menor && byte <= maior;
}

// The length of the well-formed UTF-8 sequence that starts at `i` (a byte >= 0x80),
// 0 when there is none: overlong forms, surrogates and code points past U+10FFFF are
// refused as the JSON library refuses them.
std::size_t sequenciaUTF8(std::string_view texto, std::size_t i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    const auto segue = [&](std::size_t k) { return continuacao(texto, i + k); };
    if (c >= 0xC2 && c <= 0xDF) {
        return segue(1) ? 2 : 0;
    }
    if (c == 0xE0) {
        return continuacao(texto, i + 1, 0xA0, 0xBF) && segue(2) ? 3 : 0;
    }
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) {
        return segue(1) && segue(2) ? 3 : 0;
    }
    if (c == 0xED) {
        return continuacao(texto, i + 1, 0x80, 0x9F) && segue(2) ? 3 : 0;
    }
    if (c == 0xF0) {
        return continuacao(texto, i + 1, 0x90, 0xBF) && segue(2) && segue(3) ? 4 : 0;
    }
    if (c >= 0xF1 && c <= 0xF3) {
        return segue(1) && segue(2) && segue(3) ? 4 : 0;
    }
    if (c == 0xF4) {
        return continuacao(texto, i + 1, 0x80, 0x8F) && segue(2) && segue(3) ? 4 : 0;
    }
    return 0;
}

// The escape the JSON library writes for an ASCII byte, or none when it is copied.
std::string_view escapeDe(unsigned char c, std::array<char, 8>& espaco) {
    switch (c) {
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    if (c > 0x1F) {
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    espaco = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    return {espaco.data(), 6};
}

template <typename Inteiro>
void escreveInteiro(std::string& saida, Inteiro numero) {
    std::array<char, 24> digitos{};
    const auto fim = std::to_chars(digitos.data(), digitos.data() + digitos.size(), numero).ptr;
    saida.append(digitos.data(), fim);
}

}  // namespace

void JSONTextWriter::separa() {
    if (precisaVirgula_) {
        texto_ += ',';
    }
}

void JSONTextWriter::abre(char sinal) {
    separa();
    texto_ += sinal;
    precisaVirgula_ = false;
}

void JSONTextWriter::fecha(char sinal) {
    texto_ += sinal;
    precisaVirgula_ = true;
}

void JSONTextWriter::key(std::string_view nome) {
    separa();
    escreveTexto(nome);
    texto_ += ':';
    precisaVirgula_ = false;
}

void JSONTextWriter::value(const json& escalar) {
    separa();
    switch (escalar.type()) {
        case json::value_t::string:
            escreveTexto(escalar.get_ref<const json::string_t&>());
            break;
        case json::value_t::boolean:
            texto_ += escalar.get<bool>() ? "true" : "false";
            break;
        case json::value_t::null:
            texto_ += "null";
            break;
        case json::value_t::number_integer:
            escreveInteiro(texto_, escalar.get<json::number_integer_t>());
            break;
        case json::value_t::number_unsigned:
            escreveInteiro(texto_, escalar.get<json::number_unsigned_t>());
            break;
        default:
            // Fractions (shortest round-trip form) and anything else: the library's own text.
            texto_ += escalar.dump(-1, ' ', false);
    }
    precisaVirgula_ = true;
}

// Runs of bytes that need no escape are copied at once.
void JSONTextWriter::escreveTexto(std::string_view texto) {
    const std::size_t inicio = texto_.size();
    texto_ += '"';
    std::array<char, 8> espaco{};
    std::size_t corrida = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0x80) {
            const std::size_t tamanho = sequenciaUTF8(texto, i);
            if (tamanho == 0) {
                // Not UTF-8 (a name stored in Latin-1): each such byte goes as U+FFFD, as the
                // maker's client sends it, so one stored text cannot stop a whole send.
                texto_.resize(inicio);
                texto_ +=
                    json(std::string(texto)).dump(-1, ' ', false, json::error_handler_t::replace);
                return;
            }
            i += tamanho;
            continue;
        }
        const std::string_view escape = escapeDe(c, espaco);
        if (!escape.empty()) {
            texto_.append(texto.data() + corrida, i - corrida);
            texto_ += escape;
            corrida = i + 1;
        }
        ++i;
    }
    texto_.append(texto.data() + corrida, texto.size() - corrida);
    texto_ += '"';
}

}  // namespace zentro::integrations
