#include "platform/ui/Catalogue.h"

#include <QtDebug>

namespace zentro::ui {
namespace {

void load(QTranslator& translator, const char* file) {
    if (!translator.load(QString::fromUtf8(file))) {
        qWarning("zentro: the text catalogue %s is missing from the module", file);
    }
}

}  // namespace

Catalogue::Catalogue() {
    load(spanish_, ":/i18n/zentro_es.qm");
    load(english_, ":/i18n/zentro_en.qm");
}

const QTranslator* Catalogue::translator(Language language) const {
    switch (language) {
        case Language::Spanish:
            return &spanish_;
        case Language::English:
            return &english_;
        case Language::Portuguese:
            break;
    }
    return nullptr;
}

bool Catalogue::loaded(Language language) const {
    const QTranslator* chosen = translator(language);
    return chosen == nullptr || !chosen->isEmpty();
}

std::optional<QString> Catalogue::find(Language language, const QString& portuguese) const {
    const QTranslator* chosen = translator(language);
    if (chosen == nullptr) {
        return portuguese;
    }
    if (portuguese.isEmpty()) {
        return QString();
    }
    const QString found = chosen->translate(kContext, portuguese.toUtf8().constData());
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

QString Catalogue::text(Language language, const QString& portuguese) const {
    return find(language, portuguese).value_or(portuguese);
}

const Catalogue& moduleCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

QString translated(Language language, const QString& portuguese) {
    return moduleCatalogue().text(language, portuguese);
}

}  // namespace zentro::ui
