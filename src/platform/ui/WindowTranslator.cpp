/*
 * Binds a window's Translations table to the window's objects. apply resolves each entry's
 * component by object name and writes the entry's Portuguese through setTranslatedText in the
 * dispatcher's active language. The constructor parents the translator to the window and connects
 * apply to languageChanged, but it does not write anything itself: the first apply has to be
 * called explicitly.
 */
#include "platform/ui/WindowTranslator.h"

#include <QMetaObject>
#include <QtDebug>

#include "platform/ui/Catalogue.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::ui {

WindowTranslator::WindowTranslator(QWidget* window, LanguageDispatcher* dispatcher,
                                   const QString& objectName)
    : QObject(window), window_(window), dispatcher_(dispatcher) {
    setObjectName(objectName);
    if (dispatcher != nullptr) {
        connect(dispatcher, &LanguageDispatcher::languageChanged, this, [this] { apply(); });
    }
}

Language WindowTranslator::language() const noexcept {
    // The QPointer becomes null once the dispatcher is destroyed, and the language then falls back
    // to Portuguese.
    return dispatcher_ ? dispatcher_->active() : Language::Portuguese;
}

QObject* WindowTranslator::component(const QString& name) const {
    // An empty name or the window's own name means the window itself; any other name is searched
    // recursively, and the first match is used.
    if (name.isEmpty() || name == window_->objectName()) {
        return window_;
    }
    return window_->findChild<QObject*>(name);
}

void WindowTranslator::apply() {
    const Language active = language();
    for (const auto& entry : texts_.properties()) {
        QObject* target = component(entry.component);
        if (target == nullptr) {
            continue;
        }
        // setProperty would silently add a dynamic property for a misspelt name.
        if (target->metaObject()->indexOfProperty(entry.property.constData()) < 0) {
            qWarning("%s: %s has no property %s", qPrintable(objectName()),
                     qPrintable(entry.component), entry.property.constData());
            continue;
        }
        setTranslatedText(*target, entry.property.constData(), entry.portuguese, active);
    }
}

QString WindowTranslator::string(const QString& id) const {
    // The id is first resolved through the table, then reworded for the active language.
    return translated(language(), texts_.string(id));
}

}  // namespace zentro::ui
