#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/Language.h"

class QWidget;

namespace zentro::ui::testing {

// One text a window shows: where (object name path and property, or a column title) and
// what.
struct ShownText {
    QString where;
    QString text;
};

// Every text the window and its parts hold in their text properties and column titles,
// hidden parts included, values marked as data left out, texts without a letter left out.
std::vector<ShownText> shownTexts(QWidget& window);

// The texts among `texts` that the language's catalogue lacks, as "where: text".
QStringList untranslated(const std::vector<ShownText>& texts, Language language);

// The lines of a message (or the message whole) that the language's catalogue cannot word,
// values in the places of its texts allowed; lines without a letter left out.
QStringList untranslatedMessage(const QString& message, Language language);

// The lines among the messages that Spanish or English cannot word, as "2: line" or
// "3: line" (the language's index).
QStringList unwordedMessages(const std::vector<QString>& messages);

// The mnemonic letters (after '&') that more than one distinct caption of the window's
// buttons uses, as "letter: caption, caption".
QStringList sharedMnemonics(QWidget& window);

}  // namespace zentro::ui::testing
