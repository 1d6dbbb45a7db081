// Producers (persons and firms), the buying agents and the producers' farms, with the
// ids the monitoring service knows them by.
#include <set>
#include <string>

#include "suite/demo/DemoCatalog.h"
#include "suite/demo/DemoContext.h"
#include "suite/demo/DemoDocuments.h"

namespace zentro::suite::demo {
namespace {

// Producers are made in one pass: the first kPersons indices become persons and the remaining
// kFirms become firms, so 28 + 8 = 36 producer rows. Agents are written afterwards as person
// entities with no farms and no cattle-owner row.
constexpr int kPersons = 28;
constexpr int kFirms = 8;
constexpr int kAgents = 5;

// Cities of the plant's own state come up more often.
int pickCity(DemoRandom& random) {
    // The first branch assumes demoCities() holds at least eight entries. Indices 0 to 7 get extra
    // weight. With 20 cities, for example, each of those eight is drawn with probability 0.6/8 +
    // 0.4/20 = 0.095, against 0.02 for every other city.
    const auto cities = demoCities();
    return random.chance(0.6) ? random.between(0, 7) : random.between(0, int(cities.size()) - 1);
}

// This keeps drawing until it forms a name that is not yet in used, and records it there. The
// caller must not ask for more names than the first-name and surname lists can form, because the
// loop only ends on a new name.
std::string uniquePersonName(DemoRandom& random, std::set<std::string>& used) {
    while (true) {
        // One draw per statement, so the order of the draws is fixed.
        std::string name(random.pick(demoFirstNames()));
        const std::string_view surname = random.pick(demoSurnames());
        name += " ";
        name += surname;
        if (random.chance(0.5)) {
            const std::string_view second = random.pick(demoSurnames());
            // A second surname equal to the first is dropped, not redrawn, so the name keeps a
            // single surname.
            if (second != surname) {
                name += " ";
                name += second;
            }
        }
        // A repeat discards the whole name and draws again, consuming further random values.
        if (used.insert(name).second) {
            return name;
        }
    }
}

struct Entity {
    Key id;
    std::string name;
    bool person;
    std::string document;
    int city;
};

void writeEntity(DemoContext& c, const Entity& e) {
    const auto& city = demoCities()[e.city];
    // The registration is built for every entity, even though only firms use it. Persons and firms
    // therefore consume the same draws here. It reads as the state's code then digits, shaped
    // "UF-12.345.678-9".
    std::string stateRegistration = std::string(city.uf) + "-";
    stateRegistration += c.random.digits(2) + ".";
    stateRegistration += c.random.digits(3) + ".";
    stateRegistration += c.random.digits(3) + "-";
    stateRegistration += c.random.digits(1);
    Cell birth;
    if (e.person) {
        // For example, 40 years gives 14610 days back from today, plus 0 to 364 more days. Firms
        // leave birth as a default Cell.
        const int years = c.random.between(28, 75);
        birth = c.today - 365.25 * years - c.random.between(0, 364);
    }
    c.out.insert(
        "ZENTRO_VEN.ENTIDADE",
        {{"ID_ENTIDADE", e.id},
         {"CODIGO_ENTIDADE", e.id},
         {"NOME", e.name},
         {"TIPO_ENTIDADE", e.person ? "F" : "J"},
         {"CPF_CNPJ", e.document},
         {"RG_INSCRICAO",
          e.person ? c.random.digits(7) + " SSP/" + std::string(city.uf) : stateRegistration},
         {"NUMERO_RG", e.person ? Cell(c.random.digits(7)) : Cell()},
         {"DATA_NASCIMENTO", birth},
         {"CEP", city.cep},
         {"ENDERECO", "Rua " + std::string(c.random.pick(demoSurnames()))},
         {"NUMERO", std::to_string(c.random.between(10, 2500))},
         {"BAIRRO", "Centro"},
         {"CIDADE", city.name},
         {"UF", city.uf},
         {"E_MAIL", asciiSlug(e.name) + "@" + (e.person ? "email.com.br" : "agro.com.br")}});
}

// Name collisions are redrawn until the set holds more than twice as many names as the farm-name
// list. After that, a repeat is suffixed with the set's size. With 30 farm names, for example, a
// repeat drawn once 61 names are stored becomes "<kind> <name> 61".
std::string uniqueFarmName(DemoRandom& random, std::set<std::string>& used) {
    while (true) {
        std::string name(random.pick(demoFarmKinds()));
        name += " ";
        name += random.pick(demoFarmNames());
        if (used.insert(name).second) {
            return name;
        }
        if (used.size() > demoFarmNames().size() * 2) {
            name += " " + std::to_string(used.size());
            used.insert(name);
            return name;
        }
    }
}

void writeFarm(DemoContext& c, DemoProducer& owner, std::set<std::string>& usedNames) {
    // The farm starts with no registry number; it is filled in below with probability 0.94.
    DemoFarm farm{c.keys.next("PROPRIEDADE_RURAL", 701), owner.id,
                  uniqueFarmName(c.random, usedNames), std::nullopt, pickCity(c.random)};
    const auto& city = demoCities()[farm.city];
    // A few farms have no rural registry number yet; monitoring cannot ask about them.
    if (!c.random.chance(0.06)) {
        farm.car = makeCarNumber(c.random, city.uf, city.ibge);
    }
    // One draw decides both integration columns together, so a farm has either both codes or
    // neither.
    const bool known = c.random.chance(0.85);
    std::string road = "Rodovia " + std::string(city.uf) + "-";
    road += std::to_string(c.random.between(10, 499)) + ", Km ";
    road += std::to_string(c.random.between(3, 180));
    c.out.insert("ZENTRO_PEC.PROPRIEDADE_RURAL",
                 {{"ID_PROPRIEDADE_RURAL", farm.id},
                  {"DESCRICAO", farm.name},
                  {"ID_ENTIDADE", owner.id},
                  {"NUMERO_CAR", farm.car},
                  {"CEP", city.cep},
                  {"ENDERECO", road},
                  {"NUMERO", "S/N"},
                  {"BAIRRO", "Zona Rural"},
                  {"NIRF", c.random.digits(8)},
                  {"INCRA", c.random.digits(13)},
                  {"CNPJ_PROPRIEDADE", owner.person ? Cell() : Cell(owner.document)},
                  {"INSCRICAO_PRODUTOR", std::string(city.uf) + "." + c.random.digits(9)},
                  {"CODIGO_FAZENDA_INTEGRACAO", known ? Cell(c.random.digits(5)) : Cell()},
                  {"ID_INTEGRACAO_VINCULO", known ? Cell(c.random.digits(6)) : Cell()}});
    // The id is copied here, before farm is moved into the plant's list on the next line.
    owner.farms.push_back(farm.id);
    c.plant.farms.push_back(std::move(farm));
}

}  // namespace

void writeProducers(DemoContext& c) {
    std::set<std::string> usedNames;
    std::set<std::string> usedFarmNames;
    // Indices 0 to 27 are persons and 28 to 35 are firms. Firm names cycle through demoFirmNames()
    // by modulo, so a short list repeats names rather than running past its end.
    for (int i = 0; i < kPersons + kFirms; ++i) {
        const bool person = i < kPersons;
        const int city = pickCity(c.random);
        DemoProducer producer{
            c.keys.next("ENTIDADE", 3001),
            person ? uniquePersonName(c.random, usedNames)
                   : std::string(demoFirmNames()[(i - kPersons) % demoFirmNames().size()]),
            person,
            person ? makeCpf(c.random) : makeCnpj(c.random, 1),
            city,
            {}};
        // The entity row comes before the farms. The farms then fill producer.farms, which is why
        // producer is moved into the plant only after they are written.
        writeEntity(c, {producer.id, producer.name, person, producer.document, city});
        const int farms = person ? c.random.between(1, 2) : c.random.between(1, 3);
        for (int f = 0; f < farms; ++f) {
            writeFarm(c, producer, usedFarmNames);
        }
        c.out.insert("ZENTRO_PEC.PECUARISTA",
                     {{"ID_ENTIDADE", producer.id},
                      {"ID_INTEGRACAO", c.random.chance(0.85) ? Cell(c.random.digits(5)) : Cell()},
                      {"CPF_CNPJ", producer.document}});
        c.plant.producers.push_back(std::move(producer));
    }
    // Agents share usedNames with the producers, so no agent gets a producer's name.
    for (int i = 0; i < kAgents; ++i) {
        const Key id = c.keys.next("ENTIDADE", 3001);
        writeEntity(c, {id, uniquePersonName(c.random, usedNames), true, makeCpf(c.random),
                        pickCity(c.random)});
        c.plant.agents.push_back(id);
    }
    // These four names only join the plant's checker list; no rows are written for them.
    for (int i = 0; i < 4; ++i) {
        c.plant.checkers.push_back(uniquePersonName(c.random, usedNames));
    }
}

}  // namespace zentro::suite::demo
