#include "platform/ui/LanguageDispatcher.h"

namespace zentro::ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

void LanguageDispatcher::setActive(Language language) {
    if (language == active_) {
        return;
    }
    active_ = language;
    emit languageChanged(language);
}

}  // namespace zentro::ui
