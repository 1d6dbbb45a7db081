/*
 * Maps each fake service's name to a factory that builds its answers, so callers can list the
 * names and build one by name. The table is built once, on first use, and its order is the order
 * knownServices returns.
 */
#include "fakes/ServiceRegistry.h"

#include <functional>
#include <stdexcept>

#include "fakes/corvane/CorvaneAnswers.h"
#include "fakes/niceplanet/NicePlanetAnswers.h"
#include "fakes/ecotrace/EcoTraceAnswers.h"

namespace zentro::fakes {

namespace {

struct Entry {
    const char* name;
    std::function<std::unique_ptr<ServiceAnswers>()> make;
};

// A new fake service adds its line here (see fakes/README.md).
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all{
        {"corvane", [] { return std::make_unique<CorvaneAnswers>(); }},
        {"niceplanet", [] { return std::make_unique<NicePlanetAnswers>(); }},
        {"ecotrace", [] { return std::make_unique<EcoTraceAnswers>(); }},
    };
    return all;
}

}  // namespace

std::vector<std::string> knownServices() {
    std::vector<std::string> names;
    for (const auto& entry : entries()) {
        names.emplace_back(entry.name);
    }
    return names;
}

std::unique_ptr<ServiceAnswers> makeAnswers(const std::string& service) {
    for (const auto& entry : entries()) {
        if (service == entry.name) {
            // Every call builds a new instance, so counters kept inside one, such as issued
            // tokens, start again from their first value.
            return entry.make();
        }
    }
    // Matching is exact and case-sensitive, so an empty or unknown name ends here.
    throw std::invalid_argument("no fake service is called " + service);
}

}  // namespace zentro::fakes
