/*
 * Rewords a window's texts between Portuguese and the other languages, and remembers on each
 * object the Portuguese each text was written from. write stores that source text, and what the
 * property showed afterwards, as dynamic properties. portugueseOf trusts the stored source only
 * while the property still equals the recorded shown text, so a text the code has changed directly
 * is taken as new Portuguese. Combo items keep the same pair in two item-data roles.
 * translateWindow stores the language on the window, then passes the window and every descendant
 * through translateObject.
 */
#include "platform/ui/WindowTexts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QStandardItemModel>
#include <QVariant>
#include <QWidget>

#include "platform/ui/Catalogue.h"

namespace zentro::ui {
namespace {

// The text properties a window's parts show, the hint before the tooltip it makes.
constexpr const char* kTextProperties[] = {"text", "title", "hint", "toolTip", "placeholderText"};

// Names the dynamic property holding the Portuguese a property was last written from, e.g.
// "_zentro_portuguese_text" for text.
QByteArray sourceKey(const char* property) {
    return QByteArray("_zentro_portuguese_") + property;
}

// Names the dynamic property holding what the property showed right after that write; a later
// mismatch means other code overwrote it.
QByteArray shownKey(const char* property) {
    return QByteArray("_zentro_shown_") + property;
}

// Only writable QString properties qualify, so setProperty is never called for a property the
// class lacks, which would add a dynamic one.
bool translatable(const QObject& object, const char* property) {
    // A line editor's text is the user's data; an action's tooltip follows its text.
    if ((qobject_cast<const QLineEdit*>(&object) != nullptr && qstrcmp(property, "text") == 0) ||
        (qobject_cast<const QAction*>(&object) != nullptr && qstrcmp(property, "toolTip") == 0)) {
        return false;
    }
    const int index = object.metaObject()->indexOfProperty(property);
    if (index < 0) {
        return false;
    }
    const QMetaProperty meta = object.metaObject()->property(index);
    return meta.isWritable() && meta.metaType().id() == QMetaType::QString;
}

// The Portuguese wording of the text now in the property.
QString portugueseOf(const QObject& object, const char* property) {
    const QString current = object.property(property).toString();
    const QVariant shown = object.property(shownKey(property).constData());
    // Example: written from "Salvar" and shown as "Save". While the property still reads "Save",
    // "Salvar" is returned; if code has since set "Gravar", "Gravar" is returned as the
    // Portuguese.
    if (shown.isValid() && shown.toString() == current) {
        return object.property(sourceKey(property).constData()).toString();
    }
    return current;
}

// A text with values in the places of a catalogue text keeps them.
QString wordingOf(const QString& portuguese, Language language) {
    // Falls back to the Portuguese itself when the catalogue has no wording, so texts it lacks
    // pass through unchanged.
    return moduleCatalogue().reword(language, portuguese).value_or(portuguese);
}

void write(QObject& object, const char* property, const QString& portuguese, Language language) {
    const QString text = wordingOf(portuguese, language);
    if (object.property(property).toString() != text) {
        object.setProperty(property, text);
    }
    object.setProperty(sourceKey(property).constData(), portuguese);
    // What the property holds now (a widget may have reworded it, e.g. a tooltip).
    object.setProperty(shownKey(property).constData(), object.property(property));
}

constexpr const char* kDataProperty = "_zentro_data";
constexpr const char* kLanguageProperty = "_zentro_language";
// Item-data roles above Qt::UserRole that do for combo items what sourceKey and shownKey do for
// properties.
constexpr int kSourceRole = Qt::UserRole + 0x7a01;
constexpr int kShownRole = Qt::UserRole + 0x7a02;

// The items of a list the window fills itself (not the user's text, not a model of data).
void translateItems(QComboBox& combo, Language language) {
    if (combo.isEditable() || qobject_cast<QStandardItemModel*>(combo.model()) == nullptr) {
        return;
    }
    for (int i = 0; i < combo.count(); ++i) {
        const QString current = combo.itemText(i);
        const QVariant shown = combo.itemData(i, kShownRole);
        // Same rule as portugueseOf: the stored source counts only while the item still shows the
        // recorded text.
        const QString portuguese = shown.isValid() && shown.toString() == current
                                       ? combo.itemData(i, kSourceRole).toString()
                                       : current;
        const QString text = wordingOf(portuguese, language);
        if (text != current) {
            combo.setItemText(i, text);
        }
        combo.setItemData(i, portuguese, kSourceRole);
        combo.setItemData(i, text, kShownRole);
    }
}

void translateObject(QObject& object, Language language) {
    // Returning here also skips a marked combo's items and a marked view's model.
    if (isData(object)) {
        return;
    }
    for (const char* property : kTextProperties) {
        if (translatable(object, property)) {
            const QString portuguese = portugueseOf(object, property);
            // Empty texts are not written, so no empty source is ever recorded.
            if (!portuguese.isEmpty()) {
                write(object, property, portuguese, language);
            }
        }
    }
    const auto wording = [language](const QString& portuguese) {
        return translated(language, portuguese);
    };
    // dynamic_cast is needed because TranslatableTexts is a plain interface, not a QObject, so
    // qobject_cast cannot find it.
    if (auto* texts = dynamic_cast<TranslatableTexts*>(&object)) {
        texts->setWording(wording);
    }
    if (auto* combo = qobject_cast<QComboBox*>(&object)) {
        translateItems(*combo, language);
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&object)) {
        // The model is reached through its view, whichever object owns it.
        if (auto* texts = dynamic_cast<TranslatableTexts*>(view->model())) {
            texts->setWording(wording);
        }
    }
}

}  // namespace

