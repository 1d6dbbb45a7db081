/*
 * Collects the texts a window shows and checks them against the module catalogue for tests.
 * shownTexts walks the window and all its descendants. It reads the same text properties the
 * translation rewords, plus the items of fixed combos and the titles of visible table columns, and
 * tags each text with its object path. untranslated, untranslatedMessage and unwordedMessages
 * report what the catalogue cannot word. sharedMnemonics reports access-key letters that several
 * different button captions use.
 */
#include "platform/ui/testing/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTableView>
#include <QWidget>

#include "platform/ui/Catalogue.h"
#include "platform/ui/WindowTexts.h"

namespace zentro::ui::testing {
namespace {

constexpr const char* kProperties[] = {"text", "title", "hint", "toolTip", "placeholderText"};

// Texts with no letter, such as "12" or "-", need no wording and are ignored throughout.
bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Walks up to the topmost parent, using the class name where an object has no name; e.g. a
// nameless label in Panel2 gives ".../Panel2/QLabel".
QString pathOf(const QObject& object) {
    QStringList names;
    for (const QObject* at = &object; at != nullptr; at = at->parent()) {
        names.prepend(at->objectName().isEmpty() ? QString::fromUtf8(at->metaObject()->className())
                                                 : at->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// A calendar's month and day names come from the locale, which follows the language.
bool inCalendar(const QObject& object) {
    for (const QObject* at = &object; at != nullptr; at = at->parent()) {
        if (qobject_cast<const QCalendarWidget*>(at) != nullptr) {
            return true;
        }
    }
    return false;
}

void addProperties(const QObject& object, std::vector<ShownText>& out) {
    if (isData(object) || (qobject_cast<const QLineEdit*>(&object) != nullptr) ||
        inCalendar(object)) {
        return;
    }
    for (const char* property : kProperties) {
        if (qobject_cast<const QAction*>(&object) != nullptr && qstrcmp(property, "toolTip") == 0) {
            continue;
        }
        const int index = object.metaObject()->indexOfProperty(property);
        // Any QString property counts here, whether writable or not.
        if (index < 0 ||
            object.metaObject()->property(index).metaType().id() != QMetaType::QString) {
            continue;
        }
        const QString text = object.property(property).toString();
        if (hasLetter(text)) {
            out.push_back({pathOf(object) + QLatin1Char('.') + QString::fromUtf8(property), text});
        }
    }
}

void addItems(const QComboBox& combo, std::vector<ShownText>& out) {
    if (isData(combo) || combo.isEditable() || inCalendar(combo)) {
        return;
    }
    for (int i = 0; i < combo.count(); ++i) {
        if (hasLetter(combo.itemText(i))) {
            out.push_back({pathOf(combo) + QStringLiteral(".item"), combo.itemText(i)});
        }
    }
}

void addColumnTitles(const QTableView& view, std::vector<ShownText>& out) {
    // A grid the window keeps hidden for good shows no titles.
    const QAbstractItemModel* model = view.model();
    if (model == nullptr || view.isHidden() || inCalendar(view)) {
        return;
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        // Titles of columns the view hides are not counted.
        if (view.isColumnHidden(column)) {
            continue;
        }
        // headerData with no role reads Qt::DisplayRole, i.e. the title as the header shows it.
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        if (hasLetter(title)) {
            out.push_back({pathOf(view) + QStringLiteral(".column"), title});
        }
    }
}

}  // namespace

std::vector<ShownText> shownTexts(QWidget& window) {
    std::vector<ShownText> texts;
    // windowTitle is read separately because kProperties does not list it.
    if (hasLetter(window.windowTitle())) {
        texts.push_back({pathOf(window) + QStringLiteral(".windowTitle"), window.windowTitle()});
    }
    addProperties(window, texts);
    // Hidden descendants are included; a table or combo adds its own properties as well as its
    // columns or items.
    for (QObject* part : window.findChildren<QObject*>()) {
        addProperties(*part, texts);
        if (auto* view = qobject_cast<QTableView*>(part)) {
            addColumnTitles(*view, texts);
        }
        if (auto* combo = qobject_cast<QComboBox*>(part)) {
            addItems(*combo, texts);
        }
    }
    return texts;
}

QStringList untranslated(const std::vector<ShownText>& texts, Language language) {
    QStringList missing;
    for (const ShownText& shown : texts) {
        if (!moduleCatalogue().reword(language, shown.text)) {
            missing << shown.where + QStringLiteral(": ") + shown.text;
        }
    }
    // The same text at the same path is reported once; at two paths it is reported twice.
    missing.removeDuplicates();
    return missing;
}

QStringList untranslatedMessage(const QString& message, Language language) {
    // A message the catalogue words as a whole passes. Otherwise each line is tried alone, so a
    // message built from catalogue lines joined by line breaks passes line by line.
    if (moduleCatalogue().reword(language, message)) {
        return {};
    }
    QStringList missing;
    // "\r\n" is listed first, so a CRLF pair counts as one break and leaves no empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : message.split(lineBreak)) {
        if (hasLetter(line) && !moduleCatalogue().reword(language, line)) {
            missing << line;
        }
    }
    return missing;
}

QStringList unwordedMessages(const std::vector<QString>& messages) {
    QStringList missing;
    // Portuguese is not checked; each line is tagged with its language's index, e.g. "2: ...".
    for (Language language : {Language::Spanish, Language::English}) {
        for (const QString& message : messages) {
            for (const QString& line : untranslatedMessage(message, language)) {
                missing << QString::number(languageIndex(language)) + QStringLiteral(": ") + line;
            }
        }
    }
    missing.removeDuplicates();
    return missing;
}

QStringList sharedMnemonics(QWidget& window) {
    // Takes the first '&' followed by a character other than whitespace or '&'. Letters are
    // lower-cased, so "&Salvar" and "&sair" both count under 's'.
    static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
    QMap<QChar, QStringList> captionsByLetter;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        const auto match = mnemonic.match(caption);
        if (!match.hasMatch()) {
            continue;
        }
        QStringList& captions = captionsByLetter[match.captured(1).at(0).toLower()];
        // A caption repeated on several buttons counts once, so identical buttons are not reported
        // as sharing a letter.
        if (!captions.contains(caption)) {
            captions << caption;
        }
    }
    QStringList shared;
    for (auto it = captionsByLetter.cbegin(); it != captionsByLetter.cend(); ++it) {
        // Letters with two or more distinct captions are listed in QMap's sorted key order, e.g.
        // "x: E&xportar, E&xcluir".
        if (it.value().size() > 1) {
            shared << QString(it.key()) + QStringLiteral(": ") +
                          it.value().join(QStringLiteral(", "));
        }
    }
    return shared;
}

}  // namespace zentro::ui::testing
