#pragma once

#include <QString>

#include "platform/ui/Language.h"

namespace zentro::ui {

// One text in the three languages. An empty Spanish or English text means "not
// translated" and reads as the Portuguese one.
struct TranslatedText {
    QString portuguese;
    QString spanish;
    QString english;

    QString in(Language language) const;

    // A text that exists in Portuguese only.
    static TranslatedText portugueseOnly(const QString& text) { return {text, {}, {}}; }
};

}  // namespace zentro::ui
