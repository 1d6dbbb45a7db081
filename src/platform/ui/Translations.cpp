/*
 * Stores a window's Portuguese texts: property texts in a vector kept in the order they were
 * declared, and message texts in a hash keyed by identifier.
 */
#include "platform/ui/Translations.h"

#include <algorithm>
#include <stdexcept>

namespace zentro::ui {

void Translations::addProperty(const QString& component, const QByteArray& property,
                               QString portuguese) {
    auto same = [&](const PropertyText& entry) {
        return entry.component == component && entry.property == property;
    };
    // A linear search, so a reworded entry keeps the place of its first declaration in the order.
    auto existing = std::find_if(properties_.begin(), properties_.end(), same);
    if (existing != properties_.end()) {
        existing->portuguese = std::move(portuguese);
        return;
    }
    properties_.push_back({component, property, std::move(portuguese)});
}

void Translations::addString(const QString& id, QString portuguese) {
    // insert replaces any earlier text with the same identifier.
    strings_.insert(id, std::move(portuguese));
}

QString Translations::string(const QString& id) const {
    auto found = strings_.constFind(id);
    if (found == strings_.constEnd()) {
        throw std::out_of_range("unknown text identifier " + id.toStdString());
    }
    return *found;
}

}  // namespace zentro::ui
