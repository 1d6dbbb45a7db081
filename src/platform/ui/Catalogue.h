#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <mutex>
#include <optional>
#include <vector>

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

    // A text that may carry values: the catalogue's text itself, else a text with places
    // (%1, %2...) whose fixed words match it, worded with the values it holds; nothing
    // when neither is found.
    std::optional<QString> reword(Language language, const QString& portuguese) const;
    // A message in the language: the whole text reworded, else each of its lines; what
    // the catalogue does not know stays as written.
    QString message(Language language, const QString& portuguese) const;

    bool loaded(Language language) const;

  private:
    // A catalogue text with places for values, as a pattern over a Portuguese text.
    struct Template {
        QString source;
        QRegularExpression pattern;
        qsizetype fixedLength;  // letters outside the places: the longest match wins
    };

    const QTranslator* translator(Language language) const;
    const std::vector<Template>& templates() const;
    std::optional<QString> fillTemplate(Language language, const QString& portuguese) const;

    QTranslator spanish_;
    QTranslator english_;
    mutable std::once_flag templatesRead_;
    mutable std::vector<Template> templates_;
};

// The module's catalogue, loaded on first use and kept, unchanged, while the module is.
const Catalogue& moduleCatalogue();

// Shorthand for moduleCatalogue().text(language, portuguese).
QString translated(Language language, const QString& portuguese);
// Shorthand for moduleCatalogue().message(language, portuguese).
QString translatedMessage(Language language, const QString& portuguese);

}  // namespace zentro::ui
