#pragma once

#include <QString>
#include <initializer_list>

#include "platform/ui/Translations.h"

namespace zentro::framework {

// One caption for a command in every place it is offered: its button and the menu
// items that repeat it.
inline void addCommandTexts(ui::Translations& texts, std::initializer_list<const char*> names,
                            const QString& portuguese) {
    for (const char* name : names) {
        texts.addProperty(QString::fromUtf8(name), "text", portuguese);
    }
}

}  // namespace zentro::framework
