/*
 * Implements the lookups of DemoPlant and the per-table key counter of DemoKeys.
 */
#include "suite/demo/DemoContext.h"

#include <algorithm>
#include <stdexcept>

namespace zentro::suite::demo {
namespace {

// Searches linearly and returns the first match by reference into the vector; the reference stays
// valid only while that vector does not grow. A miss throws a logic error that names the kind
// sought, e.g. "demo plant has no such farm".
template <typename T, typename Match>
const T& findOne(const std::vector<T>& items, Match match, const char* what) {
    const auto found = std::find_if(items.begin(), items.end(), match);
    if (found == items.end()) {
        throw std::logic_error(std::string("demo plant has no such ") + what);
    }
    return *found;
}

}  // namespace

const DemoCompany& DemoPlant::company(int code) const {
    return findOne(
        companies, [code](const DemoCompany& c) { return c.code == code; }, "company");
}

const DemoFarm& DemoPlant::farm(Key id) const {
    return findOne(
        farms, [id](const DemoFarm& f) { return f.id == id; }, "farm");
}

const DemoProducer& DemoPlant::producer(Key id) const {
    return findOne(
        producers, [id](const DemoProducer& p) { return p.id == id; }, "producer");
}

const DemoCategory& DemoPlant::category(Key id) const {
    return findOne(
        categories, [id](const DemoCategory& c) { return c.id == id; }, "category");
}

const DemoDestination& DemoPlant::destination(std::string_view code) const {
    return findOne(
        destinations, [code](const DemoDestination& d) { return d.code == code; }, "destination");
}

// The first call for a table returns first; later calls return the last key plus one and ignore
// first. Example: next("X", 100) then next("X", 5) give 100 and then 101.
Key DemoKeys::next(const std::string& table, Key first) {
    const auto found = last_.find(table);
    const Key key = found == last_.end() ? first : found->second + 1;
    last_[table] = key;
    return key;
}

}  // namespace zentro::suite::demo
