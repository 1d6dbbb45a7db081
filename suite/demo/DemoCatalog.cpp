/*
 * Holds the fixed Portuguese word lists that the demo generator draws from, as constexpr arrays in
 * static storage. Each list is exposed through a function that returns a span over its array, and
 * the spans stay valid for the whole program. asciiSlug turns such UTF-8 text into lower-case
 * ASCII for e-mail addresses: it maps the accented letters found in these lists to plain ones and
 * drops other characters.
 */
#include "suite/demo/DemoCatalog.h"

#include <array>
#include <cctype>
#include <string>

namespace zentro::suite::demo {
namespace {

// Every uf code used by kCities below is one of these seven; SP has no city.
constexpr std::array<StateEntry, 7> kStates{{
    {"MT", "Mato Grosso"},
    {"MS", "Mato Grosso do Sul"},
    {"GO", "Goiás"},
    {"TO", "Tocantins"},
    {"PA", "Pará"},
    {"RO", "Rondônia"},
    {"SP", "São Paulo"},
}};

// Ids run from 1 to 16 in array order, so each id is its position plus one.
constexpr std::array<CityEntry, 16> kCities{{
    {1, "Cuiabá", "MT", "78005-000", "5103403"},
    {2, "Várzea Grande", "MT", "78110-000", "5108402"},
    {3, "Rondonópolis", "MT", "78700-000", "5107602"},
    {4, "Cáceres", "MT", "78200-000", "5102504"},
    {5, "Barra do Garças", "MT", "78600-000", "5101803"},
    {6, "Água Boa", "MT", "78635-000", "5100201"},
    {7, "São Félix do Araguaia", "MT", "78670-000", "5107859"},
    {8, "Juína", "MT", "78320-000", "5105150"},
    {9, "Campo Grande", "MS", "79002-000", "5002704"},
    {10, "Três Lagoas", "MS", "79600-000", "5008305"},
    {11, "Aquidauana", "MS", "79200-000", "5001102"},
    {12, "Goiânia", "GO", "74003-010", "5208707"},
    {13, "São Miguel do Araguaia", "GO", "76590-000", "5220009"},
    {14, "Araguaína", "TO", "77803-000", "1702109"},
    {15, "Paragominas", "PA", "68625-000", "1505502"},
    {16, "Ji-Paraná", "RO", "76900-000", "1100122"},
}};

constexpr std::array<std::string_view, 40> kFirstNames{
    "João",   "José",     "Antônio", "Sebastião", "Conceição", "Maria",   "Luzia",   "Benedito",
    "Márcio", "Fábio",    "Cláudio", "Lúcia",     "Inês",      "Helena",  "Valdir",  "Osvaldo",
    "Irineu", "Gérson",   "Adão",    "Édson",     "Ângela",    "Rogério", "Célia",   "Joaquim",
    "Luís",   "Raimundo", "Geraldo", "Tânia",     "Otávio",    "Sônia",   "Vânia",   "Aurélio",
    "Zélia",  "Jerônimo", "Estêvão", "Rosângela", "Lázaro",    "Nélson",  "Natália", "Domingos"};

constexpr std::array<std::string_view, 30> kSurnames{
    "da Silva",   "dos Santos", "Oliveira",    "Souza",    "da Conceição", "Araújo",
    "Gonçalves",  "Magalhães",  "Brandão",     "Assunção", "Guimarães",    "Nogueira",
    "Peixoto",    "Vieira",     "Galvão",      "Simões",   "Monteiro",     "Camargo",
    "Figueiredo", "Lemos",      "Albuquerque", "Cardoso",  "Ribeiro",      "Fagundes",
    "Lobão",      "Barbosa",    "Damásio",     "Antunes",  "Brás",         "Prudêncio"};

// Fazenda is listed three times, so a uniform pick over this list gives it three chances in five.
constexpr std::array<std::string_view, 5> kFarmKinds{"Fazenda", "Fazenda", "Fazenda", "Sítio",
                                                     "Estância"};

constexpr std::array<std::string_view, 36> kFarmNames{"Três Irmãos",
                                                      "São José",
                                                      "Santa Conceição",
                                                      "Boa Esperança",
                                                      "Água Limpa",
                                                      "São João",
                                                      "Nossa Senhora Aparecida",
                                                      "Bela Vista",
                                                      "Santa Luzia",
                                                      "Recanto Feliz",
                                                      "Paraíso",
                                                      "Córrego Fundo",
                                                      "São Sebastião",
                                                      "Ribeirão Preto",
                                                      "Santa Fé",
                                                      "Vale do Araguaia",
                                                      "Pé de Serra",
                                                      "Barra Mansa",
                                                      "Sucupira",
                                                      "Ipê Amarelo",
                                                      "Buriti",
                                                      "Jatobá",
                                                      "Santo Antônio",
                                                      "Lagoa Dourada",
                                                      "São Judas Tadeu",
                                                      "Cachoeira",
                                                      "Três Marias",
                                                      "Estrela do Sul",
                                                      "Rio Verde",
                                                      "Aroeira",
                                                      "Bom Jardim",
                                                      "Chapadão",
                                                      "Guaporé",
                                                      "Pantanal",
                                                      "Serra Azul",
                                                      "União"};

constexpr std::array<std::string_view, 10> kFirmNames{
    "Agropecuária Três Irmãos Ltda",   "Agropecuária São José S.A.",
    "Pecuária Vale do Araguaia Ltda",  "Agropastoril Conceição Ltda",
    "Agropecuária Água Limpa Ltda",    "Criações Bom Jardim Ltda",
    "Agropecuária Pé de Serra Ltda",   "Pecuária Santa Fé Ltda",
    "Agro Guaporé Participações Ltda", "Pecuária Chapadão do Sul Ltda"};

constexpr std::array<std::string_view, 6> kPenRemarks{
    "Animais calmos",          "Dois animais mancando", "Lote com chifres",
    "Animais de confinamento", "Bezerro ao pé",         "Gado de pasto, bem descansado"};

constexpr std::array<std::string_view, 5> kReceptionRemarks{
    "Chegada com atraso por chuva na BR-163", "Caminhão com piso avariado",
    "GTA conferida na portaria", "Animais agitados no desembarque",
    "Um animal caído no transporte"};

}  // namespace

// Each accessor returns a span over its static array, not a copy, and the contents are constant.
std::span<const StateEntry> demoStates() {
    return kStates;
}
std::span<const CityEntry> demoCities() {
    return kCities;
}
std::span<const std::string_view> demoFirstNames() {
    return kFirstNames;
}
std::span<const std::string_view> demoSurnames() {
    return kSurnames;
}
std::span<const std::string_view> demoFarmKinds() {
    return kFarmKinds;
}
std::span<const std::string_view> demoFarmNames() {
    return kFarmNames;
}
std::span<const std::string_view> demoFirmNames() {
    return kFirmNames;
}
std::span<const std::string_view> demoPenRemarks() {
    return kPenRemarks;
}
std::span<const std::string_view> demoReceptionRemarks() {
    return kReceptionRemarks;
}

// Walks the bytes once. ASCII letters and digits are kept in lower case, a space becomes a dot,
// and a listed two-byte accented letter becomes its plain letter. Example: "Agropecuária São José
// S.A." gives "agropecuaria.sao.jose.sa", because the dots and any other punctuation in the input
// are dropped.
std::string asciiSlug(std::string_view text) {
    // The accented letters of the lists above, by their UTF-8 forms.
    static constexpr std::array<std::pair<std::string_view, char>, 22> kAccents{{
        {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'},
        {"í", 'i'}, {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'},
        {"Á", 'a'}, {"Â", 'a'}, {"É", 'e'}, {"Ê", 'e'}, {"Í", 'i'}, {"Ó", 'o'},
        {"Ô", 'o'}, {"Ú", 'u'}, {"Ç", 'c'}, {"Ã", 'a'},
    }};
    std::string slug;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // In UTF-8 a byte below 0x80 is a whole ASCII character; every other byte starts or
        // continues a multi-byte sequence.
        if (c < 0x80) {
            if (std::isalnum(c)) {
                slug += static_cast<char>(std::tolower(c));
            } else if (c == ' ' && !slug.empty() && slug.back() != '.') {
                slug += '.';
            }
            ++i;
            continue;
        }
        bool matched = false;
        // Entries are tried in table order against the bytes at i, and the first one whose full
        // UTF-8 form matches is taken.
        for (const auto& [accented, plain] : kAccents) {
            if (text.substr(i, accented.size()) == accented) {
                slug += plain;
                i += accented.size();
                matched = true;
                break;
            }
        }
        // Each byte of an unlisted character is skipped on its own, so the whole character
        // vanishes; for example, "ü" adds nothing.
        if (!matched) {
            ++i;
        }
    }
    // A trailing space leaves a dot at the end, which is trimmed here, so "São Paulo " gives
    // "sao.paulo".
    while (!slug.empty() && slug.back() == '.') {
        slug.pop_back();
    }
    return slug;
}

}  // namespace zentro::suite::demo
