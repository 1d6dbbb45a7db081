#include "platform/ui/Translations.h"

#include <algorithm>
#include <stdexcept>

namespace zentro::ui {

void Translations::addProperty(const QString& component, const QByteArray& property,
                               TranslatedText text) {
    auto same = [&](const PropertyText& entry) {
        return entry.component == component && entry.property == property;
    };
    auto existing = std::find_if(properties_.begin(), properties_.end(), same);
    if (existing != properties_.end()) {
        existing->text = std::move(text);
        return;
    }
    properties_.push_back({component, property, std::move(text)});
}

void Translations::addString(const QString& id, TranslatedText text) {
    strings_.insert(id, std::move(text));
}

QString Translations::string(const QString& id, Language language) const {
    auto found = strings_.constFind(id);
    if (found == strings_.constEnd()) {
        throw std::out_of_range("unknown text identifier " + id.toStdString());
    }
    return found->in(language);
}

}  // namespace zentro::ui
