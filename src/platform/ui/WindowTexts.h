#pragma once

#include <QLocale>
#include <QString>
#include <functional>

#include "platform/ui/Language.h"

class QComboBox;
class QObject;
class QWidget;

namespace zentro::ui {

// Something that keeps texts outside Qt's text properties (a model's column titles, a
// header's band captions): the window's translation hands it the wording to show them in.
class TranslatableTexts {
  public:
    using Wording = std::function<QString(const QString& portuguese)>;

    virtual ~TranslatableTexts() = default;
    virtual void setWording(Wording wording) = 0;
};

// Marks a widget that shows a value (a name, a number, a date read from the database):
// translation leaves its text alone.
void markAsData(QWidget& widget);
bool isData(const QObject& object);

// Writes a text whose Portuguese wording is known into a property, in the language.
void setTranslatedText(QObject& object, const char* property, const QString& portuguese,
                       Language language);

// Rewords the window and everything in it in the language: window title, captions,
// titles, hints and tooltips, the items of its lists, the wording of TranslatableTexts,
// and the locale its date editors and calendars follow. A text keeps the Portuguese wording it was
// last written with through setTranslatedText; a text the code wrote directly since is taken as
// Portuguese. Texts the catalogue lacks (values from the database) are left as they are.
void translateWindow(QWidget& window, Language language);

// The language the widget's window was last worded in; Portuguese before it is shown.
Language languageOf(const QWidget& widget);

// Writes a Portuguese text the code sets while the window is open (a status, a count) in
// the language of the widget's window; values in the places of a catalogue text stay.
void showTranslatedText(QWidget& widget, const char* property, const QString& portuguese);

// The Portuguese wording of a list item, whatever language the list shows: what the code
// decides by.
QString itemSource(const QComboBox& combo, int index);

// The locale of the language: Brazilian Portuguese, Spanish, American English.
QLocale localeOf(Language language);

}  // namespace zentro::ui
