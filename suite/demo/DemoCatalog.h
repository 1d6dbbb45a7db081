#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zentro::suite::demo {

// A city of the plant's region, with one postal code and its IBGE code (which the
// farms' rural registry numbers carry).
struct CityEntry {
    int id;
    std::string_view name;
    std::string_view uf;
    std::string_view cep;
    std::string_view ibge;
};

struct StateEntry {
    std::string_view uf;
    std::string_view name;
};

// The fixed word lists the demo draws its Portuguese names from.
std::span<const StateEntry> demoStates();
std::span<const CityEntry> demoCities();
std::span<const std::string_view> demoFirstNames();
std::span<const std::string_view> demoSurnames();
// "Fazenda", "Sítio", ... and the names that follow them.
std::span<const std::string_view> demoFarmKinds();
std::span<const std::string_view> demoFarmNames();
// Firm names of producers that are companies ("Agropecuária ... Ltda").
std::span<const std::string_view> demoFirmNames();
std::span<const std::string_view> demoPenRemarks();
std::span<const std::string_view> demoReceptionRemarks();

// The text in lower-case ASCII letters, digits and dots (for e-mail addresses).
std::string asciiSlug(std::string_view text);

}  // namespace zentro::suite::demo
