#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

#include "platform/ui/Language.h"

namespace zentro::ui {

class LanguageDispatcher;

// Qt's own texts (the buttons and titles of its file and message dialogs) in the
// dispatcher's active language, following its changes, for as long as this lives. The
// catalogues are Qt's, from `folder` (by default Qt's translations folder); a language
// whose catalogue is missing shows Qt's own English.
class QtOwnTranslations {
  public:
    explicit QtOwnTranslations(LanguageDispatcher& languages, QString folder = {});
    ~QtOwnTranslations();

    QtOwnTranslations(const QtOwnTranslations&) = delete;
    QtOwnTranslations& operator=(const QtOwnTranslations&) = delete;

    // Whether a catalogue of Qt's is installed for the language now.
    bool loaded() const noexcept { return translator_ != nullptr; }

  private:
    void follow(Language language);
    void remove();

    QString folder_;
    std::unique_ptr<QTranslator> translator_;
    QMetaObject::Connection connection_;
};

}  // namespace zentro::ui
