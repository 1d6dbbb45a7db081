#pragma once

#include <QObject>

#include "platform/ui/Language.h"

namespace zentro::ui {

// Holds the active language of every window of the module. Windows' translators listen to
// languageChanged and re-apply their texts; the dialog service reads the active language
// when it words a title or a button.
class LanguageDispatcher : public QObject {
    Q_OBJECT

  public:
    explicit LanguageDispatcher(QObject* parent = nullptr);

    Language active() const noexcept { return active_; }

    // Emits languageChanged only when the language really changes.
    void setActive(Language language);
    void setActiveIndex(int index) { setActive(languageFromIndex(index)); }

  signals:
    void languageChanged(zentro::ui::Language language);

  private:
    Language active_ = Language::Portuguese;
};

}  // namespace zentro::ui