void markAsData(QWidget& widget) {
    widget.setProperty(kDataProperty, true);
}

bool isData(const QObject& object) {
    return object.property(kDataProperty).toBool();
}

void setTranslatedText(QObject& object, const char* property, const QString& portuguese,
                       Language language) {
    write(object, property, portuguese, language);
}

Language languageOf(const QWidget& widget) {
    // Before translateWindow has run, the window has no such property, and Portuguese is assumed.
    const QVariant index = widget.window()->property(kLanguageProperty);
    return index.isValid() ? languageFromIndex(index.toInt()) : Language::Portuguese;
}

void showTranslatedText(QWidget& widget, const char* property, const QString& portuguese) {
    write(widget, property, portuguese, languageOf(widget));
}

QString itemSource(const QComboBox& combo, int index) {
    const QVariant source = combo.itemData(index, kSourceRole);
    const QVariant shown = combo.itemData(index, kShownRole);
    return source.isValid() && shown.toString() == combo.itemText(index) ? source.toString()
                                                                         : combo.itemText(index);
}

void translateWindow(QWidget& window, Language language) {
    // Stored before any rewording, so languageOf already reports the new language to the window's
    // parts.
    window.setProperty(kLanguageProperty, languageIndex(language));
    window.setLocale(localeOf(language));
    // windowTitle is not in kTextProperties, so the window's own title is handled here.
    if (translatable(window, "windowTitle")) {
        const QString title = portugueseOf(window, "windowTitle");
        if (!title.isEmpty()) {
            write(window, "windowTitle", title, language);
        }
    }
    translateObject(window, language);
    // findChildren is recursive: every descendant, including actions and layouts, is visited.
    const QList<QObject*> parts = window.findChildren<QObject*>();
    for (QObject* part : parts) {
        translateObject(*part, language);
    }
}

// Portuguese and any value outside the switch fall through to the Brazilian Portuguese locale.
QLocale localeOf(Language language) {
    switch (language) {
        case Language::Spanish:
            return QLocale(QLocale::Spanish, QLocale::Spain);
        case Language::English:
            return QLocale(QLocale::English, QLocale::UnitedStates);
        case Language::Portuguese:
            break;
    }
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

}  // namespace zentro::ui
