/*
 * Keeps at most one of Qt's own catalogues installed in the application and swaps it whenever the
 * dispatcher's language changes. The constructor installs the one for the active language. follow
 * removes the current catalogue before it loads the next. The destructor disconnects first, so no
 * language change arrives while the catalogue is being removed.
 */
#include "platform/ui/QtOwnTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "platform/ui/LanguageDispatcher.h"

namespace zentro::ui {
namespace {

// The name of Qt's catalogue for the language.
QString catalogueName(Language language) {
    switch (language) {
        case Language::Portuguese:
            return QStringLiteral("qtbase_pt_BR");
        case Language::Spanish:
            return QStringLiteral("qtbase_es");
        case Language::English:
            break;
    }
    return {};  // Qt's own texts are English
}

}  // namespace

QtOwnTranslations::QtOwnTranslations(LanguageDispatcher& languages, QString folder)
    : folder_(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                               : std::move(folder)) {
    connection_ = QObject::connect(&languages, &LanguageDispatcher::languageChanged, &languages,
                                   [this](Language language) { follow(language); });
    follow(languages.active());
}

QtOwnTranslations::~QtOwnTranslations() {
    QObject::disconnect(connection_);
    remove();
}

void QtOwnTranslations::follow(Language language) {
    remove();
    const QString name = catalogueName(language);
    auto translator = std::make_unique<QTranslator>();
    // English, or a catalogue that fails to load, leaves no translator installed, so loaded()
    // answers false.
    if (name.isEmpty() || !translator->load(name, folder_)) {
        return;
    }
    // Installed before it is kept; remove takes it out of the application before it is destroyed.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

void QtOwnTranslations::remove() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
}

}  // namespace zentro::ui
