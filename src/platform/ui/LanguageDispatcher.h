#pragma once

#include <QObject>
#include <QString>

#include "platform/ui/Language.h"

namespace zentro::ui {

// Holds the active language of every window of the module. Each window is worded in it
// when it is shown (see translateWindow), and every window again when the language
// changes; windows' translators listen to languageChanged and re-apply their own texts;
// the dialog service reads the active language when it words a message.
class LanguageDispatcher : public QObject {
    Q_OBJECT

  public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    Language active() const noexcept { return active_; }

    // Emits languageChanged only when the language really changes.
    void setActive(Language language);
    void setActiveIndex(int index) { setActive(languageFromIndex(index)); }

    // A Portuguese text in the active language.
    QString text(const QString& portuguese) const;

  signals:
    void languageChanged(zentro::ui::Language language);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Language active_ = Language::Portuguese;
};

}  // namespace zentro::ui
