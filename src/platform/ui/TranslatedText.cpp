/*
 * Picks the text for the language. It falls back to the Portuguese text when the chosen one is
 * empty, and for any language other than Spanish or English.
 */
#include "platform/ui/TranslatedText.h"

namespace zentro::ui {

QString TranslatedText::in(Language language) const {
    const QString* chosen = &portuguese;
    if (language == Language::Spanish) {
        chosen = &spanish;
    } else if (language == Language::English) {
        chosen = &english;
    }
    return chosen->isEmpty() ? portuguese : *chosen;
}

}  // namespace zentro::ui
