/*
 * Keeps the active language and words top-level windows in it. An application-wide event filter
 * words each window when it is shown. setActive() announces a change and words every top-level
 * window again.
 */
#include "platform/ui/LanguageDispatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/ui/Catalogue.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
    // Without an application instance no filter is installed, so windows are not worded when
    // shown.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
}

LanguageDispatcher::~LanguageDispatcher() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

void LanguageDispatcher::setActive(Language language) {
    // Setting the same language does nothing: no signal and no rewording.
    if (language == active_) {
        return;
    }
    active_ = language;
    // Listeners hear the change before the windows are worded again.
    emit languageChanged(language);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        translateWindow(*window, active_);
    }
}

QString LanguageDispatcher::text(const QString& portuguese) const {
    return translated(active_, portuguese);
}

bool LanguageDispatcher::eventFilter(QObject* watched, QEvent* event) {
    // Only Show events of widgets that are windows are acted on; other events pass through
    // untouched.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            translateWindow(*widget, active_);
        }
    }
    // The event is never consumed, so the window still receives it.
    return QObject::eventFilter(watched, event);
}

}  // namespace zentro::ui
