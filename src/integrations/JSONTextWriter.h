#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zentro::integrations {

// Writes a JSON text straight into one growing string, token by token, with the
// very bytes the JSON library's compact dump with raw UTF-8 gives (see
// TFMXUtils::JSONTexto). Large bodies are written without building their whole tree
// first. Commas are placed by the writer; the caller keeps the nesting balanced.
class JSONTextWriter {
  public:
    void reserve(std::size_t bytes) { texto_.reserve(bytes); }
    std::size_t size() const noexcept { return texto_.size(); }

    void beginArray() { abre('['); }
    void endArray() { fecha(']'); }
    void beginObject() { abre('{'); }
    void endObject() { fecha('}'); }

    // A member's name; its value is written next.
    void key(std::string_view nome);

    // A scalar (string, number, boolean or null).
    void value(const nlohmann::ordered_json& escalar);

    // The text written so far; the writer is left empty.
    std::string take() { return std::move(texto_); }

  private:
    void separa();
    void abre(char sinal);
    void fecha(char sinal);
    void escreveTexto(std::string_view texto);

    std::string texto_;
    bool precisaVirgula_ = false;
};

}  // namespace zentro::integrations
