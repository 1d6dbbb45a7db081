/*
 * Runs linear lookups over a page's items by band or by printable name. Both return pointers into
 * the items vector, which stay valid only while that vector is unchanged.
 */
#include "platform/report/PageModel.h"

namespace zentro::report {

std::vector<const PageItem*> Page::itemsOf(const QString& band) const {
    std::vector<const PageItem*> result;
    for (const PageItem& each : items) {
        if (each.band == band) {
            result.push_back(&each);
        }
    }
    return result;
}

const PageItem* Page::item(const QString& name) const {
    for (const PageItem& each : items) {
        if (each.name == name) {
            return &each;
        }
    }
    return nullptr;
}

}  // namespace zentro::report
