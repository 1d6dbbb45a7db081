#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/demo/DemoData.h"
#include "suite/demo/DemoRandom.h"
#include "suite/demo/DemoWriter.h"

namespace zentro::suite::demo {

using Key = std::int64_t;

// Keys of the integration registry rows that other rows point at.
inline constexpr Key kCorvaneApiId = 1;
inline constexpr Key kEcotraceApiId = 2;
inline constexpr Key kNicePlanetApiId = 3;
inline constexpr Key kNicePlanetDocumentsApiId = 4;

struct DemoCompany {
    int code;
    std::string name;
    std::string cgc;
    int city;  // index into demoCities()
    bool closesSchedules;
    bool exportsToEu;
    bool usesMonitoring;
    // "L": one schedule per line; "E": one schedule over every line of the company.
    char scheduleForm;
};

struct DemoLine {
    Key id;
    int company;
    bool active;
    // Small animals (sheep, buffalo) rather than cattle.
    bool smallAnimals;
};

struct DemoCategory {
    Key id;
    std::string description;
    char sex;
    bool smallAnimal;
    double weight;       // how often it is bought, relative
    double arrobaPrice;  // agreed price per 15 kg of carcass
    double halfCarcassKg;
};

struct DemoDestination {
    Key id;
    std::string code;
    bool usable;  // type "P" and active
    bool requiresSignature;
    bool europeanUnion;
};

struct DemoFarm {
    Key id;
    Key owner;
    std::string name;
    std::optional<std::string> car;
    int city;
};

struct DemoProducer {
    Key id;
    std::string name;
    bool person;
    std::string document;
    int city;
    std::vector<Key> farms;
};

// What the reference steps wrote and the schedule steps draw from.
struct DemoPlant {
    std::string user;
    std::vector<DemoCompany> companies;
    std::vector<DemoLine> lines;
    std::vector<DemoCategory> categories;
    std::vector<DemoDestination> destinations;
    std::vector<DemoProducer> producers;
    std::vector<DemoFarm> farms;
    std::vector<Key> agents;
    std::vector<std::string> checkers;  // people who check receptions at the gate

    const DemoCompany& company(int code) const;
    const DemoFarm& farm(Key id) const;
    const DemoProducer& producer(Key id) const;
    const DemoCategory& category(Key id) const;
    const DemoDestination& destination(std::string_view code) const;
};

// Keys handed out per table, each from its own starting value, so keys look like the
// suite's and stay the same for a seed.
class DemoKeys {
  public:
    Key next(const std::string& table, Key first);

  private:
    std::map<std::string, Key> last_;
};

struct DemoContext {
    DemoWriter& out;
    DemoRandom& random;
    const DemoOptions& options;
    double today;  // serial of today's midnight
    DemoPlant plant;
    DemoKeys keys;
    // Last pen number given per (company, slaughter day).
    std::map<std::pair<int, long>, int> penNumbers;
    // Last carcass number given per (line, slaughter day).
    std::map<std::pair<Key, long>, int> carcassNumbers;
};

// A time of day as a fraction of a day.
inline double at(int hour, int minute = 0, int second = 0) {
    return (hour * 3600 + minute * 60 + second) / 86400.0;
}

// The steps of the generator, in the order they run.
void writeReferenceData(DemoContext& context);
void writeIntegrationRegistry(DemoContext& context);
void writeProducers(DemoContext& context);
void writeScheduleDays(DemoContext& context);
void advanceSequences(DemoWriter& out);

}  // namespace zentro::suite::demo
