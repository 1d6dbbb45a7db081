#pragma once

#include <QString>
#include <QTranslator>
#include <optional>

#include "platform/ui/Language.h"

namespace zentro::ui {

// The module's texts in Spanish and English, compiled at build time from the Qt Linguist
// sources in src/platform/ui/i18n (zentro_es.ts, zentro_en.ts). The key of every text is
// its Portuguese wording, in the one context kContext; Portuguese needs no catalogue.
class Catalogue {
  public:
    static constexpr const char* kContext = "zentro";

    // Loads the catalogues compiled into the module; one that cannot be loaded leaves its
    // language in Portuguese (and the catalogue tests fail).
    Catalogue();

    // The text in the language; the Portuguese text itself when it has no translation.
    QString text(Language language, const QString& portuguese) const;
    // The translation, or nothing when the catalogue of the language lacks the text.
    std::optional<QString> find(Language language, const QString& portuguese) const;

    bool loaded(Language language) const;

  private:
    const QTranslator* translator(Language language) const;

    QTranslator spanish_;
    QTranslator english_;
};

// The module's catalogue, loaded on first use and kept, unchanged, while the module is.
const Catalogue& moduleCatalogue();

// Shorthand for moduleCatalogue().text(language, portuguese).
QString translated(Language language, const QString& portuguese);

}  // namespace zentro::ui
